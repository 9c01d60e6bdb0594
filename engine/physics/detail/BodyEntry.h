#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/detail/ChildLink.h"

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

class Rigidbody;

namespace PhysicsDetail {

struct ColliderEntry;

// An enabled rigid body as the simulation keeps it: one Bullet body whose compound shape holds the
// body's solid colliders, framed at the centre of mass.
struct BodyEntry
{
    Rigidbody* rigidbody = nullptr;
    std::unique_ptr<btCompoundShape> compound = std::make_unique<btCompoundShape>();
    std::unique_ptr<btRigidBody> body;
    // The solid colliders found for this body by the current sync.
    std::vector<ColliderEntry*> gathered;
    std::vector<ChildLink> children;
    Vector3 centerOfMass;
    bool inWorld = false;
    bool kinematic = false;
    bool detectCollisions = true;
    float mass = 0.0f;
    // The transform pose the body was last placed at or wrote back.
    bool placed = false;
    Vector3 syncedPosition;
    Quaternion syncedRotation;
    // A kinematic MovePosition/MoveRotation in this step, written to the transform afterwards.
    bool kinematicMove = false;
    // How the body moved into the last step, for the relative velocity of contacts.
    Vector3 stepVelocity;
};

} // namespace PhysicsDetail
