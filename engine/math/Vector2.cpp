/*
 * Lifts plane vectors to Vector3, runs the spatial version and drops z again, so both types share
 * one implementation of clamping, stepping and damping. ToString is the exception and formats the
 * two components itself.
 */
#include "engine/math/Vector2.h"

#include <cstdio>

// The planar operations are the spatial ones with z = 0, which contributes exactly nothing.

Vector2 Vector2::Lerp(const Vector2& a, const Vector2& b, float t)
{
    return Vector2(Vector3::Lerp(Vector3(a), Vector3(b), t));
}

Vector2 Vector2::LerpUnclamped(const Vector2& a, const Vector2& b, float t)
{
    return Vector2(Vector3::LerpUnclamped(Vector3(a), Vector3(b), t));
}

Vector2 Vector2::Min(const Vector2& a, const Vector2& b)
{
    return Vector2(Vector3::Min(Vector3(a), Vector3(b)));
}

Vector2 Vector2::Max(const Vector2& a, const Vector2& b)
{
    return Vector2(Vector3::Max(Vector3(a), Vector3(b)));
}

Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta)
{
    return Vector2(Vector3::MoveTowards(Vector3(current), Vector3(target), maxDistanceDelta));
}

Vector2 Vector2::SmoothDamp(const Vector2& current, const Vector2& target, Vector2& currentVelocity,
                            float smoothTime, float deltaTime, float maxSpeed)
{
    // The velocity is updated in place, so a spatial copy receives the new value and is written
    // back for the caller's next step.
    Vector3 velocity(currentVelocity);
    const Vector3 output =
        Vector3::SmoothDamp(Vector3(current), Vector3(target), velocity, smoothTime, deltaTime, maxSpeed);
    currentVelocity = Vector2(velocity);
    return Vector2(output);
}

Vector2 Vector2::ClampMagnitude(const Vector2& vector, float maxLength)
{
    return Vector2(Vector3::ClampMagnitude(Vector3(vector), maxLength));
}

std::string Vector2::ToString() const
{
    char buffer[64];
    // snprintf stops at the buffer size, so very large components give a shortened text instead of
    // an overrun.
    std::snprintf(buffer, sizeof buffer, "(%.2f, %.2f)", x, y);
    return buffer;
}
