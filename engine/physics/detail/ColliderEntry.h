#pragma once

#include "engine/math/Vector3.h"
#include "engine/physics/detail/ColliderShape.h"

#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <functional>
#include <memory>

class Collider;
class Rigidbody;

namespace PhysicsDetail {

struct BodyEntry;

// An enabled collider as the simulation keeps it: its Bullet shape, its object in the query world
// and, while it belongs to no rigid body and is solid, its static object in the dynamics world.
struct ColliderEntry
{
    Collider* collider = nullptr;
    // Unique for the life of the world, so a collider switched off and on again is a new entry.
    int id = 0;
    std::unique_ptr<ColliderShape> shape;
    std::unique_ptr<btCollisionObject> queryObject = std::make_unique<btCollisionObject>();
    bool inQueryWorld = false;
    std::unique_ptr<btCollisionObject> staticObject;
    BodyEntry* body = nullptr;
    // The collider's rigid body, looked up again only when components or the hierarchy changed.
    Rigidbody* rigidbody = nullptr;
    std::uint64_t rigidbodyForComponents = ~std::uint64_t{0};
    std::uint64_t rigidbodyForHierarchy = ~std::uint64_t{0};
    bool trigger = false;
    int layer = 0;
    btTransform pose = btTransform::getIdentity();
    // What the last sync read from the transform and the collider, and the transform stamp it was
    // current at: while no transform above has changed since, the pose is not read again.
    bool read = false;
    std::uint64_t readAt = 0;
    Vector3 lossyScale;
    Vector3 localCenter;
    // The body whose compound took this collider at the last sync.
    BodyEntry* gatheredBy = nullptr;
};

// Which colliders a contact test or a cast takes.
using EntryFilter = std::function<bool(const ColliderEntry&)>;

// The entry behind an object of the query world; null for an object that is not a collider's.
inline const ColliderEntry* EntryOfObject(const btCollisionObject* object)
{
    return static_cast<const ColliderEntry*>(object->getUserPointer());
}

inline const ColliderEntry* EntryOfProxy(const btBroadphaseProxy* proxy)
{
    return EntryOfObject(static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

} // namespace PhysicsDetail
