#pragma once

#include "engine/math/Vector3.h"

class Collider;
class Rigidbody;
class Transform;

// What a cast found. A query that finds nothing leaves every field at its default.
struct RaycastHit
{
    Vector3 point;
    // The surface normal at the point, facing the cast.
    Vector3 normal;
    // Along the cast from its origin (for a sphere cast, how far the sphere's centre travelled).
    float distance = 0.0f;
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    // The transform of the hit body: the rigid body's when the collider has one, else the collider's.
    Transform* transform = nullptr;
};
