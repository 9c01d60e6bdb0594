#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <limits>

class Rigidbody;

namespace PhysicsDetail {
class JointRegistry;
}

// Holds the rigid body on its object to another body, or to the world, at an anchor. The joint
// takes the bodies' pose at the first physics step after it is enabled as its rest pose, and its
// limits are angles away from that pose; so a ragdoll built in its bind pose bends from there.
//
// A joint whose bodies are both kinematic holds nothing until one of them turns dynamic. A joint
// whose own or connected body is destroyed says so once and holds nothing; a body that is only
// switched off is joined again when it returns.
class Joint : public Behaviour
{
public:
    // None joins the body to the world where it stands.
    Ref<Rigidbody> connectedBody;
    // The pivot, in this object's own axes.
    Vector3 anchor;
    // In this object's own axes: the twist axis of a ball-and-socket joint, the turning axis of a hinge.
    Vector3 axis = Vector3::right();
    // Newtons and newton-metres (at the pivot) beyond which the joint breaks for good.
    float breakForce = std::numeric_limits<float>::infinity();
    float breakTorque = std::numeric_limits<float>::infinity();
    // Off: the two joined bodies pass through each other, as neighbouring limbs must.
    bool enableCollision = false;

    bool broken() const { return _broken; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsDetail::JointRegistry;

    bool _broken = false;
};
