/*
 * Sizes a sphere by its largest scale axis: radius 0.5 at scale (1, 3, 2) gives 1.5.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>

float SphereCollider::worldRadius() const
{
    const Vector3 scale = Magnitude(transform().lossyScale());
    return Magnitude(radius) * std::max({scale.x, scale.y, scale.z});
}

Bounds SphereCollider::bounds() const
{
    return Bounds(worldCenter(), Vector3::one() * (2.0f * worldRadius()));
}
