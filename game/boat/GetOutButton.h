#pragma once

#include "engine/core/Behaviour.h"

// Marks the button for leaving a boat; getting out goes through the jump input.
class GetOutButton : public Behaviour
{};
