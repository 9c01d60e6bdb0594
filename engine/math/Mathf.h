#pragma once

#include <limits>

// Scalar helpers with the engine's semantics.
namespace Mathf {
inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
// The smallest positive float distinguished from zero.
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

// Tests the minimum first, then the maximum, so with min > max a value below min gives min and any
// other value gives max.
constexpr float Clamp(float value, float min, float max)
{
    if (value < min)
        value = min;
    else if (value > max)
        value = max;
    return value;
}
constexpr int Clamp(int value, int min, int max)
{
    if (value < min)
        value = min;
    else if (value > max)
        value = max;
    return value;
}
constexpr float Clamp01(float value)
{
    return Clamp(value, 0.0f, 1.0f);
}

constexpr float Lerp(float a, float b, float t)
{
    return a + (b - a) * Clamp01(t);
}
constexpr float LerpUnclamped(float a, float b, float t)
{
    return a + (b - a) * t;
}
float InverseLerp(float a, float b, float value);
float MoveTowards(float current, float target, float maxDelta);
float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float deltaTime,
                 float maxSpeed = Infinity);
bool Approximately(float a, float b);

// Halves go to the even neighbour; NaN and out-of-range values give a defined result.
int RoundToInt(float value);
float Round(float value);
// C# (int) conversion: truncation toward zero, saturated, NaN gives 0.
int TruncateToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);

// 32-bit two's complement sums that wrap, as the game's money does, instead of overflowing.
constexpr int WrappingAdd(int a, int b)
{
    return static_cast<int>(static_cast<unsigned int>(a) + static_cast<unsigned int>(b));
}
constexpr int WrappingSubtract(int a, int b)
{
    return static_cast<int>(static_cast<unsigned int>(a) - static_cast<unsigned int>(b));
}

float Repeat(float t, float length);
float DeltaAngle(float current, float target);
float Sign(float value);
} // namespace Mathf
