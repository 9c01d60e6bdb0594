/*
 * Derives the capsule's world size from its scaled fields, and its bounds from the segment between
 * the cap centres.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>

namespace {
float AxisOf(const Vector3& v, int axis)
{
    return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}
} // namespace

int CapsuleCollider::axis() const
{
    const int value = direction;
    return value >= 0 && value <= 2 ? value : 1;
}

float CapsuleCollider::worldRadius() const
{
    const Vector3 scale = Magnitude(transform().lossyScale());
    const int a = axis();
    // For a Y capsule of radius 0.5 and scale (1, 3, 2), the z and x scales compete and the radius
    // becomes 1.
    return Magnitude(radius) * std::max(AxisOf(scale, (a + 1) % 3), AxisOf(scale, (a + 2) % 3));
}

float CapsuleCollider::worldHeight() const
{
    const float along = Magnitude(height) * AxisOf(Magnitude(transform().lossyScale()), axis());
    return std::max(along, 2.0f * worldRadius());
}

Bounds CapsuleCollider::bounds() const
{
    const Vector3 localAxis[] = {Vector3::right(), Vector3::up(), Vector3::forward()};
    const float r = worldRadius();
    // Offset from the centre to one cap centre; `worldHeight` is at least two radii, so its length
    // cannot be negative.
    const Vector3 half = transform().rotation() * localAxis[axis()] * (worldHeight() * 0.5f - r);
    const Vector3 c = worldCenter();
    Bounds box;
    box.SetMinMax(Vector3::Min(c - half, c + half) - Vector3::one() * r,
                  Vector3::Max(c - half, c + half) + Vector3::one() * r);
    return box;
}
