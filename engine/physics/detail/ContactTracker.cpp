/*
 * Finds which colliders touch after a step and turns the difference from the step before into
 * enter, stay and exit events. Update runs a contact test for each trigger and each collider of a
 * dynamic body, gathers the results in maps keyed by ordered id pairs, and lets Compare set them
 * against the maps kept from last time. The new maps then replace the old ones, so Update should
 * run once per step.
 */
#include "engine/physics/detail/ContactTracker.h"

#include "engine/physics/detail/BodyEntry.h"
#include "engine/physics/detail/CollisionRules.h"
#include "engine/physics/detail/ContactCollector.h"
#include "engine/physics/detail/PhysicsMath.h"
#include "engine/physics/detail/PhysicsRegistry.h"
#include "engine/physics/detail/PhysicsTuning.h"

#include <utility>

namespace PhysicsDetail {
namespace {
Vector3 VelocityOf(const ColliderEntry& entry)
{
    return entry.body ? entry.body->stepVelocity : Vector3::zero();
}
} // namespace

ContactTracker::ContactTracker(btCollisionWorld& queries, const PhysicsRegistry& registry,
                               const CollisionRules& rules)
    : _queries(queries), _registry(registry), _rules(rules)
{}

std::vector<TouchEvent> ContactTracker::Update()
{
    Touches triggers;
    Touches collisions;
    for (const auto& entry : _registry.colliders()) {
        if (!entry->inQueryWorld)
            continue;
        // A trigger is searched for overlaps only. Colliders without a dynamic body start no
        // search, but a dynamic one's search still finds them.
        if (entry->trigger)
            FindTriggerTouches(*entry, triggers);
        else if (entry->body != nullptr && !entry->body->kinematic)
            FindCollisionTouches(*entry, collisions);
    }
    std::vector<TouchEvent> events;
    Compare(_collisions, collisions, false, events);
    Compare(_triggers, triggers, true, events);
    return events;
}

// Removing the remembered pairs also means that a collider switched on again while still touching
// is reported as an enter, not a stay.
void ContactTracker::Forget(int colliderId)
{
    for (Touches* touches : {&_triggers, &_collisions})
        std::erase_if(*touches, [&](const auto& item) {
            return item.first.first == colliderId || item.first.second == colliderId;
        });
}

void ContactTracker::FindTriggerTouches(const ColliderEntry& self, Touches& found) const
{
    // A large box volume (an island's) holds many colliders whole; their bounds inside its box
    // settle the touch without the exact test.
    const btCollisionObject& object = *self.queryObject;
    const btBroadphaseProxy* bounds = object.getBroadphaseHandle();
    // Only an unrotated box fills its bounds. A rotated one has bounds reaching past its faces, so
    // lying within them would prove nothing.
    const bool axisAlignedBox = bounds != nullptr && object.getCollisionShape() != nullptr &&
                                object.getCollisionShape()->getShapeType() == BOX_SHAPE_PROXYTYPE &&
                                object.getWorldTransform().getBasis() == btMatrix3x3::getIdentity();
    const auto holds = [&](const ColliderEntry& other) {
        const btBroadphaseProxy* inner = other.queryObject->getBroadphaseHandle();
        return axisAlignedBox && inner != nullptr && bounds->m_aabbMin.x() <= inner->m_aabbMin.x() &&
               bounds->m_aabbMin.y() <= inner->m_aabbMin.y() &&
               bounds->m_aabbMin.z() <= inner->m_aabbMin.z() &&
               inner->m_aabbMax.x() <= bounds->m_aabbMax.x() &&
               inner->m_aabbMax.y() <= bounds->m_aabbMax.y() && inner->m_aabbMax.z() <= bounds->m_aabbMax.z();
    };
    // The filter does part of the work: a collider held whole is recorded at once and refused,
    // which spares Bullet the exact test. At least one side must have a body.
    ContactCollector collector(*self.queryObject, [&](const ColliderEntry& other) {
        if (!(self.body != nullptr || other.body != nullptr) || !_rules.Interacts(self, other))
            return false;
        if (!holds(other))
            return true;
        TouchOf(found, self, other);
        return false;
    });
    _queries.contactTest(self.queryObject.get(), collector);
    // A positive distance means a gap, which is no overlap. Two triggers may find each other in
    // turn; the shared key makes that one touch.
    for (const auto& hit : collector.found)
        if (hit.point.getDistance() <= 0)
            TouchOf(found, self, *hit.entry);
}

void ContactTracker::FindCollisionTouches(const ColliderEntry& self, Touches& found) const
{
    ContactCollector collector(*self.queryObject, [&](const ColliderEntry& other) {
        return !other.trigger && _rules.Interacts(self, other);
    });
    // Without this threshold Bullet would leave out points of surfaces that are close but not yet
    // touching.
    collector.m_closestDistanceThreshold = kContactOffset;
    _queries.contactTest(self.queryObject.get(), collector);
    for (const auto& hit : collector.found) {
        if (hit.point.getDistance() > kContactOffset)
            continue;
        Touch& touch = TouchOf(found, self, *hit.entry);
        // Two dynamic bodies find the same pair from both sides. Only the first searcher's points
        // are kept, or each contact would be listed twice; 0 means no one has sampled yet.
        if (touch.sampledBy != 0 && touch.sampledBy != self.id)
            continue;
        touch.sampledBy = self.id;
        const btManifoldPoint& p = hit.point;
        // Bullet's normal points from body B to body A.
        const bool lowIsA = (self.id < hit.entry->id) == hit.selfIsA;
        // The stored normal points from the higher id to the lower. With self 3 and other 8, self
        // being A, the normal is kept; with self 3 as B it is negated.
        const btVector3 normal = lowIsA ? p.m_normalWorldOnB : -p.m_normalWorldOnB;
        // The contact point is the middle between the two surface points.
        touch.samples.push_back({FromBt((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f),
                                 FromBt(normal), p.getDistance()});
        const ColliderEntry& low = self.id < hit.entry->id ? self : *hit.entry;
        const ColliderEntry& high = self.id < hit.entry->id ? *hit.entry : self;
        touch.relativeVelocity = VelocityOf(high) - VelocityOf(low);
    }
}

// Finds or creates the touch of a pair under its ordered key: ids 8 and 3 give {3, 8} whichever
// comes first. The colliders are filled in only on creation.
Touch& ContactTracker::TouchOf(Touches& touches, const ColliderEntry& a, const ColliderEntry& b)
{
    const ColliderEntry& low = a.id < b.id ? a : b;
    const ColliderEntry& high = a.id < b.id ? b : a;
    Touch& touch = touches[{low.id, high.id}];
    if (!touch.low) {
        touch.low = low.collider;
        touch.high = high.collider;
    }
    return touch;
}

void ContactTracker::Compare(Touches& before, Touches& now, bool trigger, std::vector<TouchEvent>& events)
{
    using Phase = TouchEvent::Phase;
    // Enters and stays come first, in key order, then the exits, also in key order.
    for (auto& [key, touch] : now)
        events.push_back({before.count(key) ? Phase::Stay : Phase::Enter, trigger, key, touch});
    for (auto& [key, touch] : before) {
        if (now.count(key))
            continue;
        TouchEvent exit{Phase::Exit, trigger, key, touch};
        // The points are from the step before and no longer hold; the relative velocity of that
        // step is kept.
        exit.touch.samples.clear();
        events.push_back(std::move(exit));
    }
    // Must come last, since the exits are read from the old map. The events hold copies of the
    // touches, so the move does not affect them.
    before = std::move(now);
}

} // namespace PhysicsDetail
