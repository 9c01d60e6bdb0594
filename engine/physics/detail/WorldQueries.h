#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/detail/ColliderEntry.h"

#include <vector>

class btCollisionObject;
class btCollisionShape;
class btTransform;
class Collider;

namespace PhysicsDetail {

struct BulletWorlds;
class PhysicsRegistry;
class WorldSync;

// Casts, overlaps and closest points over the query world, each after a sync so that it sees this
// frame's moves. Inputs that are not finite find nothing.
class WorldQueries
{
public:
    WorldQueries(BulletWorlds& worlds, const PhysicsRegistry& registry, WorldSync& sync);

    std::vector<RaycastHit> Cast(const Vector3& origin, const Vector3& direction, float radius,
                                 float maxDistance, PhysicsWorld::QueryFilter filter, bool closestOnly);
    std::vector<Collider*> OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                      const Quaternion& orientation, PhysicsWorld::QueryFilter filter);
    std::vector<Collider*> OverlapSphere(const Vector3& center, float radius,
                                         PhysicsWorld::QueryFilter filter);
    Vector3 ClosestPoint(const Collider& collider, const Vector3& position);

private:
    static EntryFilter Accept(PhysicsWorld::QueryFilter filter);
    // Whether `probe` lies deeper than `depth` inside the entry's collider.
    bool Overlaps(btCollisionObject& probe, const ColliderEntry& entry, float depth);
    std::vector<Collider*> Overlap(btCollisionShape& shape, const btTransform& pose,
                                   PhysicsWorld::QueryFilter filter);
    float ReachOf(const Vector3& origin, float maxDistance, float radius) const;

    BulletWorlds& _worlds;
    const PhysicsRegistry& _registry;
    WorldSync& _sync;
};

} // namespace PhysicsDetail
