#pragma once

#include "engine/ui/PointerSample.h"

#include <vector>

// Where the event system reads the pointers from, once a frame after the input sample.
class PointerSource
{
public:
    virtual ~PointerSource() = default;
    // Appends every pointer known this frame; a pointer missing from the list counts as released.
    virtual void Sample(std::vector<PointerSample>& pointers) = 0;
};
