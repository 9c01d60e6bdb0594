#pragma once

#include "engine/core/Behaviour.h"

// A control the player operates: it reacts to the pointer only while it is interactable.
class Selectable : public Behaviour
{
public:
    bool interactable = true;

    // Its own switch, active and enabled, and every canvas group above it interactable.
    bool IsInteractable() const;
};
