#pragma once

#include "engine/physics/detail/CastHit.h"
#include "engine/physics/detail/ColliderEntry.h"

#include <btBulletCollisionCommon.h>

#include <type_traits>
#include <utility>
#include <vector>

namespace PhysicsDetail {

// The hits of a cast, for a ray (over Bullet's ray callback) and a swept sphere (over its convex
// callback) alike: the colliders that the filter takes and that the cast does not start inside, with
// the nearest hit of each collider or, with `closestOnly`, only the nearest of all. Asking Bullet for
// no farther hits than the nearest one so far lets it skip the rest once `closestOnly` has a hit.
template <typename BulletCallback>
class CastCollector final : public BulletCallback
{
    static constexpr bool kIsRay = std::is_same_v<BulletCallback, btCollisionWorld::RayResultCallback>;
    using LocalResult =
        std::conditional_t<kIsRay, btCollisionWorld::LocalRayResult, btCollisionWorld::LocalConvexResult>;

public:
    CastCollector(EntryFilter accept, EntryFilter startsInside, const btVector3& from, const btVector3& to,
                  bool closestOnly)
        : _accept(std::move(accept)), _startsInside(std::move(startsInside)), _from(from), _to(to),
          _closestOnly(closestOnly)
    {}

    bool needsCollision(btBroadphaseProxy* proxy) const override
    {
        const ColliderEntry* entry = EntryOfProxy(proxy);
        return entry != nullptr && _accept(*entry);
    }

    btScalar addSingleResult(LocalResult& result, bool normalInWorldSpace) override
    {
        const btCollisionObject* object = HitObject(result);
        const ColliderEntry* entry = EntryOfObject(object);
        if (entry == nullptr || _startsInside(*entry))
            return this->m_closestHitFraction;
        const btVector3 normal = normalInWorldSpace
                                     ? result.m_hitNormalLocal
                                     : object->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        Add({entry, result.m_hitFraction, HitPoint(result), normal});
        if constexpr (kIsRay)
            this->m_collisionObject = object;
        if (_closestOnly)
            this->m_closestHitFraction = result.m_hitFraction;
        return this->m_closestHitFraction;
    }

    const std::vector<CastHit>& hits() const { return _hits; }

private:
    static const btCollisionObject* HitObject(const LocalResult& result)
    {
        if constexpr (kIsRay)
            return result.m_collisionObject;
        else
            return result.m_hitCollisionObject;
    }

    // A ray's hit lies on the ray; a sphere reports the point where it touches.
    btVector3 HitPoint(const LocalResult& result) const
    {
        if constexpr (kIsRay) {
            btVector3 point(0, 0, 0);
            point.setInterpolate3(_from, _to, result.m_hitFraction);
            return point;
        } else {
            return result.m_hitPointLocal;
        }
    }

    void Add(const CastHit& hit)
    {
        if (_closestOnly) {
            if (_hits.empty())
                _hits.push_back(hit);
            else if (hit.fraction < _hits.front().fraction)
                _hits.front() = hit;
            return;
        }
        for (CastHit& known : _hits) {
            if (known.entry == hit.entry) {
                if (hit.fraction < known.fraction)
                    known = hit;
                return;
            }
        }
        _hits.push_back(hit);
    }

    EntryFilter _accept;
    EntryFilter _startsInside;
    btVector3 _from;
    btVector3 _to;
    bool _closestOnly;
    std::vector<CastHit> _hits;
};

} // namespace PhysicsDetail
