#pragma once

#include "engine/core/Behaviour.h"

namespace Gaitwerk::Player {

// A marker on a humanoid's model with no behaviour of its own.
class HumanoidController : public Behaviour
{};

} // namespace Gaitwerk::Player
