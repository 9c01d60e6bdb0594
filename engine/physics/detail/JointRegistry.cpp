/*
 * Keeps a Bullet constraint for each enabled joint whose bodies can hold one, and breaks those
 * that are overloaded. Sync brings every joint up to date: it refuses impossible setups, takes the
 * joint's frames once, rebuilds the constraint when a body or its centre of mass has changed, and
 * applies the limits. BreakOverloaded reads the forces Bullet wrote into each entry's feedback, so
 * it belongs after a step. Whatever drops a joint for good also takes back its rule against
 * contacts between the joined bodies.
 */
#include "engine/physics/detail/JointRegistry.h"

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BallSocketJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BodyEntry.h"
#include "engine/physics/detail/BulletWorlds.h"
#include "engine/physics/detail/CollisionRules.h"
#include "engine/physics/detail/PhysicsMath.h"
#include "engine/physics/detail/PhysicsRegistry.h"

#include <algorithm>
#include <cmath>

namespace PhysicsDetail {
namespace {
// Axes from content: a zero or broken one falls back to `fallback`.
btVector3 UnitOr(const Vector3& v, const btVector3& fallback)
{
    const btVector3 b = ToBt(v);
    // A vector with a NaN or infinite part counts as length 0 and so takes the fallback, as does
    // one too short to divide by.
    const btScalar length = IsFinite(v) ? b.length() : 0.0f;
    return length > 1e-5f ? b / length : fallback;
}

// Columns x, y and x cross y, with y made square to x (any square axis when it lies along x).
btMatrix3x3 Basis(const btVector3& x, btVector3 y)
{
    // Takes away the part of y that lies along x: for x = (1, 0, 0), y = (1, 1, 0) becomes (0, 1,
    // 0). If next to nothing is left, there is no direction to normalize.
    y -= x * x.dot(y);
    if (y.length2() < 1e-10f) {
        btVector3 z;
        btPlaneSpace1(x, y, z);
    }
    y.normalize();
    const btVector3 z = x.cross(y);
    // The constructor takes its numbers row by row, so the vectors end up as columns.
    return {x.x(), y.x(), z.x(), x.y(), y.y(), z.y(), x.z(), y.z(), z.z()};
}

// The transform of a body without its scale, which Bullet does not know.
btTransform RigidPose(const Rigidbody& body)
{
    return btTransform(ToBt(body.rotation()), ToBt(body.position()));
}

btScalar Radians(float degrees, float low, float high)
{
    // Clamping would not remove a NaN, so a broken angle becomes 0 first.
    const float safe = std::isfinite(degrees) ? degrees : 0.0f;
    return Mathf::Clamp(safe, low, high) * Mathf::Deg2Rad;
}

const char* KindOf(const Joint& joint)
{
    return dynamic_cast<const HingeJoint*>(&joint) != nullptr ? "HingeJoint" : "BallSocketJoint";
}

// The joint's frame in the world, placed at the anchor. Bullet's cone-twist twists about its
// frame's x axis, a hinge turns about its z axis.
btTransform WorldFrame(const Joint& joint)
{
    const Transform& own = joint.transform();
    const btVector3 pivot = ToBt(own.TransformPoint(joint.anchor));
    const btVector3 axis = UnitOr(own.TransformDirection(joint.axis), btVector3(1, 0, 0));
    if (const auto* ball = dynamic_cast<const BallSocketJoint*>(&joint))
        return btTransform(Basis(axis, UnitOr(own.TransformDirection(ball->swingAxis), btVector3(0, 1, 0))),
                           pivot);
    btVector3 x;
    btVector3 y;
    btPlaneSpace1(axis, x, y);
    // The second vector is axis cross x, so Basis gets x cross (axis cross x), which is the axis
    // again, as its z column.
    return btTransform(Basis(x, axis.cross(x)), pivot);
}
} // namespace

JointRegistry::JointRegistry(BulletWorlds& worlds, PhysicsRegistry& registry, CollisionRules& rules)
    : _worlds(worlds), _registry(registry), _rules(rules)
{}

// Bullet's world and the rules hold traces of each joint, so both must still exist here.
JointRegistry::~JointRegistry()
{
    for (auto& entry : _joints) {
        DropConstraint(*entry);
        SetContactRule(*entry, nullptr, nullptr);
    }
}

void JointRegistry::Add(Joint& joint)
{
    if (std::any_of(_joints.begin(), _joints.end(), [&](const auto& e) { return e->joint == &joint; }))
        return;
    auto entry = std::make_unique<JointEntry>();
    entry->joint = &joint;
    _joints.push_back(std::move(entry));
}

void JointRegistry::Remove(Joint& joint)
{
    const auto it =
        std::find_if(_joints.begin(), _joints.end(), [&](const auto& e) { return e->joint == &joint; });
    if (it == _joints.end())
        return;
    // The world holds a plain pointer to the constraint, so it is taken out before the entry that
    // owns it is erased.
    DropConstraint(**it);
    SetContactRule(**it, nullptr, nullptr);
    _joints.erase(it);
}

// Must be called while the body still exists, since removing a constraint touches its bodies. The
// frames stay, so a later Sync can rebuild the joint in the same pose relative to its bodies.
void JointRegistry::ReleaseBody(const BodyEntry& body)
{
    for (auto& entry : _joints)
        if (entry->builtOwn == &body || entry->builtOther == &body)
            DropConstraint(*entry);
}

void JointRegistry::Sync()
{
    for (auto& entry : _joints)
        SyncJoint(*entry);
}

void JointRegistry::SyncJoint(JointEntry& entry)
{
    Joint& joint = *entry.joint;
    if (joint._broken)
        return;
    const Rigidbody* own = joint.GetComponent<Rigidbody>();
    if (own == nullptr)
        return Refuse(entry, "has no rigid body on its object");
    Rigidbody* other = joint.connectedBody.get();
    // A null connected body normally means the world. If the frames were taken against a body that
    // now reads as none, that body was destroyed, and the joint must not fall back to the world.
    if (other == nullptr && entry.framed && entry.framedWithBody && !entry.framedWith)
        return Refuse(entry, "lost its connected body, which was destroyed");
    if (other == own)
        return Refuse(entry, "cannot join its body to itself");
    // The setup is valid again, so a later misconfiguration will be reported anew.
    entry.reported = false;

    // Joined to another body (or to the world) than the frames were taken with: they are taken anew.
    if (entry.framed && (entry.framedWithBody != (other != nullptr) || entry.framedWith.get() != other)) {
        DropConstraint(entry);
        entry.framed = false;
    }
    BodyEntry* ownEntry = _registry.Find(*own);
    BodyEntry* otherEntry = other != nullptr ? _registry.Find(*other) : nullptr;
    const bool present = ownEntry != nullptr && ownEntry->inWorld &&
                         (other == nullptr || (otherEntry != nullptr && otherEntry->inWorld));
    // The frames are kept while a body is away, so the joint returns as it was and not as the
    // bodies happen to lie.
    if (!present) {
        DropConstraint(entry);
        return;
    }
    // The pose the bodies have at this moment becomes the joint's rest pose.
    if (!entry.framed)
        TakeFrames(entry, *own, other);
    // With collisions enabled, or when joined to the world, a null is passed, which lifts the
    // rule.
    SetContactRule(entry, own, joint.enableCollision ? nullptr : other);

    // Two kinematic bodies, or one joined to the world, leave the solver nothing to move.
    const bool held = !ownEntry->kinematic || (otherEntry != nullptr && !otherEntry->kinematic);
    const bool current = entry.constraint && entry.builtOwn == ownEntry && entry.builtOther == otherEntry &&
                         entry.builtOwnCenter == ownEntry->centerOfMass &&
                         (otherEntry == nullptr || entry.builtOtherCenter == otherEntry->centerOfMass);
    if (!held) {
        DropConstraint(entry);
        return;
    }
    if (!current)
        Build(entry, *ownEntry, otherEntry);
    // Limits are set at each sync, so changed angles take effect without a rebuild.
    ApplyLimits(entry);
}

void JointRegistry::Refuse(JointEntry& entry, const std::string& reason)
{
    DropConstraint(entry);
    SetContactRule(entry, nullptr, nullptr);
    if (entry.reported)
        return;
    entry.reported = true;
    const Joint& joint = *entry.joint;
    Debug::LogError(Format("{0} on {1} {2}; it holds nothing", KindOf(joint), joint.name(), reason));
}

// Expresses one world frame relative to each body. With an unrotated body at (2, 0, 0) and the
// anchor at (3, 0, 0), the own frame lies at (1, 0, 0). For the world the frame is used as it is.
void JointRegistry::TakeFrames(JointEntry& entry, const Rigidbody& own, Rigidbody* other)
{
    const btTransform frame = WorldFrame(*entry.joint);
    entry.frameInOwn = RigidPose(own).inverse() * frame;
    entry.frameInOther = other != nullptr ? RigidPose(*other).inverse() * frame : frame;
    entry.framedWith = other;
    entry.framedWithBody = other != nullptr;
    entry.framed = true;
}

void JointRegistry::Build(JointEntry& entry, BodyEntry& own, BodyEntry* other)
{
    DropConstraint(entry);
    // Bullet's bodies are framed at their centre of mass.
    const auto toCenter = [](const Vector3& center) {
        // Shifts a frame from the body's origin to its centre of mass: a pivot at (1, 0, 0) with
        // the centre at (0.25, 0, 0) becomes (0.75, 0, 0).
        return btTransform(btQuaternion::getIdentity(), ToBt(-center));
    };
    const btTransform inOwn = toCenter(own.centerOfMass) * entry.frameInOwn;
    const btTransform inOther =
        other != nullptr ? toCenter(other->centerOfMass) * entry.frameInOther : entry.frameInOther;
    btRigidBody& a = *own.body;
    btRigidBody& b = other != nullptr ? *other->body : _world;
    if (dynamic_cast<const HingeJoint*>(entry.joint) != nullptr)
        entry.constraint = std::make_unique<btHingeConstraint>(a, b, inOwn, inOther);
    else
        entry.constraint = std::make_unique<btConeTwistConstraint>(a, b, inOwn, inOther);
    // Cleared so that no force of the former constraint counts as a load. Bullet keeps the address
    // of the feedback, which stays put because each entry is allocated on its own.
    entry.feedback = btJointFeedback();
    entry.constraint->setJointFeedback(&entry.feedback);
    entry.constraint->enableFeedback(true);
    // Contacts between the joined bodies follow the collision rules, not Bullet's own switch.
    _worlds.dynamics.addConstraint(entry.constraint.get(), false);
    // A sleeping body would not react to the new constraint until something else woke it.
    a.activate(true);
    b.activate(true);
    entry.builtOwn = &own;
    entry.builtOther = other;
    entry.builtPivot = inOwn.getOrigin();
    entry.builtOwnCenter = own.centerOfMass;
    entry.builtOtherCenter = other != nullptr ? other->centerOfMass : Vector3::zero();
}

void JointRegistry::ApplyLimits(JointEntry& entry) const
{
    if (const auto* hinge = dynamic_cast<const HingeJoint*>(entry.joint)) {
        auto& constraint = static_cast<btHingeConstraint&>(*entry.constraint);
        // Bullet takes a lower limit above the upper one, as in (1, -1), to mean that the hinge
        // turns freely.
        if (hinge->useLimits)
            constraint.setLimit(Radians(hinge->minAngle, -180.0f, 180.0f),
                                Radians(hinge->maxAngle, -180.0f, 180.0f));
        else
            constraint.setLimit(1.0f, -1.0f);
        return;
    }
    // Relies on Build having chosen a cone-twist constraint for every joint that is not a hinge.
    const auto& ball = static_cast<const BallSocketJoint&>(*entry.joint);
    auto& constraint = static_cast<btConeTwistConstraint&>(*entry.constraint);
    // Bullet's first swing span turns about the frame's z axis, the second about its y axis.
    constraint.setLimit(Radians(ball.swing2Limit, 0.0f, 180.0f), Radians(ball.swing1Limit, 0.0f, 180.0f),
                        Radians(ball.twistLimit, 0.0f, 180.0f));
}

void JointRegistry::SetContactRule(JointEntry& entry, const Rigidbody* own, const Rigidbody* other)
{
    // Both ids are 0 unless both bodies are given, so an entry holds either a whole pair or none.
    const std::uint64_t a = own != nullptr && other != nullptr ? own->GetInstanceID() : 0;
    const std::uint64_t b = own != nullptr && other != nullptr ? other->GetInstanceID() : 0;
    if (entry.noContactOwn == a && entry.noContactOther == b)
        return;
    // The rules count joints per pair, so the old pair is released exactly once before the new one
    // is added; the early return keeps an unchanged pair from being counted again.
    if (entry.noContactOwn != 0)
        _rules.SetBodiesJoined(entry.noContactOwn, entry.noContactOther, false);
    entry.noContactOwn = a;
    entry.noContactOther = b;
    if (a != 0)
        _rules.SetBodiesJoined(a, b, true);
}

void JointRegistry::DropConstraint(JointEntry& entry)
{
    if (!entry.constraint)
        return;
    // Removal comes before the reset, or the world would be left with a pointer to a deleted
    // constraint.
    _worlds.dynamics.removeConstraint(entry.constraint.get());
    entry.constraint.reset();
    entry.builtOwn = nullptr;
    entry.builtOther = nullptr;
}

void JointRegistry::BreakOverloaded()
{
    for (auto& entry : _joints) {
        if (!entry->constraint)
            continue;
        const Joint& joint = *entry->joint;
        const btJointFeedback& applied = entry->feedback;
        // Bullet reports the torque about the body's centre of mass; the joint's own is about its pivot.
        const btTransform& centre = entry->builtOwn->body->getCenterOfMassTransform();
        // Turns the pivot into world directions, measured from the centre of mass. With lever (1,
        // 0, 0) and force (0, 10, 0), the force alone makes a torque of (0, 0, 10) about the
        // centre; subtracting it leaves what acts about the pivot.
        const btVector3 lever = centre.getBasis() * entry->builtPivot;
        const btVector3 torque = applied.m_appliedTorqueBodyA - lever.cross(applied.m_appliedForceBodyA);
        // Either limit is enough, and an infinite one is never exceeded.
        if (applied.m_appliedForceBodyA.length() > joint.breakForce || torque.length() > joint.breakTorque)
            Break(*entry);
    }
}

// The entry stays in the list, so the loop in BreakOverloaded can go on, and `_broken` makes
// SyncJoint pass over it from then on.
void JointRegistry::Break(JointEntry& entry)
{
    DropConstraint(entry);
    SetContactRule(entry, nullptr, nullptr);
    entry.joint->_broken = true;
}

} // namespace PhysicsDetail
