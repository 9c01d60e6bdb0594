#pragma once

#include "engine/core/Behaviour.h"

// The drivable boat. The islands ask only whether someone drives it; boarding and driving set that.
class Boat : public Behaviour
{
public:
    bool IsUnderControl() const { return _isUnderControl; }

private:
    bool _isUnderControl = false;
};
