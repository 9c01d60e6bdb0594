#pragma once

#include <LinearMath/btTransform.h>

class btCollisionShape;

namespace PhysicsDetail {

// One solid collider inside a rigid body's compound shape.
struct ChildLink
{
    int colliderId = 0;
    btCollisionShape* shape = nullptr;
    // Relative to the rigid body's transform.
    btTransform local;
    float volume = 0.0f;
};

} // namespace PhysicsDetail
