#pragma once

#include "engine/core/Behaviour.h"

class Rigidbody;

// Walks the stand-in player body with the move keys until the humanoid character takes over.
class StandInMover : public Behaviour
{
public:
    void FixedUpdate() override;

    float speed = 5.0f;
};
