/*
 * Ties a collider component to the physics world: enabling registers it, disabling unregisters it,
 * and destruction drops the pair rules kept for it.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

#include <cmath>

PhysicMaterial& Collider::material()
{
    // Assigning a new sharedMaterial makes the two pointers differ, so the next call copies that
    // one instead of returning the old copy. References from earlier calls may dangle after that.
    if (!_ownMaterial || sharedMaterial != _ownMaterial) {
        _ownMaterial = std::make_shared<PhysicMaterial>(sharedMaterial ? *sharedMaterial : PhysicMaterial{});
        sharedMaterial = _ownMaterial;
    }
    return *_ownMaterial;
}

Rigidbody* Collider::attachedRigidbody() const
{
    return GetComponentInParent<Rigidbody>();
}

Vector3 Collider::ClosestPoint(const Vector3& position) const
{
    if (!isActiveAndEnabled())
        return position;
    return PhysicsWorld::Get().ClosestPoint(*this, position);
}

Vector3 Collider::worldCenter() const
{
    return transform().TransformPoint(localCenter());
}

void Collider::OnEnable()
{
    PhysicsWorld::Get().AddCollider(*this);
}

void Collider::OnDisable()
{
    // Find rather than Get, so that teardown never installs a new world.
    if (PhysicsWorld* world = PhysicsWorld::Find())
        world->RemoveCollider(*this);
}

void Collider::OnDestroy()
{
    if (PhysicsWorld* world = PhysicsWorld::Find())
        world->ForgetCollider(*this);
}

float Collider::Magnitude(float value)
{
    return std::isfinite(value) ? std::fabs(value) : 0.0f;
}

Vector3 Collider::Magnitude(const Vector3& value)
{
    return {Magnitude(value.x), Magnitude(value.y), Magnitude(value.z)};
}
