#pragma once

#include "engine/core/Behaviour.h"

// In the world scene: sets the frame rate and forgets any boat of an earlier scene.
class GameManager : public Behaviour
{
public:
    void Start() override;
};
