/*
 * Collects what gameplay code asks of a body between two physics steps and leaves acting on it to
 * the simulation. Forces and torques add up in separate sums, while velocities and pending moves
 * replace the earlier value. Vectors with a NaN or infinite component are dropped before they
 * reach a sum, since one of them would spoil everything added to it. The pose is not stored here:
 * it is read from and written to the transform. Wake and sleep requests are two flags that clear
 * each other, so the last call before the step wins.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kMinMass = 1e-7f;
constexpr float kMaxMass = 1e9f;

bool IsFinite(const Vector3& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
} // namespace

// Keeps the divisor in AddForce positive and finite. The comparison is false for NaN, so NaN ends
// up at the minimum together with zero and negative masses, while infinity is cut to 1e9.
float Rigidbody::safeMass() const
{
    return mass > kMinMass ? std::min(mass, kMaxMass) : kMinMass;
}

void Rigidbody::RequestWake()
{
    _wakeRequested = true;
    _sleepRequested = false;
}

void Rigidbody::SetVelocity(const Vector3& velocity)
{
    if (!IsFinite(velocity))
        return;
    _velocity = velocity;
    RequestWake();
}

void Rigidbody::SetAngularVelocity(const Vector3& angularVelocity)
{
    if (!IsFinite(angularVelocity))
        return;
    _angularVelocity = angularVelocity;
    RequestWake();
}

Vector3 Rigidbody::centerOfMass() const
{
    return _customCenterOfMass.value_or(_automaticCenterOfMass);
}

void Rigidbody::SetCenterOfMass(const Vector3& localPoint)
{
    if (IsFinite(localPoint))
        _customCenterOfMass = localPoint;
}

void Rigidbody::ResetCenterOfMass()
{
    _customCenterOfMass.reset();
}

Vector3 Rigidbody::worldCenterOfMass() const
{
    // The centre is an offset in the body's axes, so it is turned by the rotation before the
    // position is added; the transform's scale plays no part.
    return position() + rotation() * centerOfMass();
}

Vector3 Rigidbody::position() const
{
    return transform().position();
}

void Rigidbody::SetPosition(const Vector3& position)
{
    if (IsFinite(position))
        transform().SetPosition(position);
}

Quaternion Rigidbody::rotation() const
{
    return transform().rotation();
}

void Rigidbody::SetRotation(const Quaternion& rotation)
{
    transform().SetRotation(rotation);
}

void Rigidbody::MovePosition(const Vector3& position)
{
    if (!IsFinite(position))
        return;
    _movePosition = position;
    RequestWake();
}

void Rigidbody::MoveRotation(const Quaternion& rotation)
{
    // Normalized here because the simulation takes the stored value as a pure rotation.
    _moveRotation = rotation.normalized();
    RequestWake();
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode)
{
    if (!IsFinite(force))
        return;
    // The first two modes are multiplied by the step length later and the last two are not, hence
    // two sums. The mass is divided out at once, so changing it afterwards does not alter a force
    // already added: a Force of 10 on mass 2 adds 5 to the acceleration.
    switch (mode) {
    case ForceMode::Force:
        _acceleration += force / safeMass();
        break;
    case ForceMode::Acceleration:
        _acceleration += force;
        break;
    case ForceMode::Impulse:
        _velocityChange += force / safeMass();
        break;
    case ForceMode::VelocityChange:
        _velocityChange += force;
        break;
    }
    RequestWake();
}

void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode)
{
    AddForce(rotation() * force, mode);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode)
{
    if (!IsFinite(torque))
        return;
    // Unlike in AddForce nothing is divided here. The inertia depends on the body's shape and
    // orientation, so Force and Impulse keep their own sums until the step applies the inverse
    // inertia tensor.
    switch (mode) {
    case ForceMode::Force:
        _torque += torque;
        break;
    case ForceMode::Acceleration:
        _angularAcceleration += torque;
        break;
    case ForceMode::Impulse:
        _angularImpulse += torque;
        break;
    case ForceMode::VelocityChange:
        _angularVelocityChange += torque;
        break;
    }
    RequestWake();
}

void Rigidbody::AddRelativeTorque(const Vector3& torque, ForceMode mode)
{
    AddTorque(rotation() * torque, mode);
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode)
{
    if (!IsFinite(force) || !IsFinite(position))
        return;
    AddForce(force, mode);
    // The turning part always acts through the inertia; the mass-free modes scale it by the mass, as
    // the force they stand for.
    const bool massFree = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
    // With mass 2, an Acceleration of (0, 3, 0) applied one unit along x from the centre of mass
    // stands for a force of (0, 6, 0) and gives a torque of (0, 0, 6).
    const Vector3 torque =
        Vector3::Cross(position - worldCenterOfMass(), massFree ? force * safeMass() : force);
    const bool overStep = mode == ForceMode::Force || mode == ForceMode::Acceleration;
    // The mass is already in the torque, so Acceleration becomes Force and VelocityChange becomes
    // Impulse. Passing the caller's mode on would bypass the inertia.
    AddTorque(torque, overStep ? ForceMode::Force : ForceMode::Impulse);
}

void Rigidbody::AddExplosionForce(float explosionForce, const Vector3& explosionPosition,
                                  float explosionRadius, float upwardsModifier, ForceMode mode)
{
    if (!std::isfinite(explosionForce) || !std::isfinite(upwardsModifier) || !IsFinite(explosionPosition))
        return;
    const Vector3 center = worldCenterOfMass();
    const float distance = Vector3::Distance(center, explosionPosition);
    // A negative, NaN or infinite radius becomes 0, which means no falloff and also keeps the
    // division below from running.
    const float radius = std::isfinite(explosionRadius) ? std::max(explosionRadius, 0.0f) : 0.0f;
    if (radius > 0.0f && distance > radius)
        return;
    // A force of 100 with radius 10 pushes with 60 at distance 4 and with 0 at distance 10. The
    // distance is to the real explosion point, not the lowered one.
    const float strength = radius > 0.0f ? explosionForce * (1.0f - distance / radius) : explosionForce;
    Vector3 direction = (center - (explosionPosition - Vector3::up() * upwardsModifier)).normalized();
    if (direction == Vector3::zero())
        direction = Vector3::up();
    AddForce(direction * strength, mode);
}

void Rigidbody::Sleep()
{
    // Forces collected before this call are lost: the step consumes them and then sets both
    // velocities to zero. A pending move still takes place.
    _sleepRequested = true;
    _wakeRequested = false;
}

void Rigidbody::WakeUp()
{
    RequestWake();
}

void Rigidbody::OnEnable()
{
    PhysicsWorld::Get().AddBody(*this);
}

void Rigidbody::OnDisable()
{
    if (PhysicsWorld* world = PhysicsWorld::Find())
        world->RemoveBody(*this);
}
