#pragma once

#include "engine/core/Behaviour.h"

// Keeps its object standing up, turned only about the vertical, whatever its parent's tilt: a
// float that landed spinning still floats upright.
class Upright : public Behaviour
{
public:
    void LateUpdate() override;
};
