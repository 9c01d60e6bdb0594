/*
 * Gives plane coordinates the same arithmetic and comparison rules as the spatial vector.
 * Component arithmetic, the dot product and the squared length are computed here on x and y, while
 * length, equality and normalising go through Vector3 with z = 0. The compound operators are built
 * on the plain ones, so a change to + or * carries over to += and *=.
 */
#pragma once

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

#include <string>

// A point or direction in a plane: screen, rectangle and texture coordinates (x right, y up).
struct Vector2
{
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    // Drops z. Explicit both ways so that a lost or made-up z is visible at the call.
    explicit constexpr Vector2(const Vector3& v) : x(v.x), y(v.y) {}
    explicit constexpr operator Vector3() const { return {x, y, 0.0f}; }

    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
    static constexpr Vector2 up() { return {0, 1}; }
    static constexpr Vector2 down() { return {0, -1}; }
    static constexpr Vector2 right() { return {1, 0}; }
    static constexpr Vector2 left() { return {-1, 0}; }

    constexpr Vector2 operator+(const Vector2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(const Vector2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // A zero divisor is not caught: under IEEE rules it gives infinities, or NaN for a component
    // that is itself 0.
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(const Vector2& o) { return *this = *this + o; }
    Vector2& operator-=(const Vector2& o) { return *this = *this - o; }
    Vector2& operator*=(float s) { return *this = *this * s; }
    Vector2& operator/=(float s) { return *this = *this / s; }
    friend constexpr Vector2 operator*(float s, const Vector2& v) { return v * s; }

    // Same rules as Vector3: equal below a squared distance of 1e-10, zero when normalising a
    // vector of length 1e-5 or less.
    bool operator==(const Vector2& o) const { return Vector3(*this) == Vector3(o); }
    // The exact complement of ==, tolerance included. Nearness does not chain: (0, 0) equals
    // (0.000008, 0), and that equals (0.000016, 0), yet the first and last differ, so equality
    // here cannot serve as a key for grouping or hashing.
    bool operator!=(const Vector2& o) const { return !(*this == o); }

    float magnitude() const { return Vector3(*this).magnitude(); }
    // Saves the square root when only comparing; the limit must then be squared as well, so
    // "within 3" becomes a test against 9.
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    Vector2 normalized() const { return Vector2(Vector3(*this).normalized()); }
    // A vector too short to normalise becomes zero, so callers can end up with length 0 instead of
    // 1.
    void Normalize() { *this = normalized(); }

    static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
    static float Distance(const Vector2& a, const Vector2& b) { return (a - b).magnitude(); }
    static Vector2 Lerp(const Vector2& a, const Vector2& b, float t);
    static Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t);
    static Vector2 Min(const Vector2& a, const Vector2& b);
    static Vector2 Max(const Vector2& a, const Vector2& b);
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
    // currentVelocity is read and written: keep one variable per smoothed value, pass the same one
    // at each step, and set it to zero to start from rest.
    static Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& currentVelocity,
                              float smoothTime, float deltaTime, float maxSpeed = Mathf::Infinity);
    static Vector2 ClampMagnitude(const Vector2& vector, float maxLength);

    std::string ToString() const;
};
