#pragma once

// Shapes of a tween's progress over its duration: In starts slowly, Out ends slowly, InOut does both.
// Back overshoots, Elastic swings about the end, Bounce rebounds off it.
enum class Ease
{
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

class Easing
{
public:
    // The ease of every tween that sets none: out-quadratic, fast at first and settling at the end.
    static constexpr Ease defaultEase = Ease::OutQuad;

    // Eased progress for a linear progress t in [0, 1]: exactly 0 at 0 (and below, and for NaN) and
    // exactly 1 at 1 (and above), so a finished tween lands on its end value.
    static float Evaluate(Ease ease, float t);
};
