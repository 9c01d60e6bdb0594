#pragma once

#include "engine/tween/TweenCore.h"

#include <functional>

// A tween of one value: it reads its start when it begins and writes the eased value on every move.
class Tweener : public TweenCore
{
public:
    // Reads the start (and, when relative, turns the end into an offset from it).
    using Capture = std::function<void(bool relative)>;
    // Writes the value at an eased progress; `increments` counts the loops already added on top.
    using Apply = std::function<void(float eased, float increments)>;

    Tweener(float durationSeconds, Capture capture, Apply apply);

    double LoopDuration() const override { return _duration; }
    void Release() override;

protected:
    void Begin() override;
    void Sweep(double from, double to, double increments, bool silent) override;

private:
    double _duration;
    Capture _capture;
    Apply _apply;
};
