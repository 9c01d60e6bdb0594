/*
 * Turns linear progress into eased progress without keeping any state. Evaluate settles both ends
 * and whatever lies outside them, so Shape and its helpers work only on values strictly between 0
 * and 1. Shape picks one formula per ease; in the power and bounce families In and Out mirror each
 * other, and InOut joins two half-size copies at 0.5.
 */
#include "engine/tween/Easing.h"

#include "engine/math/Mathf.h"

#include <cmath>

namespace {
constexpr float kBackOvershoot = 1.70158f;
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;
// Scales the sine's argument so that a full wave takes 3 units: with 10 * t inside, that is 0.3 of
// the progress.
constexpr float kElasticPeriod = 2.0f * Mathf::PI / 3.0f;
constexpr float kElasticInOutPeriod = 2.0f * Mathf::PI / 4.5f;

float InPower(float t, float power)
{
    return std::pow(t, power);
}

float OutPower(float t, float power)
{
    // InPower turned about the centre: t = 0.25 with power 2 gives 1 - 0.75 * 0.75 = 0.4375.
    return 1.0f - std::pow(1.0f - t, power);
}

float InOutPower(float t, float power)
{
    // The factor makes the halves meet: with power 2, the first reaches 2 * 0.25 = 0.5 at t = 0.5,
    // where the second starts with 1 - 1 / 2.
    if (t < 0.5f)
        return std::pow(2.0f, power - 1.0f) * std::pow(t, power);
    return 1.0f - std::pow(-2.0f * t + 2.0f, power) / 2.0f;
}

float OutBounce(float t)
{
    // n is d squared, so the first arc reaches 1 exactly at t = 1 / d. The later arcs are the same
    // parabola, shifted and raised to meet 1 at their borders: the second extends 0.5 / d either
    // side of its centre, which adds 0.25 to its 0.75.
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d)
        return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float Shape(Ease ease, float t)
{
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1.0f - std::cos(t * Mathf::PI / 2.0f);
    case Ease::OutSine:
        return std::sin(t * Mathf::PI / 2.0f);
    case Ease::InOutSine:
        return -(std::cos(Mathf::PI * t) - 1.0f) / 2.0f;
    case Ease::InQuad:
        return InPower(t, 2);
    case Ease::OutQuad:
        return OutPower(t, 2);
    case Ease::InOutQuad:
        return InOutPower(t, 2);
    case Ease::InCubic:
        return InPower(t, 3);
    case Ease::OutCubic:
        return OutPower(t, 3);
    case Ease::InOutCubic:
        return InOutPower(t, 3);
    case Ease::InQuart:
        return InPower(t, 4);
    case Ease::OutQuart:
        return OutPower(t, 4);
    case Ease::InOutQuart:
        return InOutPower(t, 4);
    case Ease::InQuint:
        return InPower(t, 5);
    case Ease::OutQuint:
        return OutPower(t, 5);
    case Ease::InOutQuint:
        return InOutPower(t, 5);
    case Ease::InExpo:
        return std::pow(2.0f, 10.0f * t - 10.0f);
    case Ease::OutExpo:
        return 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
        return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f
                        : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
    case Ease::InCirc:
        return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc:
        return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCirc:
        return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                        : (std::sqrt(1.0f - std::pow(-2.0f * t + 2.0f, 2.0f)) + 1.0f) / 2.0f;
    case Ease::InBack:
        return (kBackOvershoot + 1.0f) * t * t * t - kBackOvershoot * t * t;
    case Ease::OutBack: {
        // u runs from -1 to 0; the curve peaks at about 1.1 near t = 0.58, then settles back to 1.
        const float u = t - 1.0f;
        return 1.0f + (kBackOvershoot + 1.0f) * u * u * u + kBackOvershoot * u * u;
    }
    case Ease::InOutBack: {
        constexpr float c = kBackInOutOvershoot;
        if (t < 0.5f)
            return (4.0f * t * t * ((c + 1.0f) * 2.0f * t - c)) / 2.0f;
        const float u = 2.0f * t - 2.0f;
        return (u * u * ((c + 1.0f) * u + c) + 2.0f) / 2.0f;
    }
    case Ease::InElastic:
        return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * kElasticPeriod);
    case Ease::OutElastic:
        return std::pow(2.0f, -10.0f * t) * std::sin((10.0f * t - 0.75f) * kElasticPeriod) + 1.0f;
    case Ease::InOutElastic: {
        const float wave = std::sin((20.0f * t - 11.125f) * kElasticInOutPeriod);
        if (t < 0.5f)
            return -(std::pow(2.0f, 20.0f * t - 10.0f) * wave) / 2.0f;
        return std::pow(2.0f, -20.0f * t + 10.0f) * wave / 2.0f + 1.0f;
    }
    case Ease::InBounce:
        return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f
                        : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    }
    // Reached only by a value that is no enumerator, which then eases linearly.
    return t;
}
} // namespace

float Easing::Evaluate(Ease ease, float t)
{
    // Written as a negation so that NaN ends here too. Without the fixed ends InExpo would start
    // at 2^-10, about 0.001, instead of 0.
    if (!(t > 0.0f))
        return 0.0f;
    if (t >= 1.0f)
        return 1.0f;
    return Shape(ease, t);
}
