#pragma once

#include "engine/core/Behaviour.h"

// In the world scene: sets the frame rate, forgets any boat of an earlier scene and tells the player
// when progress cannot be kept as usual.
class GameManager : public Behaviour
{
public:
    void Start() override;
};
