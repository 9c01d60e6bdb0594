#pragma once

#include "engine/physics/detail/ColliderEntry.h"

#include <btBulletCollisionCommon.h>

#include <vector>

namespace PhysicsDetail {

// Every point at which a contact test of one object meets a collider that the filter takes.
class ContactCollector : public btCollisionWorld::ContactResultCallback
{
public:
    struct Found
    {
        const ColliderEntry* entry;
        btManifoldPoint point;
        // Whether the tested object was body A of the point.
        bool selfIsA;
    };

    ContactCollector(const btCollisionObject& self, EntryFilter accept);

    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override;

    std::vector<Found> found;

private:
    const btCollisionObject& _self;
    EntryFilter _accept;
};

} // namespace PhysicsDetail
