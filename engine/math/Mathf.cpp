/*
 * Scalar float helpers that keep no state of their own; SmoothDamp carries its velocity in the
 * caller's variable between calls, and the integer conversions all end in SaturateToInt.
 */
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace Mathf {
float InverseLerp(float a, float b, float value)
{
    // Equal ends would divide by zero below.
    if (a == b)
        return 0.0f;
    return Clamp01((value - a) / (b - a));
}

float MoveTowards(float current, float target, float maxDelta)
{
    if (std::fabs(target - current) <= maxDelta)
        return target;
    return current + Sign(target - current) * maxDelta;
}

float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float deltaTime,
                 float maxSpeed)
{
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    const float originalTo = target;
    const float maxChange = maxSpeed * smoothTime;
    change = Clamp(change, -maxChange, maxChange);
    // The goal is moved to match the limited distance, so a far target pulls no harder than one at
    // maxChange.
    target = current - change;
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // True once the step has passed the real target: the result then lands on it and the velocity
    // becomes 0, which prevents overshoot.
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        currentVelocity = deltaTime > 0.0f ? (output - originalTo) / deltaTime : 0.0f;
    }
    return output;
}

bool Approximately(float a, float b)
{
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

static int SaturateToInt(double value)
{
    // NaN and values beyond the int range are handled first, because casting them to int is
    // undefined in C++.
    if (std::isnan(value))
        return 0;
    if (value >= 2147483647.0)
        return 2147483647;
    if (value <= -2147483648.0)
        return -2147483647 - 1;
    return static_cast<int>(value);
}

int RoundToInt(float value)
{
    return SaturateToInt(std::nearbyint(static_cast<double>(value)));
}

float Round(float value)
{
    return std::nearbyint(value);
}

int TruncateToInt(float value)
{
    return SaturateToInt(std::trunc(static_cast<double>(value)));
}

int FloorToInt(float value)
{
    return SaturateToInt(std::floor(static_cast<double>(value)));
}

int CeilToInt(float value)
{
    return SaturateToInt(std::ceil(static_cast<double>(value)));
}

float Repeat(float t, float length)
{
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float DeltaAngle(float current, float target)
{
    // Gives the shorter way round: from 350 to 10, -340 wraps to 20; from 10 to 350, 340 becomes
    // -20.
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f)
        delta -= 360.0f;
    return delta;
}

float Sign(float value)
{
    return value >= 0.0f ? 1.0f : -1.0f;
}
} // namespace Mathf
