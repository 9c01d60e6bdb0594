/*
 * Finds the engine's animation system or adds it, and steps the enabled animators by the frame's
 * delta time.
 */
#include "engine/anim/AnimationSystem.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

AnimationSystem& AnimationSystem::Get()
{
    Engine& engine = Engine::Current();
    if (auto* system = engine.GetSystem<AnimationSystem>())
        return *system;
    return engine.AddSystem<AnimationSystem>();
}

void AnimationSystem::AdvanceAnimators()
{
    const float deltaTime = Time::deltaTime();
    // Tested in the loop because an earlier animator's events may have disabled this one.
    for (Animator* animator : Engine::Current().FindObjectsOfType<Animator>(false))
        if (animator->isActiveAndEnabled())
            Engine::SafeCall([&] { animator->Advance(deltaTime); });
}
