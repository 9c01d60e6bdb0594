/*
 * Answers casts, overlaps and closest-point questions against the query world, which holds
 * triggers as well as solid colliders. Each public method rejects non-finite input, has WorldSync
 * bring the world up to date, and only then reads Bullet. Casts and overlaps pass candidates
 * through the filter made by Accept, and the collectors gather the hits that are turned into
 * engine types here. Casts also use a small overlap probe at their start to tell which colliders
 * they begin inside.
 */
#include "engine/physics/detail/WorldQueries.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletWorlds.h"
#include "engine/physics/detail/CastCollector.h"
#include "engine/physics/detail/ContactCollector.h"
#include "engine/physics/detail/PhysicsMath.h"
#include "engine/physics/detail/PhysicsRegistry.h"
#include "engine/physics/detail/WorldSync.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

namespace PhysicsDetail {
namespace {
// A cast starts inside a collider when its origin lies deeper than this below the surface; a cast
// that starts on the surface still hits it.
constexpr float kInsideDepth = 5e-4f;
// Radius of the sphere that stands in for a ray's origin, since a contact test needs a shape with
// some size.
constexpr float kPointProbeRadius = 1e-3f;
// Smallest half extent or radius of an overlap shape, so that a query of zero size still has a
// volume to test.
constexpr float kMinProbeExtent = 1e-5f;
} // namespace

WorldQueries::WorldQueries(BulletWorlds& worlds, const PhysicsRegistry& registry, WorldSync& sync)
    : _worlds(worlds), _registry(registry), _sync(sync)
{}

std::vector<RaycastHit> WorldQueries::Cast(const Vector3& origin, const Vector3& direction, float radius,
                                           float maxDistance, PhysicsWorld::QueryFilter filter,
                                           bool closestOnly)
{
    const Vector3 unit = direction.normalized();
    // The negated comparisons also turn away NaN. An infinite maxDistance passes, because ReachOf
    // cuts it to a finite length.
    if (!IsFinite(origin) || !IsFinite(unit) || unit == Vector3::zero() || !(maxDistance > 0.0f) ||
        !(radius >= 0.0f) || !std::isfinite(radius))
        return {};
    _sync.SyncForQueries();
    if (_worlds.queries.getNumCollisionObjects() == 0)
        return {};
    // Needs the sync above, as it measures the query world's current bounds.
    const float length = ReachOf(origin, maxDistance, radius);
    const btVector3 from = ToBt(origin);
    const btVector3 to = ToBt(origin + unit * length);

    // Whether the cast starts inside (a ray) or overlapping (a sphere) a collider, asked once per collider.
    btSphereShape probeShape(radius > 0.0f ? radius : kPointProbeRadius);
    btCollisionObject probe;
    probe.setCollisionShape(&probeShape);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), from));
    // The probe's own radius is added for a ray so that the depth counts from its origin. An
    // origin 0.0004 below the surface gives a contact distance of -0.0014, which is not below
    // -0.0015, so the ray still starts outside; at 0.0006 it gives -0.0016 and starts inside.
    const float depth = radius > 0.0f ? kInsideDepth : kPointProbeRadius + kInsideDepth;
    std::unordered_map<const ColliderEntry*, bool> inside;
    // A start outside the collider's bounds cannot be inside it: the exact test only near it.
    const btVector3 reach(radius + depth, radius + depth, radius + depth);
    const btVector3 probeMin = from - reach;
    const btVector3 probeMax = from + reach;
    // A ray never counts as starting inside a non-convex collider; a sphere may, if it cuts the
    // surface. The answer is remembered because a collider made of many triangles can come up many
    // times in one cast.
    const EntryFilter startsInside = [&](const ColliderEntry& entry) {
        if (radius <= 0.0f && !entry.shape->isConvex())
            return false;
        const btBroadphaseProxy* bounds = entry.queryObject->getBroadphaseHandle();
        if (bounds != nullptr &&
            !TestAabbAgainstAabb2(probeMin, probeMax, bounds->m_aabbMin, bounds->m_aabbMax))
            return false;
        const auto known = inside.find(&entry);
        if (known != inside.end())
            return known->second;
        return inside[&entry] = Overlaps(probe, entry, depth);
    };

    std::vector<CastHit> hits;
    if (radius > 0.0f) {
        CastCollector<btCollisionWorld::ConvexResultCallback> collector(Accept(filter), startsInside, from,
                                                                        to, closestOnly);
        _worlds.queries.convexSweepTest(&probeShape, btTransform(btQuaternion::getIdentity(), from),
                                        btTransform(btQuaternion::getIdentity(), to), collector);
        hits = collector.hits();
    } else {
        CastCollector<btCollisionWorld::RayResultCallback> collector(Accept(filter), startsInside, from, to,
                                                                     closestOnly);
        _worlds.queries.rayTest(from, to, collector);
        hits = collector.hits();
    }

    std::vector<RaycastHit> out;
    for (const CastHit& hit : hits) {
        Collider& collider = *hit.entry->collider;
        RaycastHit result;
        result.point = FromBt(hit.point);
        result.normal = FromBt(hit.normal).normalized();
        // Fractions run along the shortened cast, not along maxDistance: 0.25 of a length of 40 is
        // a distance of 10.
        result.distance = hit.fraction * length;
        result.collider = &collider;
        result.rigidbody = collider.attachedRigidbody();
        result.transform = result.rigidbody ? &result.rigidbody->transform() : &collider.transform();
        out.push_back(result);
    }
    return out;
}

std::vector<Collider*> WorldQueries::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                                const Quaternion& orientation,
                                                PhysicsWorld::QueryFilter filter)
{
    if (!IsFinite(center) || !IsFinite(halfExtents) || !IsFinite(orientation))
        return {};
    // Negative half extents count by their size, and zero is raised to the minimum.
    const auto extent = [](float h) { return std::max(std::fabs(h), kMinProbeExtent); };
    const btVector3 half(extent(halfExtents.x), extent(halfExtents.y), extent(halfExtents.z));
    btBoxShape box(half);
    // Bullet keeps a box's margin within its half extents, so a margin thicker than the box would
    // turn its core inside out. With a thinnest half extent of 0.02 the margin is at most 0.005.
    box.setMargin(std::min(box.getMargin(), 0.25f * half[half.minAxis()]));
    return Overlap(box, btTransform(ToBt(orientation.normalized()), ToBt(center)), filter);
}

std::vector<Collider*> WorldQueries::OverlapSphere(const Vector3& center, float radius,
                                                   PhysicsWorld::QueryFilter filter)
{
    if (!IsFinite(center) || !(radius >= 0.0f) || !std::isfinite(radius))
        return {};
    btSphereShape sphere(std::max(radius, kMinProbeExtent));
    return Overlap(sphere, btTransform(btQuaternion::getIdentity(), ToBt(center)), filter);
}

// Gives the position back unchanged when there is no answer: input that is not finite, a collider
// that is not registered, has no Bullet shape or is not convex, or a point already inside or on
// the surface.
Vector3 WorldQueries::ClosestPoint(const Collider& collider, const Vector3& position)
{
    if (!IsFinite(position))
        return position;
    _sync.SyncForQueries();
    const ColliderEntry* entry = _registry.Find(collider);
    if (entry == nullptr)
        return position;
    const btCollisionShape* shape = entry->shape->shape();
    if (shape == nullptr || !entry->shape->isConvex())
        return position;
    btGjkEpaSolver2::sResults result;
    const btScalar distance = btGjkEpaSolver2::SignedDistance(
        ToBt(position), 0, static_cast<const btConvexShape*>(shape), entry->pose, result);
    if (distance <= 0)
        return position;
    const btVector3 p = ToBt(position);
    const btVector3& a = result.witnesses[0];
    const btVector3& b = result.witnesses[1];
    // With a margin of zero one witness is the query point itself and the other lies on the
    // collider, so the one farther from the point is the answer, whichever order they come in.
    return FromBt(a.distance2(p) > b.distance2(p) ? a : b);
}

EntryFilter WorldQueries::Accept(PhysicsWorld::QueryFilter filter)
{
    // The filter is captured by value, so the returned function may outlive the argument. Layer 3
    // passes a mask of 8, since 8 >> 3 leaves bit 0 set. Layers outside 0 to 31 never pass, which
    // also keeps the shift defined.
    return [filter](const ColliderEntry& entry) {
        const bool onLayer = entry.layer >= 0 && entry.layer < 32 &&
                             (static_cast<std::uint32_t>(filter.layerMask) >> entry.layer & 1u) != 0;
        return onLayer && (filter.hitTriggers || !entry.trigger);
    };
}

bool WorldQueries::Overlaps(btCollisionObject& probe, const ColliderEntry& entry, float depth)
{
    // The pair test already names the one collider, so the filter lets everything through.
    ContactCollector collector(probe, [](const ColliderEntry&) { return true; });
    _worlds.queries.contactPairTest(&probe, entry.queryObject.get(), collector);
    return std::any_of(collector.found.begin(), collector.found.end(),
                       [&](const auto& found) { return found.point.getDistance() < -depth; });
}

std::vector<Collider*> WorldQueries::Overlap(btCollisionShape& shape, const btTransform& pose,
                                             PhysicsWorld::QueryFilter filter)
{
    _sync.SyncForQueries();
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(pose);
    ContactCollector collector(probe, Accept(filter));
    _worlds.queries.contactTest(&probe, collector);
    std::vector<Collider*> found;
    for (const auto& hit : collector.found) {
        Collider* collider = hit.entry->collider;
        // Contacts can be reported across a small gap, so those with a positive distance are
        // dropped. A compound or mesh may give several contacts, but its collider is listed once.
        if (hit.point.getDistance() <= 0 && std::find(found.begin(), found.end(), collider) == found.end())
            found.push_back(collider);
    }
    return found;
}

float WorldQueries::ReachOf(const Vector3& origin, float maxDistance, float radius) const
{
    // An unlimited cast only needs to pass everything there is; a finite end keeps Bullet's precision.
    btVector3 min;
    btVector3 max;
    _worlds.queryBroadphase.getBroadphaseAabb(min, max);
    const btVector3 center = (min + max) * 0.5f;
    // Distance to the centre of the bounds plus their half diagonal reaches past the farthest
    // corner in any direction. With bounds from (-3, -4, 0) to (3, 4, 0), an origin 10 from the
    // centre and a radius of 0.5, that is 10 + 5 + 0.5 + 1 = 16.5; a maxDistance of 4 stays 4.
    const float reach = (ToBt(origin) - center).length() + (max - center).length() + radius + 1.0f;
    return std::min(maxDistance, reach);
}

} // namespace PhysicsDetail
