#pragma once

#include "engine/math/Vector3.h"

// A half line from origin; the direction is kept normalised (zero for a (nearly) zero direction).
class Ray
{
public:
    constexpr Ray() = default;
    Ray(const Vector3& origin, const Vector3& direction) : origin_(origin), direction_(direction.normalized())
    {}

    const Vector3& origin() const { return origin_; }
    const Vector3& direction() const { return direction_; }
    void SetOrigin(const Vector3& origin) { origin_ = origin; }
    void SetDirection(const Vector3& direction) { direction_ = direction.normalized(); }

    Vector3 GetPoint(float distance) const { return origin_ + direction_ * distance; }

private:
    Vector3 origin_;
    Vector3 direction_ = Vector3::forward();
};
