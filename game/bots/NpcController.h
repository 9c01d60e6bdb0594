#pragma once

#include "engine/core/Behaviour.h"

// Marks a non-player character's controller, which `Character::ControllerSetActive` switches.
class NpcController : public Behaviour
{};
