/*
 * Carries the state of the engine's colliders and rigid bodies over into Bullet's query and
 * dynamics worlds. A sync first goes through the colliders, which refresh their shapes and poses
 * and gather under their bodies, then through the bodies, which build compounds from what was
 * gathered. Change counters and cached values let unchanged objects skip the costly steps.
 * Whatever appears, moves or leaves in the dynamics world wakes the bodies around it, since Bullet
 * would otherwise let them sleep on a support that is gone.
 */
#include "engine/physics/detail/WorldSync.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BodyEntry.h"
#include "engine/physics/detail/BulletWorlds.h"
#include "engine/physics/detail/ColliderEntry.h"
#include "engine/physics/detail/CollisionRules.h"
#include "engine/physics/detail/PhysicsMath.h"
#include "engine/physics/detail/PhysicsRegistry.h"
#include "engine/physics/detail/PhysicsTuning.h"

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

#include <algorithm>
#include <cmath>

namespace PhysicsDetail {
namespace {
// A collider's pose in its body is worked out through world poses, which carry rounding of about
// a micrometre a hundred metres out: closer than a tenth of a millimetre (and a ten-thousandth
// of a radian) is the same place, or every body far from the origin would be rebuilt each step.
constexpr float kSamePlaceSquared = 1e-8f;

bool Near(const btTransform& a, const btTransform& b)
{
    return (a.getOrigin() - b.getOrigin()).length2() < kSamePlaceSquared &&
           (a.getRotation() - b.getRotation()).length2() < kSamePlaceSquared;
}

// Exact on purpose: this detects that a value was written, and a tolerance would swallow slow
// movement. NaN equals nothing, so it always reads as changed.
bool SameExactly(const Vector3& a, const Vector3& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

bool SameExactly(const Quaternion& a, const Quaternion& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}
} // namespace

WorldSync::WorldSync(BulletWorlds& worlds, PhysicsRegistry& registry, CollisionRules& rules,
                     const Vector3& gravity)
    : _worlds(worlds), _registry(registry), _rules(rules), _gravity(gravity)
{}

// A snapshot of the counters that tell whether anything a sync reads may have changed.
WorldSync::Seen WorldSync::Now() const
{
    return {Transform::changeCount(), ShapeEdits::count(), GameObject::layerChangeCount(),
            Engine::Current().componentsVersion(), _registry.version()};
}

// Several queries in a row with no change between them pay for one sync and then just for this
// comparison.
void WorldSync::SyncForQueries()
{
    if (Now() != _synced)
        Sync();
}

void WorldSync::Sync()
{
    // With no transform changed anywhere since the last sync, no world value needs reading.
    const bool anyMoved = Transform::changeCount() != _synced.transforms;
    for (auto& body : _registry.bodies())
        body->gathered.clear();
    // Before the bodies, because SyncBody reads the lists, poses and shapes that this pass leaves
    // behind.
    for (auto& entry : _registry.colliders())
        SyncCollider(*entry, anyMoved);
    for (auto& body : _registry.bodies())
        SyncBody(*body, anyMoved);
    // Taken after both passes, so that counts which rise during the sync do not trigger another.
    _synced = Now();
    // Held until now because a body's compound may point at a replaced shape until SyncBody
    // rebuilds it.
    _retiredShapes.clear();
    if (_rules.TakeChanged())
        DropCachedPairs();
}

// Brings one collider up to date in order: scale and shape, owning body and layer, pose, query
// object, static object, and last its place in a body's compound. A solid collider without a
// registered body becomes a static object; a trigger lives in the query world alone.
void WorldSync::SyncCollider(ColliderEntry& entry, bool anyMoved)
{
    Collider& collider = *entry.collider;
    const Transform& transform = collider.transform();
    const Vector3 center = collider.localCenter();
    // The world values are walked up the hierarchy again only after a transform there changed.
    const bool reread = !entry.read || !SameExactly(center, entry.localCenter) ||
                        (anyMoved && transform.hierarchyChangedAt() > entry.readAt);
    if (reread)
        entry.lossyScale = transform.lossyScale();
    bool shapeChanged = false;
    // After this entry.shape is set, but the Bullet shape inside it may still be null; such a
    // collider stays out of both worlds.
    if (!entry.shape || !entry.shape->Matches(collider, entry.lossyScale)) {
        if (entry.shape)
            _retiredShapes.push_back(std::move(entry.shape));
        entry.shape = ColliderShape::Build(collider, entry.id);
        shapeChanged = true;
    }
    const std::uint64_t components = Engine::Current().componentsVersion();
    const std::uint64_t hierarchy = Transform::hierarchyVersion();
    // The search for the owning rigid body is repeated only after a component or the hierarchy
    // changed.
    if (entry.rigidbodyForComponents != components || entry.rigidbodyForHierarchy != hierarchy) {
        entry.rigidbody = collider.attachedRigidbody();
        entry.rigidbodyForComponents = components;
        entry.rigidbodyForHierarchy = hierarchy;
    }
    // Looked up on each sync, since the rigid body may have been registered or removed meanwhile.
    // If it is not registered, the collider is treated as static.
    entry.body = entry.rigidbody ? _registry.Find(*entry.rigidbody) : nullptr;
    entry.trigger = collider.isTrigger;
    const int layer = collider.gameObject().layer();
    if (layer != entry.layer) {
        // Pairs cached under the old layer no longer hold; Sync drops them at its end.
        entry.layer = layer;
        _rules.MarkChanged();
    }

    btTransform pose = entry.pose;
    if (reread) {
        const Vector3 position = transform.TransformPoint(center);
        const Quaternion rotation = transform.rotation();
        // A pose that is not finite is ignored and the last sound one stays. It counts as read all
        // the same, so the next try waits for another change.
        if (IsFinite(position) && IsFinite(rotation))
            pose = btTransform(ToBt(rotation), ToBt(position));
        entry.read = true;
        entry.readAt = Transform::changeCount();
        entry.localCenter = center;
    }
    const bool moved = !(pose == entry.pose);
    entry.pose = pose;
    btCollisionShape* shape = entry.shape->shape();
    // Taken out here and added again just below with the new shape, so that Bullet computes its
    // bounds and pairs afresh.
    if (shapeChanged)
        RemoveFromQueries(entry);
    if (shape != nullptr && !entry.inQueryWorld) {
        entry.queryObject->setCollisionShape(shape);
        entry.queryObject->setUserPointer(&entry);
        entry.queryObject->setWorldTransform(pose);
        _worlds.queries.addCollisionObject(entry.queryObject.get());
        entry.inQueryWorld = true;
    } else if (entry.inQueryWorld && moved) {
        entry.queryObject->setWorldTransform(pose);
        // Setting the transform does not move the bounds in the broadphase; without this, queries
        // would look in the old place.
        _worlds.queries.updateSingleAabb(entry.queryObject.get());
    }

    const bool wantsStatic = shape != nullptr && !entry.trigger && entry.body == nullptr;
    if (!wantsStatic || shapeChanged)
        RemoveStatic(entry);
    if (wantsStatic && !entry.staticObject) {
        entry.staticObject = std::make_unique<btCollisionObject>();
        entry.staticObject->setCollisionShape(shape);
        entry.staticObject->setUserIndex(kStaticObject);
        entry.staticObject->setUserPointer(&entry);
        entry.staticObject->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                                              btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
        entry.staticObject->setWorldTransform(pose);
        _worlds.dynamics.addCollisionObject(entry.staticObject.get(), btBroadphaseProxy::StaticFilter,
                                            btBroadphaseProxy::AllFilter);
        WakeAround(*entry.staticObject);
    } else if (wantsStatic && moved) {
        // Woken twice: first the bodies resting at the old place, then, with the bounds updated,
        // those at the new one.
        WakeAround(*entry.staticObject);
        entry.staticObject->setWorldTransform(pose);
        _worlds.dynamics.updateSingleAabb(entry.staticObject.get());
        WakeAround(*entry.staticObject);
    }

    // A body whose colliders moved, changed or came and went builds its compound's links anew.
    BodyEntry* solidIn = shape != nullptr && !entry.trigger ? entry.body : nullptr;
    // Both sides are told: a collider that goes from one body to another marks the two, and one
    // that becomes a trigger marks the body it leaves.
    if (solidIn != entry.gatheredBy || (solidIn != nullptr && (moved || shapeChanged))) {
        if (entry.gatheredBy != nullptr)
            entry.gatheredBy->collidersChanged = true;
        if (solidIn != nullptr)
            solidIn->collidersChanged = true;
    }
    entry.gatheredBy = solidIn;
    // Gathered in registry order, which keeps the order of links steady from sync to sync;
    // SyncBody compares them position by position.
    if (solidIn != nullptr)
        solidIn->gathered.push_back(&entry);
}

// Works out which change the body needs, from cheap to costly: nothing, new mass properties, or a
// full rebuild. Axis locks and gravity are set each time, and the body is placed last because a
// rebuild asks for a new placement.
void WorldSync::SyncBody(BodyEntry& body, bool anyMoved)
{
    Rigidbody& rigidbody = *body.rigidbody;
    const Transform& transform = rigidbody.transform();
    const bool reread = !body.read || (anyMoved && transform.hierarchyChangedAt() > body.readAt);
    if (reread) {
        body.position = transform.position();
        body.rotation = transform.rotation();
        body.read = true;
        body.readAt = Transform::changeCount();
    }
    const Vector3 position = body.position;
    const Quaternion rotation = body.rotation;
    if (!IsFinite(position) || !IsFinite(rotation)) {
        // Out of the world until its pose is sound again; rebuilt then.
        RemoveFromDynamics(body);
        return;
    }

    bool sameChildren = true;
    std::vector<ChildLink> links;
    // When nothing here changed, the links are not built and the ones stored in the body stand.
    const bool relink = reread || body.collidersChanged || !body.inWorld;
    if (relink) {
        body.collidersChanged = false;
        const btTransform toLocal = btTransform(ToBt(rotation), ToBt(position)).inverse();
        links.reserve(body.gathered.size());
        Vector3 weighted;
        float volume = 0.0f;
        for (const ColliderEntry* entry : body.gathered) {
            const ChildLink link{entry->id, entry->shape->shape(), toLocal * entry->pose,
                                 entry->shape->volume()};
            weighted += FromBt(link.local.getOrigin()) * link.volume;
            volume += link.volume;
            links.push_back(link);
        }
        // The mean of the collider positions weighted by volume: volumes of 1 at x = 0 and 3 at x
        // = 4 give 12 / 4 = 3. Without volume it is the body's origin.
        rigidbody._automaticCenterOfMass = volume > 0.0f ? weighted / volume : Vector3::zero();
        // A different number of links counts as a difference too. Comparing shapes by address
        // works because a replaced shape is still alive in _retiredShapes, so its successor cannot
        // have the same address.
        sameChildren = std::equal(links.begin(), links.end(), body.children.begin(), body.children.end(),
                                  [](const ChildLink& a, const ChildLink& b) {
                                      return a.colliderId == b.colliderId && a.shape == b.shape &&
                                             Near(a.local, b.local);
                                  });
    }
    const Vector3 centerOfMass = rigidbody.centerOfMass();
    const bool sameFrame = (centerOfMass - body.centerOfMass).sqrMagnitude() < kSamePlaceSquared;
    if (!body.inWorld || !sameChildren || !sameFrame || rigidbody.isKinematic != body.kinematic ||
        rigidbody.detectCollisions != body.detectCollisions) {
        // Handed over by value, so RebuildBody can overwrite body.children even when the links
        // came from there.
        RebuildBody(body, relink ? std::move(links) : body.children, centerOfMass);
    } else if (rigidbody.safeMass() != body.mass) {
        ApplyMassProperties(body);
    }
    btRigidBody& bullet = *body.body;
    const RigidbodyConstraints frozen = rigidbody.constraints;
    // Bullet scales motion on each axis by this factor: 0 locks it, 1 leaves it free.
    const auto free = [&](RigidbodyConstraints flag) { return HasConstraint(frozen, flag) ? 0.0f : 1.0f; };
    bullet.setLinearFactor(btVector3(free(RigidbodyConstraints::FreezePositionX),
                                     free(RigidbodyConstraints::FreezePositionY),
                                     free(RigidbodyConstraints::FreezePositionZ)));
    bullet.setAngularFactor(btVector3(free(RigidbodyConstraints::FreezeRotationX),
                                      free(RigidbodyConstraints::FreezeRotationY),
                                      free(RigidbodyConstraints::FreezeRotationZ)));
    bullet.setGravity(rigidbody.useGravity ? ToBt(_gravity) : btVector3(0, 0, 0));

    // Skipped when the transform still holds what was last synced. Placing wakes the body, so
    // doing it each time would keep it from ever falling asleep.
    if (!body.placed || !SameExactly(position, body.syncedPosition) ||
        !SameExactly(rotation, body.syncedRotation))
        PlaceBody(body, position, rotation, false);
}

// Gives the body a new compound and puts it back into the dynamics world. It leaves the world
// first, because bounds and contact pairs kept there belong to the old shape.
void WorldSync::RebuildBody(BodyEntry& body, std::vector<ChildLink> links, const Vector3& centerOfMass)
{
    RemoveFromDynamics(body);
    // Bullet takes a body's origin as its centre of mass, so the children are shifted the other
    // way: with the centre at x = 3, a child at x = 5 sits at x = 2 in the compound. PlaceBody
    // adds the 3 back.
    const btTransform fromCenter(btQuaternion::getIdentity(), ToBt(-centerOfMass));
    auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(links.size()));
    for (const ChildLink& link : links)
        compound->addChildShape(fromCenter * link.local, link.shape);
    // The body must point at the new compound before the next line destroys the old one.
    body.body->setCollisionShape(compound.get());
    body.compound = std::move(compound);
    body.children = std::move(links);
    body.centerOfMass = centerOfMass;

    const Rigidbody& rigidbody = *body.rigidbody;
    body.kinematic = rigidbody.isKinematic;
    body.detectCollisions = rigidbody.detectCollisions;
    btRigidBody& bullet = *body.body;
    int flags = bullet.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    flags = body.kinematic ? flags | btCollisionObject::CF_KINEMATIC_OBJECT
                           : flags & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    bullet.setCollisionFlags(flags);
    // Before addRigidBody, which sorts static bodies from moving ones by flags that setMassProps
    // changes.
    ApplyMassProperties(body);
    if (body.kinematic) {
        // Forced, because the plain setter leaves a body in DISABLE_DEACTIVATION as it is; a body
        // that turns from kinematic to dynamic could then never sleep.
        bullet.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        bullet.forceActivationState(ACTIVE_TAG);
        bullet.activate(true);
    }
    _worlds.dynamics.addRigidBody(&bullet, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    body.inWorld = true;
    // The body's frame sits at the centre of mass, which may have moved.
    body.placed = false;
}

void WorldSync::ApplyMassProperties(BodyEntry& body)
{
    btRigidBody& bullet = *body.body;
    // Recorded for kinematic bodies too, though Bullet gets zero for them, so that SyncBody does
    // not see a changed mass each time.
    body.mass = body.rigidbody->safeMass();
    if (body.kinematic) {
        bullet.setMassProps(0, btVector3(0, 0, 0));
    } else {
        btVector3 inertia(0, 0, 0);
        if (body.compound->getNumChildShapes() > 0)
            body.compound->calculateLocalInertia(body.mass, inertia);
        // A body without solid colliders (or a flat one) still turns.
        for (int axis = 0; axis < 3; ++axis)
            if (!(inertia[axis] > 0) || !std::isfinite(inertia[axis]))
                inertia[axis] = body.mass * 0.1f;
        // An axis whose inertia is zero, negative or not finite has become a tenth of the mass by
        // now: 0.2 for a mass of 2.
        bullet.setMassProps(body.mass, inertia);
    }
    bullet.updateInertiaTensor();
}

// Moves the Bullet body to a pose of its transform, offset to the centre of mass. With `sweep` the
// interpolation transform stays behind, and Bullet derives a kinematic body's velocity from the
// gap; without it the body jumps and gains no velocity from the move.
void WorldSync::PlaceBody(BodyEntry& body, const Vector3& position, const Quaternion& rotation, bool sweep)
{
    btRigidBody& bullet = *body.body;
    const btTransform frame = btTransform(ToBt(rotation), ToBt(position)) *
                              btTransform(btQuaternion::getIdentity(), ToBt(body.centerOfMass));
    bullet.setWorldTransform(frame);
    if (!sweep)
        bullet.setInterpolationWorldTransform(frame);
    bullet.updateInertiaTensor();
    if (!body.kinematic)
        bullet.activate(true);
    if (body.inWorld) {
        WakeAround(bullet);
        _worlds.dynamics.updateSingleAabb(&bullet);
        WakeAround(bullet);
    }
    body.placed = true;
    // Read back from the transform rather than taken from the arguments, because SyncBody compares
    // with what the transform reports.
    body.syncedPosition = body.rigidbody->transform().position();
    body.syncedRotation = body.rigidbody->transform().rotation();
}

void WorldSync::RemoveFromDynamics(BodyEntry& body)
{
    if (!body.inWorld)
        return;
    // Before the removal, while the body still has bounds to look around.
    WakeAround(*body.body);
    _worlds.dynamics.removeRigidBody(body.body.get());
    body.inWorld = false;
}

void WorldSync::RemoveStatic(ColliderEntry& entry)
{
    if (!entry.staticObject)
        return;
    // Wake, remove, then free: waking needs the bounds, and the world holds a bare pointer to the
    // object.
    WakeAround(*entry.staticObject);
    _worlds.dynamics.removeCollisionObject(entry.staticObject.get());
    entry.staticObject.reset();
}

void WorldSync::RemoveFromQueries(ColliderEntry& entry)
{
    if (!entry.inQueryWorld)
        return;
    // The query object itself is kept for the next time the collider is added. Nothing rests on
    // it, so no body needs waking.
    _worlds.queries.removeCollisionObject(entry.queryObject.get());
    entry.inQueryWorld = false;
}

// Empties both worlds but leaves the entries registered. Running it twice does no harm, as each
// removal first checks whether there is something to remove.
void WorldSync::RemoveAll()
{
    for (auto& body : _registry.bodies())
        RemoveFromDynamics(*body);
    for (auto& entry : _registry.colliders()) {
        RemoveStatic(*entry);
        RemoveFromQueries(*entry);
    }
}

void WorldSync::DropCachedPairs()
{
    btOverlappingPairCache* pairs = _worlds.broadphase.getOverlappingPairCache();
    btCollisionObjectArray& objects = _worlds.dynamics.getCollisionObjectArray();
    // Cleaning discards a pair's cached algorithm with its contacts but keeps the pair, so the
    // next step works it out afresh.
    for (int i = 0; i < objects.size(); ++i)
        if (btBroadphaseProxy* proxy = objects[i]->getBroadphaseHandle())
            pairs->cleanProxyFromPairs(proxy, &_worlds.dispatcher);
    // Contacts that held sleeping bodies may be gone.
    for (auto& body : _registry.bodies())
        if (body->inWorld && !body->kinematic)
            body->body->activate(true);
}

void WorldSync::WakeAround(const btCollisionObject& object)
{
    // An object outside the world has no bounds, so nothing is woken. Callers therefore add first
    // and wake after, or wake first and remove after.
    const btBroadphaseProxy* changed = object.getBroadphaseHandle();
    if (changed == nullptr)
        return;
    // The margin also catches bodies that hover just above the object instead of overlapping it.
    const btVector3 slack(kContactOffset, kContactOffset, kContactOffset);
    for (auto& body : _registry.bodies()) {
        const btBroadphaseProxy* proxy = body->body->getBroadphaseHandle();
        if (proxy != nullptr && !body->kinematic && body->body.get() != &object &&
            TestAabbAgainstAabb2(changed->m_aabbMin - slack, changed->m_aabbMax + slack, proxy->m_aabbMin,
                                 proxy->m_aabbMax))
            body->body->activate(true);
    }
}

} // namespace PhysicsDetail
