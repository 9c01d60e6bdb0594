/*
 * Drives one value from the tween timeline: Begin lets the capture read the start, then each Sweep
 * turns local time into an eased progress for the apply function.
 */
#include "engine/tween/Tweener.h"

#include "engine/core/Debug.h"

#include <exception>
#include <utility>

Tweener::Tweener(float durationSeconds, Capture capture, Apply apply)
    : _duration(durationSeconds > 0.0f ? durationSeconds : 0.0), _capture(std::move(capture)),
      _apply(std::move(apply))
{}

void Tweener::Release()
{
    TweenCore::Release();
    _capture = nullptr;
    _apply = nullptr;
}

// A getter or setter that throws is logged and its tween stops; play goes on.
void Tweener::Begin()
{
    try {
        if (_capture)
            _capture(relative);
    } catch (const std::exception& error) {
        Debug::LogException(error);
        KillSilently();
    }
}

void Tweener::Sweep(double, double to, double increments, bool)
{
    if (!_apply)
        return;
    // A zero duration counts as finished, which avoids dividing by 0; 0.5 s into a 2 s tween gives
    // 0.25.
    const double progress = _duration > 0.0 ? to / _duration : 1.0;
    try {
        _apply(Easing::Evaluate(ease, static_cast<float>(progress)), static_cast<float>(increments));
    } catch (const std::exception& error) {
        Debug::LogException(error);
        KillSilently();
    }
}
