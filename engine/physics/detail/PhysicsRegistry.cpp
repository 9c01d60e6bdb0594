/*
 * Owns the entries of enabled colliders and rigid bodies in vectors, with hash maps beside them
 * for lookup by component or by id. Add and Remove keep vector and maps in step, so a map never
 * points at a freed entry. A collider's id doubles as the user index of its Bullet shape, which is
 * how a contact is traced back to its entry.
 */
#include "engine/physics/detail/PhysicsRegistry.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/detail/PhysicsTuning.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>

#include <algorithm>

namespace PhysicsDetail {
namespace {
// Bullet's defaults (0.8 m/s, 1 rad/s) would put slowly sliding bodies to sleep.
constexpr float kSleepLinearSpeed = 0.05f;
constexpr float kSleepAngularSpeed = 0.05f;
} // namespace

ColliderEntry* PhysicsRegistry::Find(const Collider& collider) const
{
    const auto it = _colliderIndex.find(&collider);
    return it == _colliderIndex.end() ? nullptr : it->second;
}

BodyEntry* PhysicsRegistry::Find(const Rigidbody& rigidbody) const
{
    const auto it = _bodyIndex.find(&rigidbody);
    return it == _bodyIndex.end() ? nullptr : it->second;
}

// The pointer serves as a key and is not followed. A collider switched off and on again keeps its
// address but gets a new id, so an old id no longer matches.
bool PhysicsRegistry::IsCurrent(const Collider* collider, int id) const
{
    const auto it = _colliderIndex.find(collider);
    return it != _colliderIndex.end() && it->second->id == id;
}

const ColliderEntry* PhysicsRegistry::EntryOfShape(const btCollisionShape* shape) const
{
    const auto it = _colliderIds.find(shape->getUserIndex());
    return it == _colliderIds.end() ? nullptr : it->second;
}

const ColliderEntry* PhysicsRegistry::EntryOfWrapper(const btCollisionObjectWrapper* wrapper) const
{
    // Ids start at 1, so an index of zero or below, such as Bullet's default of -1, means no
    // collider and the walk goes on to the parent.
    for (; wrapper != nullptr; wrapper = wrapper->m_parent)
        if (wrapper->getCollisionShape()->getUserIndex() > 0)
            return EntryOfShape(wrapper->getCollisionShape());
    return nullptr;
}

ColliderEntry* PhysicsRegistry::Add(Collider& collider)
{
    ++_version;
    if (_colliderIndex.count(&collider))
        return nullptr;
    auto entry = std::make_unique<ColliderEntry>();
    entry->collider = &collider;
    entry->id = _nextColliderId++;
    entry->layer = collider.gameObject().layer();
    ColliderEntry* added = entry.get();
    _colliderIndex[&collider] = added;
    _colliderIds[added->id] = added;
    _colliders.push_back(std::move(entry));
    return added;
}

void PhysicsRegistry::Remove(ColliderEntry& entry)
{
    ++_version;
    _colliderIds.erase(entry.id);
    _colliderIndex.erase(entry.collider);
    // Last, because this destroys the entry whose id and collider the maps needed; the reference
    // is dead afterwards.
    std::erase_if(_colliders, [&](const auto& e) { return e.get() == &entry; });
}

BodyEntry* PhysicsRegistry::Add(Rigidbody& rigidbody, float mass)
{
    ++_version;
    if (_bodyIndex.count(&rigidbody))
        return nullptr;
    auto body = std::make_unique<BodyEntry>();
    body->rigidbody = &rigidbody;
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, body->compound.get());
    body->body = std::make_unique<btRigidBody>(info);
    body->body->setUserIndex(kBodyObject);
    body->body->setUserPointer(body.get());
    // Without this flag addRigidBody would overwrite the body's own gravity with the world's.
    body->body->setFlags(BT_DISABLE_WORLD_GRAVITY);
    body->body->setDamping(0, 0);
    body->body->setSleepingThresholds(kSleepLinearSpeed, kSleepAngularSpeed);
    BodyEntry* added = body.get();
    _bodyIndex[&rigidbody] = added;
    _bodies.push_back(std::move(body));
    return added;
}

void PhysicsRegistry::Remove(BodyEntry& body)
{
    ++_version;
    // The collider entries outlive the body, so both links to it are cleared before it is freed.
    for (auto& entry : _colliders) {
        if (entry->body == &body)
            entry->body = nullptr;
        if (entry->gatheredBy == &body)
            entry->gatheredBy = nullptr;
    }
    _bodyIndex.erase(body.rigidbody);
    std::erase_if(_bodies, [&](const auto& b) { return b.get() == &body; });
}

} // namespace PhysicsDetail
