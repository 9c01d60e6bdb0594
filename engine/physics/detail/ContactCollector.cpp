/*
 * Gathers the points Bullet reports when one object is tested against the world, filtering
 * candidates by their entry before the exact test.
 */
#include "engine/physics/detail/ContactCollector.h"

#include <utility>

namespace PhysicsDetail {

ContactCollector::ContactCollector(const btCollisionObject& self, EntryFilter accept)
    : _self(self), _accept(std::move(accept))
{}

bool ContactCollector::needsCollision(btBroadphaseProxy* proxy) const
{
    const ColliderEntry* entry = EntryOfProxy(proxy);
    return entry != nullptr && proxy->m_clientObject != &_self && _accept(*entry);
}

btScalar ContactCollector::addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int,
                                           int, const btCollisionObjectWrapper* b, int, int)
{
    // Bullet may pass the tested object on either side, so the side is noted for whoever reads the
    // normal. The point is copied, as Bullet's own does not outlive the call.
    const bool selfIsA = a->getCollisionObject() == &_self;
    const ColliderEntry* entry = EntryOfObject(selfIsA ? b->getCollisionObject() : a->getCollisionObject());
    if (entry != nullptr)
        found.push_back({entry, point, selfIsA});
    return 0;
}

} // namespace PhysicsDetail
