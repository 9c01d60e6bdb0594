/*
 * Implements the handle through which callers configure and control a shared TweenCore. Setters
 * write straight into the core's fields and take effect when playback next reads them; control
 * calls go to the core's methods. A tween inside a sequence must not be steered on its own: Pause,
 * Play and Restart check that here, while Kill, Complete and Rewind leave the check to the core.
 */
#include "engine/tween/Tween.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenCore.h"

#include <utility>

Tween::Tween(std::shared_ptr<TweenCore> core) : _core(std::move(core)) {}

Tween& Tween::SetEase(Ease ease)
{
    if (_core)
        _core->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds)
{
    // Negative and NaN delays become 0. After the start the call is ignored.
    if (_core && !_core->hasStarted())
        _core->delay = seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

// The stored count is -1 or at least 1: -5 becomes -1 (1 when nested), 0 becomes 1 and 3 stays.
// TotalDuration relies on it never being 0.
Tween& Tween::SetLoops(int loops, LoopType loopType)
{
    if (!_core)
        return *this;
    // Inside a sequence a tween needs a length, so forever counts once there.
    _core->loops = loops < 0 ? (_core->isNested() ? 1 : -1) : (loops == 0 ? 1 : loops);
    _core->loopType = loopType;
    return *this;
}

Tween& Tween::SetUpdate(bool ignoreTimeScale)
{
    if (_core)
        _core->ignoreTimeScale = ignoreTimeScale;
    return *this;
}

Tween& Tween::SetLink(GameObject& object)
{
    if (_core) {
        // The flag tells "never linked" from "linked to something now gone", since the reference
        // is null in both cases.
        _core->hasLink = true;
        _core->link = Ref<GameObject>(object);
    }
    return *this;
}

Tween& Tween::SetTarget(Object& target)
{
    if (_core) {
        _core->hasTarget = true;
        _core->target = Ref<Object>(target);
    }
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill)
{
    if (_core)
        _core->autoKill = autoKill;
    return *this;
}

Tween& Tween::SetRelative(bool relative)
{
    if (_core)
        _core->relative = relative;
    return *this;
}

// Holds a single callback; setting another replaces the first.
Tween& Tween::OnComplete(std::function<void()> callback)
{
    if (_core)
        _core->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback)
{
    if (_core)
        _core->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback)
{
    if (_core)
        _core->onKill = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete)
{
    if (_core)
        _core->Kill(complete);
}

void Tween::Complete()
{
    if (_core)
        _core->Complete();
}

void Tween::Pause()
{
    if (_core && !_core->isNested())
        _core->paused = true;
}

void Tween::Play()
{
    if (_core && !_core->isNested())
        _core->paused = false;
}

void Tween::Rewind()
{
    if (_core)
        _core->Rewind();
}

void Tween::Restart()
{
    if (!_core || _core->isNested())
        return;
    // Rewind leaves the tween paused, so the flag can only be cleared afterwards.
    _core->Rewind();
    _core->paused = false;
}

bool Tween::IsActive() const
{
    return _core && _core->IsActive();
}

bool Tween::IsPlaying() const
{
    return _core && _core->IsPlaying();
}

bool Tween::IsComplete() const
{
    return _core && _core->IsComplete();
}
