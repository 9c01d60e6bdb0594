#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>

class Joint;
class Rigidbody;

namespace PhysicsDetail {

struct BodyEntry;

// An enabled joint as the simulation keeps it: the frames it took when it first held its bodies,
// and, while both bodies are in the world and one of them is dynamic, its Bullet constraint.
struct JointEntry
{
    Joint* joint = nullptr;

    // The joint's frame in its own body's transform space and in the connected body's (or the
    // world's), taken once; the constraint is rebuilt from them whenever a body is.
    bool framed = false;
    btTransform frameInOwn;
    btTransform frameInOther;
    // The connected body the frames were taken against; it reads as none once destroyed.
    Ref<Rigidbody> framedWith;
    bool framedWithBody = false;

    std::unique_ptr<btTypedConstraint> constraint;
    btJointFeedback feedback;
    // What the constraint was built on: a body rebuilt with another centre of mass needs new frames.
    BodyEntry* builtOwn = nullptr;
    BodyEntry* builtOther = nullptr;
    Vector3 builtOwnCenter;
    Vector3 builtOtherCenter;
    // The pivot in the own body's Bullet frame, for the torque about it.
    btVector3 builtPivot;

    // The instance ids of the pair of bodies whose contacts the joint switches off, while it does;
    // 0 for none.
    std::uint64_t noContactOwn = 0;
    std::uint64_t noContactOther = 0;

    // A misconfiguration is told once.
    bool reported = false;
};

} // namespace PhysicsDetail
