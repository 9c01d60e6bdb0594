#pragma once

#include "engine/math/Vector3.h"

class Collider;

// One point where two colliders touch, seen from the collider that receives the report.
struct ContactPoint
{
    Vector3 point;
    // Points out of the other collider, toward this one.
    Vector3 normal;
    // Negative while the two overlap.
    float separation = 0.0f;
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};
