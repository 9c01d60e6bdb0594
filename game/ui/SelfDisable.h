#pragma once

#include "engine/core/Behaviour.h"

// Hides its object a set time of real time after each time it is shown.
class SelfDisable : public Behaviour
{
public:
    void OnEnable() override;

    float _time = 1.0f;
};
