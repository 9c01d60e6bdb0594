#pragma once

#include "engine/core/EngineSystem.h"

// Advances every enabled animator on an active object, in creation order, in the frame's animation
// step. The first animator that wakes installs it.
class AnimationSystem : public EngineSystem
{
public:
    static AnimationSystem& Get();

    void AdvanceAnimators() override;
};
