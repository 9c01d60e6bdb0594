/*
 * Offers the physics settings and queries as static calls that keep no state and forward to the
 * current engine's PhysicsWorld. The overloads funnel into a few forms: ray and line variants end
 * in one Raycast, which is a cast of radius 0, and the sphere checks are built on OverlapSphere.
 * Trigger handling is settled by Filter before a query reaches the world, and single-hit casts are
 * unpacked by First. Since the world is fetched with Get, even reading a setting installs one if
 * there is none.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

namespace {
PhysicsWorld::QueryFilter Filter(int layerMask, QueryTriggerInteraction triggers)
{
    // UseGlobal is looked up at each call, so a changed setting counts from the next query on.
    // Ignore matches neither comparison and gives false.
    const bool hitTriggers = triggers == QueryTriggerInteraction::UseGlobal
                                 ? PhysicsWorld::Get().queriesHitTriggers()
                                 : triggers == QueryTriggerInteraction::Collide;
    return {layerMask, hitTriggers};
}

// Turns a cast's result list into the bool-and-hit form. It takes the front element without
// comparing distances, so the cast must have been asked for the closest hit only.
bool First(std::vector<RaycastHit> hits, RaycastHit& hit)
{
    // A miss overwrites the caller's hit as well, so a result from an earlier query cannot be
    // mistaken for a new one.
    hit = hits.empty() ? RaycastHit{} : hits.front();
    return !hits.empty();
}
} // namespace

Vector3 Physics::gravity()
{
    return PhysicsWorld::Get().gravity();
}

void Physics::SetGravity(const Vector3& gravity)
{
    // The world ignores a gravity with a NaN or infinite component and keeps the previous one.
    PhysicsWorld::Get().SetGravity(gravity);
}

bool Physics::queriesHitTriggers()
{
    return PhysicsWorld::Get().queriesHitTriggers();
}

void Physics::SetQueriesHitTriggers(bool hit)
{
    PhysicsWorld::Get().SetQueriesHitTriggers(hit);
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore)
{
    PhysicsWorld::Get().IgnoreLayerCollision(layer1, layer2, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2)
{
    return PhysicsWorld::Get().GetIgnoreLayerCollision(layer1, layer2);
}

void Physics::IgnoreCollision(const Collider& a, const Collider& b, bool ignore)
{
    PhysicsWorld::Get().IgnoreCollision(a, b, ignore);
}

bool Physics::GetIgnoreCollision(const Collider& a, const Collider& b)
{
    return PhysicsWorld::Get().GetIgnoreCollision(a, b);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers)
{
    RaycastHit hit;
    // Passing a hit selects the overload below, which does the work; the details are then dropped.
    return Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers)
{
    // Radius 0 makes the sweep a ray, and the final true asks for the nearest hit only, as First
    // requires.
    return First(
        PhysicsWorld::Get().Cast(origin, direction, 0.0f, maxDistance, Filter(layerMask, triggers), true),
        hit);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers)
{
    return Raycast(ray.origin(), ray.direction(), hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers)
{
    // The final false keeps a hit for each collider along the way. They come unsorted, so a caller
    // that needs them nearest first must sort by distance.
    return PhysicsWorld::Get().Cast(origin, direction, 0.0f, maxDistance, Filter(layerMask, triggers), false);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers)
{
    return RaycastAll(ray.origin(), ray.direction(), maxDistance, layerMask, triggers);
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, int layerMask,
                       QueryTriggerInteraction triggers)
{
    RaycastHit hit;
    return Linecast(start, end, hit, layerMask, triggers);
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit, int layerMask,
                       QueryTriggerInteraction triggers)
{
    // The difference is passed on without being normalised, and the reach goes in separately. From
    // (0, 0, 0) to (3, 4, 0) the direction is (3, 4, 0) and the distance 5. Equal end points give
    // a zero direction and so no hit.
    return Raycast(start, end - start, hit, Vector3::Distance(start, end), layerMask, triggers);
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, int layerMask, QueryTriggerInteraction triggers)
{
    return First(
        PhysicsWorld::Get().Cast(origin, direction, radius, maxDistance, Filter(layerMask, triggers), true),
        hit);
}

std::vector<RaycastHit> Physics::SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                               float maxDistance, int layerMask,
                                               QueryTriggerInteraction triggers)
{
    return PhysicsWorld::Get().Cast(origin, direction, radius, maxDistance, Filter(layerMask, triggers),
                                    false);
}

std::vector<Collider*> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& orientation, int layerMask,
                                           QueryTriggerInteraction triggers)
{
    return PhysicsWorld::Get().OverlapBox(center, halfExtents, orientation, Filter(layerMask, triggers));
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, int layerMask,
                                              QueryTriggerInteraction triggers)
{
    return PhysicsWorld::Get().OverlapSphere(center, radius, Filter(layerMask, triggers));
}

int Physics::OverlapSphereNonAlloc(const Vector3& center, float radius, std::vector<Collider*>& results,
                                   int layerMask, QueryTriggerInteraction triggers)
{
    // The query fills a vector of its own first; what fits is then copied into the caller's.
    const std::vector<Collider*> found = OverlapSphere(center, radius, layerMask, triggers);
    // Five found with room for three copies three and returns 3, and which two are left out is
    // unspecified. Two found with room for three leaves the last slot with its old pointer, so
    // callers must read only up to the returned count.
    const size_t count = std::min(found.size(), results.size());
    std::copy_n(found.begin(), count, results.begin());
    return static_cast<int>(count);
}

bool Physics::CheckSphere(const Vector3& center, float radius, int layerMask,
                          QueryTriggerInteraction triggers)
{
    // Collects the full list just to test whether it is empty, so it costs as much as
    // OverlapSphere.
    return !OverlapSphere(center, radius, layerMask, triggers).empty();
}
