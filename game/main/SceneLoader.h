#pragma once

#include "engine/core/Behaviour.h"

// In the start-up scene: waits one rendered frame, then loads the world.
class SceneLoader : public Behaviour
{
public:
    void Start() override;

private:
    Routine LoadWorld();
};
