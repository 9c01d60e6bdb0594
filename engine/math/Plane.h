#pragma once

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

#include <optional>

// The points p with Dot(normal, p) + distance = 0; the normal is kept normalised.
class Plane
{
public:
    Plane(const Vector3& normal, float distance) : normal_(normal.normalized()), distance_(distance) {}
    Plane(const Vector3& normal, const Vector3& point)
        : normal_(normal.normalized()), distance_(-Vector3::Dot(normal_, point))
    {}

    const Vector3& normal() const { return normal_; }
    float distance() const { return distance_; }

    // Positive on the side the normal points to.
    float GetDistanceToPoint(const Vector3& point) const { return Vector3::Dot(normal_, point) + distance_; }
    bool GetSide(const Vector3& point) const { return GetDistanceToPoint(point) > 0.0f; }
    Vector3 ClosestPointOnPlane(const Vector3& point) const
    {
        return point - normal_ * GetDistanceToPoint(point);
    }
    // Distance along the ray to the plane; none when the ray runs parallel to it or points away.
    std::optional<float> Raycast(const Ray& ray) const;

private:
    Vector3 normal_;
    float distance_ = 0.0f;
};
