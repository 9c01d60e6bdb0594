#pragma once

#include "engine/core/Behaviour.h"

// Keeps its object upright and unturned in the world whatever its parent's spin: a float that
// landed tumbling still floats upright.
class Upright : public Behaviour
{
public:
    void LateUpdate() override;
};
