#pragma once

#include "engine/ui/PointerSource.h"

#include <set>

// The pointers of the engine's input: the fingers while any finger is on the screen (the input
// also reports the first finger as mouse button 0, which would count it twice), else the mouse
// with its first button.
class InputPointerSource : public PointerSource
{
public:
    void Sample(std::vector<PointerSample>& pointers) override;

private:
    // Fingers reported in the previous sample, to tell a finger that went down and up within one
    // frame (reported only as ended) from one that was down before.
    std::set<int> _fingers;
};
