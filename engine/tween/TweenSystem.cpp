/*
 * Holds the running tweens of an engine and drives them once per frame. Add stamps a tween with
 * the current frame, AdvanceTweens moves the ones from earlier frames and then drops the finished,
 * and Kill only ends tweens, leaving their removal to the next pass. Both walk a copy of the list,
 * because a callback that adds a tween would invalidate the iteration.
 */
#include "engine/tween/TweenSystem.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenCore.h"

TweenSystem::~TweenSystem()
{
    // Handles may outlive the engine; their tweens read as killed.
    for (const auto& tween : _tweens) {
        tween->KillSilently();
        tween->Release();
    }
}

TweenSystem& TweenSystem::Get()
{
    Engine& engine = Engine::Current();
    if (auto* system = engine.GetSystem<TweenSystem>())
        return *system;
    return engine.AddSystem<TweenSystem>();
}

void TweenSystem::Add(std::shared_ptr<TweenCore> tween)
{
    tween->bornFrame = Time::state().frameCount;
    _tweens.push_back(std::move(tween));
}

void TweenSystem::AdvanceTweens()
{
    const auto frame = Time::state().frameCount;
    const double scaled = Time::deltaTime();
    const double unscaled = Time::unscaledDeltaTime();
    // Callbacks may start new tweens; those wait for the next frame.
    const auto snapshot = _tweens;
    for (const auto& tween : snapshot) {
        if (tween->isNested() || tween->bornFrame == frame)
            continue;
        tween->Advance(tween->ignoreTimeScale ? unscaled : scaled);
    }
    std::erase_if(_tweens, [](const std::shared_ptr<TweenCore>& tween) {
        // A tween that joined a sequence leaves the list without Release, which would drop
        // callbacks its sequence still has to fire.
        if (tween->isNested())
            return true;
        if (tween->IsActive())
            return false;
        tween->Release();
        return true;
    });
}

int TweenSystem::Kill(const Object& target, bool complete)
{
    int killed = 0;
    const auto snapshot = _tweens;
    for (const auto& tween : snapshot) {
        if (tween->isNested() || !tween->IsActive() || !tween->Targets(target))
            continue;
        tween->Kill(complete);
        ++killed;
    }
    return killed;
}
