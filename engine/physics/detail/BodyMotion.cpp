/*
 * Carries a body's state into Bullet before a step and back out after it. ApplyPending empties the
 * requests stored on the rigid body, turns them into one linear and one angular velocity and hands
 * these to Bullet. WriteBack then copies the solved velocities, the sleep state and the pose to
 * the rigid body and its transform. The rigid body's own velocity is the starting value of each
 * step, so a velocity set between steps takes effect without touching Bullet.
 */
#include "engine/physics/detail/BodyMotion.h"

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BodyEntry.h"
#include "engine/physics/detail/PhysicsMath.h"
#include "engine/physics/detail/WorldSync.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace PhysicsDetail {

BodyMotion::BodyMotion(WorldSync& sync) : _sync(sync) {}

void BodyMotion::ApplyPending(BodyEntry& body, float seconds)
{
    Rigidbody& rigidbody = *body.rigidbody;
    btRigidBody& bullet = *body.body;
    // Every request is taken and cleared in one go, ahead of the kinematic exit below. A kinematic
    // body therefore discards its forces instead of saving them up for the moment it turns
    // dynamic.
    const std::optional<Vector3> movePosition = std::exchange(rigidbody._movePosition, std::nullopt);
    const std::optional<Quaternion> moveRotation = std::exchange(rigidbody._moveRotation, std::nullopt);
    const Vector3 acceleration = std::exchange(rigidbody._acceleration, Vector3::zero());
    const Vector3 velocityChange = std::exchange(rigidbody._velocityChange, Vector3::zero());
    const Vector3 torque = std::exchange(rigidbody._torque, Vector3::zero());
    const Vector3 angularImpulse = std::exchange(rigidbody._angularImpulse, Vector3::zero());
    const Vector3 angularAcceleration = std::exchange(rigidbody._angularAcceleration, Vector3::zero());
    const Vector3 angularVelocityChange = std::exchange(rigidbody._angularVelocityChange, Vector3::zero());
    const bool wake = std::exchange(rigidbody._wakeRequested, false);
    const bool sleep = std::exchange(rigidbody._sleepRequested, false);

    body.kinematicMove = body.kinematic && (movePosition || moveRotation);
    // A request for only a position or only a rotation keeps the other half of the current pose.
    if (movePosition || moveRotation)
        _sync.PlaceBody(body, movePosition.value_or(rigidbody.position()),
                        moveRotation.value_or(rigidbody.rotation()), body.kinematic);
    if (body.kinematic)
        return;

    Vector3 velocity = rigidbody._velocity + acceleration * seconds + velocityChange;
    // Torques pass through the world-space inverse inertia, so the same torque turns a heavy or
    // wide body less; the two mass-free sums are added directly below.
    const btVector3 turn = bullet.getInvInertiaTensorWorld() * ToBt(torque * seconds + angularImpulse);
    Vector3 angular =
        rigidbody._angularVelocity + FromBt(turn) + angularAcceleration * seconds + angularVelocityChange;
    const btVector3 linearFactor = bullet.getLinearFactor();
    const btVector3 angularFactor = bullet.getAngularFactor();
    // Applied to the full sum, so an axis with factor 0 also loses velocity that was set by hand
    // or left from the last step.
    velocity = Vector3::Scale(velocity, FromBt(linearFactor));
    angular = Vector3::Scale(angular, FromBt(angularFactor));
    // A speed of 10 with drag 1 and a step of 0.02 becomes 10 / 1.02, about 9.8. The divisor is at
    // least 1, so large drag slows the body but cannot reverse it.
    velocity *= 1.0f / (1.0f + NonNegativeOrZero(rigidbody.drag) * seconds);
    angular *= 1.0f / (1.0f + NonNegativeOrZero(rigidbody.angularDrag) * seconds);
    if (sleep) {
        velocity = Vector3::zero();
        angular = Vector3::zero();
    }
    bullet.setLinearVelocity(ToBt(velocity));
    bullet.setAngularVelocity(ToBt(angular));
    // At most one of the flags is set, as each request clears the other. With neither, Bullet
    // keeps its own activation state.
    if (sleep)
        bullet.setActivationState(ISLAND_SLEEPING);
    else if (wake)
        bullet.activate(true);
    // Kept from before the solver runs, because contacts change the body's velocity during the
    // step.
    body.stepVelocity = velocity;
}

void BodyMotion::WriteBack(const std::vector<std::unique_ptr<BodyEntry>>& bodies)
{
    _order.clear();
    for (const auto& body : bodies) {
        if (!body->inWorld)
            continue;
        int depth = 0;
        for (const Transform* t = body->rigidbody->transform().parent(); t != nullptr; t = t->parent())
            ++depth;
        _order.emplace_back(depth, body.get());
    }
    // Sorting by number of ancestors is enough to put a parent first: a root has depth 0, its
    // grandchild 2. Bodies of equal depth stay in list order.
    std::stable_sort(_order.begin(), _order.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [depth, body] : _order)
        WriteBack(*body);
}

void BodyMotion::WriteBack(BodyEntry& body)
{
    Rigidbody& rigidbody = *body.rigidbody;
    btRigidBody& bullet = *body.body;
    if (body.kinematic) {
        // Bullet derives a kinematic body's velocity from its motion; only contacts see it.
        body.stepVelocity = FromBt(bullet.getLinearVelocity());
        // Without a requested move the transform is the source of a kinematic body's pose, so
        // nothing is written over it.
        if (!std::exchange(body.kinematicMove, false))
            return;
    } else {
        rigidbody._velocity = FromBt(bullet.getLinearVelocity());
        rigidbody._angularVelocity = FromBt(bullet.getAngularVelocity());
        rigidbody._sleeping = !bullet.isActive();
        // The velocities and the sleep flag are already updated; only the pose is left alone, as a
        // sleeping body has not moved.
        if (rigidbody._sleeping)
            return;
    }
    // Bullet's frame sits at the centre of mass, so the offset is taken off in the body's axes.
    // With a centre of (0, 1, 0), an unrotated Bullet body at (0, 5, 0) puts the transform at (0,
    // 4, 0).
    const btTransform pose =
        bullet.getWorldTransform() * btTransform(btQuaternion::getIdentity(), ToBt(-body.centerOfMass));
    Transform& transform = rigidbody.transform();
    transform.SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
    // Read back from the transform rather than copied from the pose, since conversion through a
    // parent can round the values.
    body.syncedPosition = transform.position();
    body.syncedRotation = transform.rotation();
}

} // namespace PhysicsDetail
