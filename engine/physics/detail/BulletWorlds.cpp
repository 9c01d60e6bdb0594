/*
 * Sets up the simulation's Bullet worlds and filters which objects the dynamics world pairs. The
 * filter is asked about two proxies at a time and reads the live state of the objects behind them.
 */
#include "engine/physics/detail/BulletWorlds.h"

#include "engine/physics/detail/BodyEntry.h"
#include "engine/physics/detail/PhysicsTuning.h"

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

namespace PhysicsDetail {
namespace {
bool IsDynamic(const btBroadphaseProxy* proxy)
{
    return !static_cast<const btCollisionObject*>(proxy->m_clientObject)->isStaticOrKinematicObject();
}

bool MayCollide(const btBroadphaseProxy* proxy)
{
    const auto& object = *static_cast<const btCollisionObject*>(proxy->m_clientObject);
    // The user pointer is a BodyEntry only under this index, so the check must come before the
    // cast.
    if (object.getUserIndex() != kBodyObject)
        return true;
    return static_cast<const BodyEntry*>(object.getUserPointer())->detectCollisions;
}
} // namespace

bool BulletWorlds::PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0,
                                                       btBroadphaseProxy* proxy1) const
{
    // Two static or kinematic objects are never paired, as neither could be pushed.
    return MayCollide(proxy0) && MayCollide(proxy1) && (IsDynamic(proxy0) || IsDynamic(proxy1));
}

BulletWorlds::BulletWorlds()
{
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&pairFilter);
    // Twice Bullet's passes: a ragdoll's chains of joints lying on the ground tremble with fewer.
    dynamics.getSolverInfo().m_numIterations = 20;
}

} // namespace PhysicsDetail
