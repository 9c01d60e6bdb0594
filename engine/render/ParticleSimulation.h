#pragma once

#include "engine/core/EngineSystem.h"

// Advances every particle system on an active object once a frame, by the game's frame time, in
// the frame's effects step (after the tweens, before the animators).
class ParticleSimulation : public EngineSystem
{
public:
    static ParticleSimulation& Get();

    void AdvanceEffects() override;
};
