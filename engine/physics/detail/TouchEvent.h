#pragma once

#include "engine/physics/detail/Touch.h"

namespace PhysicsDetail {

// One message of a step for a pair of colliders, before it goes to their components.
struct TouchEvent
{
    enum class Phase
    {
        Enter,
        Stay,
        Exit,
    };

    Phase phase = Phase::Enter;
    bool trigger = false;
    TouchKey key;
    Touch touch;
};

} // namespace PhysicsDetail
