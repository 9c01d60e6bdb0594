#pragma once

#include <LinearMath/btVector3.h>

namespace PhysicsDetail {

struct ColliderEntry;

// Where a ray or a swept sphere met a collider, as a fraction of the cast's length.
struct CastHit
{
    const ColliderEntry* entry;
    float fraction;
    btVector3 point;
    btVector3 normal;
};

} // namespace PhysicsDetail
