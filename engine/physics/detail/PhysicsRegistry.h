#pragma once

#include "engine/physics/detail/BodyEntry.h"
#include "engine/physics/detail/ColliderEntry.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class btCollisionObjectWrapper;
class btCollisionShape;
class Collider;
class Rigidbody;

namespace PhysicsDetail {

// The enabled colliders and rigid bodies with their entries, in the order they were enabled, so that
// stepping and reporting never depend on addresses. Bookkeeping only: putting entries into the
// Bullet worlds and taking them out is the sync's job.
class PhysicsRegistry
{
public:
    const std::vector<std::unique_ptr<ColliderEntry>>& colliders() const { return _colliders; }
    const std::vector<std::unique_ptr<BodyEntry>>& bodies() const { return _bodies; }

    // Null when not registered.
    ColliderEntry* Find(const Collider& collider) const;
    BodyEntry* Find(const Rigidbody& rigidbody) const;
    // Whether `collider` is still registered under `id`, that is, not switched off since.
    bool IsCurrent(const Collider* collider, int id) const;
    // The collider behind a Bullet shape; null for a shape that is no collider's.
    const ColliderEntry* EntryOfShape(const btCollisionShape* shape) const;
    // Contacts come from the innermost shape (a compound's child, a mesh's triangle); the collider
    // is the first shape up the chain that carries an id.
    const ColliderEntry* EntryOfWrapper(const btCollisionObjectWrapper* wrapper) const;

    // Grows whenever a collider or a body comes or goes.
    std::uint64_t version() const { return _version; }

    // Null when the collider is registered already.
    ColliderEntry* Add(Collider& collider);
    void Remove(ColliderEntry& entry);
    // Null when the rigid body is registered already. The Bullet body starts awake, undamped, with
    // gravity of its own.
    BodyEntry* Add(Rigidbody& rigidbody, float mass);
    // Its colliders stay registered, without a body.
    void Remove(BodyEntry& body);

private:
    // The bodies are declared after the colliders, so they go first: their compounds hold the
    // colliders' shapes.
    std::vector<std::unique_ptr<ColliderEntry>> _colliders;
    std::unordered_map<const Collider*, ColliderEntry*> _colliderIndex;
    std::unordered_map<int, ColliderEntry*> _colliderIds;
    std::vector<std::unique_ptr<BodyEntry>> _bodies;
    std::unordered_map<const Rigidbody*, BodyEntry*> _bodyIndex;
    int _nextColliderId = 1;
    std::uint64_t _version = 0;
};

} // namespace PhysicsDetail
