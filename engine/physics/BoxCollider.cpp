/*
 * Gives the box's half extents in world units and the axis-aligned bounds around the rotated box.
 */
#include "engine/physics/BoxCollider.h"

Vector3 BoxCollider::worldHalfExtents() const
{
    return Vector3::Scale(Magnitude(size), Magnitude(transform().lossyScale())) * 0.5f;
}

Bounds BoxCollider::bounds() const
{
    const Quaternion rotation = transform().rotation();
    const Vector3 half = worldHalfExtents();
    // Half extents 2, 1, 1 turned 90 degrees about Y reach 1 in x, 1 in y and 2 in z.
    const Vector3 x = Magnitude(rotation * Vector3(half.x, 0.0f, 0.0f));
    const Vector3 y = Magnitude(rotation * Vector3(0.0f, half.y, 0.0f));
    const Vector3 z = Magnitude(rotation * Vector3(0.0f, 0.0f, half.z));
    return Bounds(worldCenter(), (x + y + z) * 2.0f);
}
