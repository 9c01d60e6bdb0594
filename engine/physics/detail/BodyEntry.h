#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/detail/ChildLink.h"

#include <btBulletDynamicsCommon.h>

#include <cstdint>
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
    // The solid colliders found for this body by the current sync, and whether one of them moved,
    // changed or came or went since the compound's links were made.
    std::vector<ColliderEntry*> gathered;
    bool collidersChanged = true;
    std::vector<ChildLink> children;
    Vector3 centerOfMass;
    bool inWorld = false;
    bool kinematic = false;
    bool detectCollisions = true;
    float mass = 0.0f;
    // The transform's world pose as the last sync read it, current while no transform above it has
    // a later stamp.
    bool read = false;
    std::uint64_t readAt = 0;
    Vector3 position;
    Quaternion rotation;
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
