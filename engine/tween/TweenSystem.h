#pragma once

#include "engine/core/EngineSystem.h"

#include <memory>
#include <vector>

class Object;
class TweenCore;

// Runs the tweens of one engine in the frame's tween pass: game time (scaled; a time scale of 0
// freezes them) unless a tween asked for real time.
class TweenSystem : public EngineSystem
{
public:
    ~TweenSystem() override;

    // Installs the system on first use.
    static TweenSystem& Get();

    void AdvanceTweens() override;

    // A new tween; it starts counting time in the next frame's tween pass.
    void Add(std::shared_ptr<TweenCore> tween);
    // Kills the tweens (not those inside sequences) whose target is `target` or one of its components.
    int Kill(const Object& target, bool complete);

private:
    std::vector<std::shared_ptr<TweenCore>> _tweens;
};
