#pragma once

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/RigidbodyConstraints.h"
#include "engine/physics/RigidbodyInterpolation.h"

#include <optional>

namespace PhysicsDetail {
class BodyMotion;
class WorldSync;
} // namespace PhysicsDetail

// Moves its object by simulated physics. The colliders on its object and on children without a
// rigid body of their own form its shape. Settings are read at every physics step; forces added
// between two steps act in the next one.
class Rigidbody : public Component
{
public:
    // Kilograms; values at or below 0 (or not finite) count as 1e-7.
    float mass = 1.0f;
    // Per-step damping: velocity *= 1 / (1 + drag * dt), after the forces of the step.
    float drag = 0.0f;
    // The same damping for the angular velocity.
    float angularDrag = 0.05f;
    bool useGravity = true;
    // A kinematic body is moved by its transform or MovePosition only, pushes dynamic bodies and is
    // not pushed; its velocity reads back what was set and does not move it.
    bool isKinematic = false;
    // Off: the body neither collides nor reports contacts or trigger overlaps (casts still find it).
    bool detectCollisions = true;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;
    RigidbodyInterpolation interpolation = RigidbodyInterpolation::None;

    // World units per second.
    Vector3 velocity() const { return _velocity; }
    void SetVelocity(const Vector3& velocity);
    // Radians per second about the world axes.
    Vector3 angularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(const Vector3& angularVelocity);
    // In the body's own axes, relative to its position. Automatic (the volume-weighted centre of its
    // solid colliders) until set.
    Vector3 centerOfMass() const;
    void SetCenterOfMass(const Vector3& localPoint);
    void ResetCenterOfMass();
    Vector3 worldCenterOfMass() const;

    // The body's pose is its transform's world pose; setting it teleports the body.
    Vector3 position() const;
    void SetPosition(const Vector3& position);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& rotation);
    // Moves the body to the pose within the next physics step; a kinematic body sweeps there and
    // pushes what lies in its way, a dynamic one is placed there.
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    // The force in the body's own axes.
    void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    // Torque about the world axes; Force and Impulse act through the body's inertia, Acceleration and
    // VelocityChange change the angular velocity directly.
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    // A force at a world point: the force on the body plus the torque about its centre of mass.
    void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);
    // A push away from `explosionPosition` (lowered by `upwardsModifier` for the direction), at the
    // centre of mass, falling off linearly from full strength at the centre to 0 at `explosionRadius`.
    // A radius of 0 pushes at full strength at any distance.
    void AddExplosionForce(float explosionForce, const Vector3& explosionPosition, float explosionRadius,
                           float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);

    // A sleeping body is not simulated until something wakes it (a force, a velocity, a move, a contact).
    void Sleep();
    void WakeUp();
    bool IsSleeping() const { return _sleeping; }

    void OnEnable() override;
    void OnDisable() override;

private:
    // The simulation reads the collected forces and writes the results of each step back.
    friend class PhysicsWorld;
    friend class PhysicsDetail::WorldSync;
    friend class PhysicsDetail::BodyMotion;

    float safeMass() const;
    void RequestWake();

    Vector3 _velocity;
    Vector3 _angularVelocity;
    std::optional<Vector3> _customCenterOfMass;
    Vector3 _automaticCenterOfMass;

    // Collected between two physics steps.
    Vector3 _acceleration;
    Vector3 _velocityChange;
    Vector3 _torque;
    Vector3 _angularImpulse;
    Vector3 _angularAcceleration;
    Vector3 _angularVelocityChange;
    std::optional<Vector3> _movePosition;
    std::optional<Quaternion> _moveRotation;
    bool _wakeRequested = false;
    bool _sleepRequested = false;
    bool _sleeping = false;
};
