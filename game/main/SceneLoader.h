#pragma once

#include "engine/core/Behaviour.h"

// In the start-up scene: waits one rendered frame, then loads the scene to play.
class SceneLoader : public Behaviour
{
public:
    void Start() override;

    // The world unless the start-up scene asks for another.
    int sceneBuildIndex = 1;

private:
    Routine LoadWorld();
};
