#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <unordered_map>
#include <utility>

namespace {
// Surfaces this close count as touching for collision messages, so that a resting body keeps its
// contact while the solver lets it hover a hair above the ground.
constexpr float kContactOffset = 0.01f;
// A cast starts inside a collider when its origin lies deeper than this below the surface; a cast
// that starts on the surface still hits it.
constexpr float kInsideDepth = 5e-4f;
constexpr float kPointProbeRadius = 1e-3f;
// Below this sliding speed at a contact the static friction holds, above it the dynamic one.
constexpr float kStaticFrictionSpeed = 0.01f;
// Bullet's defaults (0.8 m/s, 1 rad/s) would put slowly sliding bodies to sleep.
constexpr float kSleepLinearSpeed = 0.05f;
constexpr float kSleepAngularSpeed = 0.05f;
constexpr float kMinProbeExtent = 1e-5f;

// User index of the objects in the dynamics world.
constexpr int kBodyObject = 1;
constexpr int kStaticObject = 2;

btVector3 ToBt(const Vector3& v)
{
    return {v.x, v.y, v.z};
}

btQuaternion ToBt(const Quaternion& q)
{
    return {q.x, q.y, q.z, q.w};
}

Vector3 FromBt(const btVector3& v)
{
    return {v.x(), v.y(), v.z()};
}

Quaternion FromBt(const btQuaternion& q)
{
    return {q.x(), q.y(), q.z(), q.w()};
}

bool IsFinite(const Vector3& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool IsFinite(const Quaternion& q)
{
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

// Tolerant comparison for poses derived from two different paths of arithmetic.
bool Near(const btTransform& a, const btTransform& b)
{
    return (a.getOrigin() - b.getOrigin()).length2() < 1e-12f &&
           (a.getRotation() - b.getRotation()).length2() < 1e-12f;
}

bool SameExactly(const Vector3& a, const Vector3& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

bool SameExactly(const Quaternion& a, const Quaternion& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

const PhysicMaterial& MaterialOf(const Collider& collider)
{
    static const PhysicMaterial kDefault;
    return collider.sharedMaterial ? *collider.sharedMaterial : kDefault;
}

float NonNegativeOrZero(float value)
{
    return value > 0.0f ? value : 0.0f;
}

using IgnoreKey = std::pair<std::uint64_t, std::uint64_t>;

IgnoreKey IgnoreKeyOf(const Collider& a, const Collider& b)
{
    return std::minmax(a.GetInstanceID(), b.GetInstanceID());
}

using PairKey = std::pair<int, int>;

struct BodyEntry;

struct ColliderEntry
{
    Collider* collider = nullptr;
    int id = 0;
    std::unique_ptr<ColliderShape> shape;
    std::unique_ptr<btCollisionObject> queryObject = std::make_unique<btCollisionObject>();
    bool inQueryWorld = false;
    std::unique_ptr<btCollisionObject> staticObject;
    BodyEntry* body = nullptr;
    bool trigger = false;
    int layer = 0;
    btTransform pose = btTransform::getIdentity();
};

struct ChildLink
{
    int colliderId = 0;
    btCollisionShape* shape = nullptr;
    // Relative to the rigid body's transform.
    btTransform local;
    float volume = 0.0f;
};

struct BodyEntry
{
    Rigidbody* rigidbody = nullptr;
    std::unique_ptr<btCompoundShape> compound = std::make_unique<btCompoundShape>();
    std::unique_ptr<btRigidBody> body;
    // The solid colliders found for this body by the current sync.
    std::vector<ColliderEntry*> gathered;
    std::vector<ChildLink> children;
    Vector3 centerOfMass;
    bool inWorld = false;
    bool kinematic = false;
    bool detectCollisions = true;
    float mass = 0.0f;
    // The transform pose the body was last placed at or wrote back.
    bool placed = false;
    Vector3 syncedPosition;
    Quaternion syncedRotation;
    // A kinematic MovePosition/MoveRotation in this step, written to the transform afterwards.
    bool kinematicMove = false;
    // How the body moved into the last step, for the relative velocity of contacts.
    Vector3 stepVelocity;
};

struct TouchSample
{
    Vector3 point;
    // Toward the collider with the lower id.
    Vector3 normal;
    float separation = 0.0f;
};

struct Touch
{
    Ref<Collider> low;
    Ref<Collider> high;
    // The collider whose test filled the samples; the pair of two dynamic bodies is found twice.
    int sampledBy = 0;
    std::vector<TouchSample> samples;
    // High's velocity minus low's.
    Vector3 relativeVelocity;
};

enum class Phase
{
    Enter,
    Stay,
    Exit,
};

struct TouchEvent
{
    Phase phase = Phase::Enter;
    bool trigger = false;
    PairKey key;
    Touch touch;
};

// Every collider that a contact test meets, with its deepest point.
class ContactCollector : public btCollisionWorld::ContactResultCallback
{
public:
    using Accept = std::function<bool(const ColliderEntry&)>;
    struct Found
    {
        const ColliderEntry* entry;
        btManifoldPoint point;
        // Whether the tested object was body A of the point.
        bool selfIsA;
    };

    ContactCollector(const btCollisionObject& self, Accept accept) : _self(self), _accept(std::move(accept))
    {}

    bool needsCollision(btBroadphaseProxy* proxy) const override
    {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const auto* entry = static_cast<const ColliderEntry*>(object->getUserPointer());
        return entry != nullptr && object != &_self && _accept(*entry);
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override
    {
        const bool selfIsA = a->getCollisionObject() == &_self;
        const btCollisionObject* other = selfIsA ? b->getCollisionObject() : a->getCollisionObject();
        const auto* entry = static_cast<const ColliderEntry*>(other->getUserPointer());
        if (entry != nullptr)
            found.push_back({entry, point, selfIsA});
        return 0;
    }

    std::vector<Found> found;

private:
    const btCollisionObject& _self;
    Accept _accept;
};

struct CastHit
{
    const ColliderEntry* entry;
    float fraction;
    btVector3 point;
    btVector3 normal;
};

// Keeps the nearest hit of each collider, or only the nearest of all.
class CastRecord
{
public:
    explicit CastRecord(bool closestOnly) : _closestOnly(closestOnly) {}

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

    const std::vector<CastHit>& hits() const { return _hits; }

private:
    bool _closestOnly;
    std::vector<CastHit> _hits;
};

using AcceptEntry = std::function<bool(const ColliderEntry&)>;
using StartsInside = std::function<bool(const ColliderEntry&)>;

const ColliderEntry* EntryOfProxy(const btBroadphaseProxy* proxy)
{
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return static_cast<const ColliderEntry*>(object->getUserPointer());
}

class RayCollector : public btCollisionWorld::RayResultCallback
{
public:
    RayCollector(AcceptEntry accept, StartsInside inside, const btVector3& from, const btVector3& to,
                 bool closestOnly)
        : record(closestOnly), _accept(std::move(accept)), _inside(std::move(inside)), _from(from), _to(to),
          _closestOnly(closestOnly)
    {}

    bool needsCollision(btBroadphaseProxy* proxy) const override
    {
        const ColliderEntry* entry = EntryOfProxy(proxy);
        return entry != nullptr && _accept(*entry);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override
    {
        const auto* entry = static_cast<const ColliderEntry*>(result.m_collisionObject->getUserPointer());
        if (entry == nullptr || _inside(*entry))
            return m_closestHitFraction;
        const btVector3 normal =
            normalInWorldSpace
                ? result.m_hitNormalLocal
                : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        btVector3 point;
        point.setInterpolate3(_from, _to, result.m_hitFraction);
        record.Add({entry, result.m_hitFraction, point, normal});
        m_collisionObject = result.m_collisionObject;
        if (_closestOnly)
            m_closestHitFraction = result.m_hitFraction;
        return m_closestHitFraction;
    }

    CastRecord record;

private:
    AcceptEntry _accept;
    StartsInside _inside;
    btVector3 _from;
    btVector3 _to;
    bool _closestOnly;
};

class SweepCollector : public btCollisionWorld::ConvexResultCallback
{
public:
    SweepCollector(AcceptEntry accept, StartsInside inside, bool closestOnly)
        : record(closestOnly), _accept(std::move(accept)), _inside(std::move(inside)),
          _closestOnly(closestOnly)
    {}

    bool needsCollision(btBroadphaseProxy* proxy) const override
    {
        const ColliderEntry* entry = EntryOfProxy(proxy);
        return entry != nullptr && _accept(*entry);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override
    {
        const auto* entry = static_cast<const ColliderEntry*>(result.m_hitCollisionObject->getUserPointer());
        if (entry == nullptr || _inside(*entry))
            return m_closestHitFraction;
        const btVector3 normal =
            normalInWorldSpace
                ? result.m_hitNormalLocal
                : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        record.Add({entry, result.m_hitFraction, result.m_hitPointLocal, normal});
        if (_closestOnly)
            m_closestHitFraction = result.m_hitFraction;
        return m_closestHitFraction;
    }

    CastRecord record;

private:
    AcceptEntry _accept;
    StartsInside _inside;
    bool _closestOnly;
};
} // namespace

struct PhysicsWorld::State
{
    // Lets Bullet pair only what can collide: a dynamic body with anything that detects collisions.
    struct PairFilter : btOverlapFilterCallback
    {
        bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override
        {
            return MayCollide(*static_cast<const btCollisionObject*>(proxy0->m_clientObject)) &&
                   MayCollide(*static_cast<const btCollisionObject*>(proxy1->m_clientObject)) &&
                   (IsDynamic(proxy0) || IsDynamic(proxy1));
        }
        static bool IsDynamic(const btBroadphaseProxy* proxy)
        {
            return !static_cast<const btCollisionObject*>(proxy->m_clientObject)->isStaticOrKinematicObject();
        }
        static bool MayCollide(const btCollisionObject& object)
        {
            if (object.getUserIndex() != kBodyObject)
                return true;
            return static_cast<const BodyEntry*>(object.getUserPointer())->detectCollisions;
        }
    };

    State();
    ~State();

    void Sync();
    void SyncCollider(ColliderEntry& entry);
    void SyncBody(BodyEntry& body);
    void RebuildBody(BodyEntry& body, std::vector<ChildLink> links, const Vector3& centerOfMass);
    void ApplyMassProperties(BodyEntry& body);
    void PlaceBody(BodyEntry& body, const Vector3& position, const Quaternion& rotation, bool sweep);
    void RemoveFromDynamics(BodyEntry& body);
    void RemoveStatic(ColliderEntry& entry);
    void RemoveFromQueries(ColliderEntry& entry);
    void DropCachedPairs();
    void WakeAround(const btCollisionObject& object);

    void ApplyPendingMotion(BodyEntry& body, float seconds);
    void WriteBack(BodyEntry& body);
    std::vector<TouchEvent> UpdateTouches();
    void Deliver(const TouchEvent& event);
    void DeliverTo(Collider& self, Collider& other, const TouchEvent& event, bool selfIsLow);

    bool Interacts(const ColliderEntry& a, const ColliderEntry& b) const;
    bool LayersCollide(int a, int b) const;
    bool IsIgnored(const Collider& a, const Collider& b) const;
    bool IsCurrent(const Collider* collider, int id) const;
    const ColliderEntry* EntryOfShape(const btCollisionShape* shape) const;
    const ColliderEntry* EntryOfWrapper(const btCollisionObjectWrapper* wrapper) const;
    Vector3 VelocityOf(const ColliderEntry& entry) const;
    bool Overlaps(btCollisionObject& probe, const ColliderEntry& entry, float depth);
    AcceptEntry QueryAccept(QueryFilter filter) const;
    std::vector<Collider*> Overlap(btCollisionShape& shape, const btTransform& pose, QueryFilter filter);
    float ReachOf(const Vector3& origin, float maxDistance, float radius) const;

    // Bullet calls these from inside the step; only one engine, hence one world, runs at a time.
    static State* current;
    static bool ShapesMayTouch(const btCollisionShape* a, const btCollisionShape* b);
    static bool CombineMaterials(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                                 const btCollisionObjectWrapper* b, int, int);

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};
    PairFilter pairFilter;
    // Every collider on its own, triggers included, for queries and contact reports; it never pairs.
    btCollisionDispatcher queryDispatcher{&configuration};
    btNullPairCache noPairs;
    btDbvtBroadphase queryBroadphase{&noPairs};
    btCollisionWorld queries{&queryDispatcher, &queryBroadphase, &configuration};

    // In registration order, so that stepping and reporting do not depend on addresses.
    std::vector<std::unique_ptr<ColliderEntry>> colliders;
    std::unordered_map<const Collider*, ColliderEntry*> colliderIndex;
    std::unordered_map<int, ColliderEntry*> colliderIds;
    std::vector<std::unique_ptr<BodyEntry>> bodies;
    std::unordered_map<const Rigidbody*, BodyEntry*> bodyIndex;
    // Shapes replaced during a sync stay alive until compounds no longer hold them.
    std::vector<std::unique_ptr<ColliderShape>> retiredShapes;
    int nextColliderId = 1;

    Vector3 gravity{0.0f, -9.81f, 0.0f};
    bool queriesHitTriggers = true;
    // Bit b of entry a: layers a and b collide.
    std::array<std::uint32_t, 32> layerMatrix;
    std::set<IgnoreKey> ignoredPairs;
    // A contact filter changed: Bullet's cached contacts must be found afresh.
    bool filtersChanged = false;

    std::map<PairKey, Touch> triggerTouches;
    std::map<PairKey, Touch> collisionTouches;
};

PhysicsWorld::State* PhysicsWorld::State::current = nullptr;

// Bullet asks this, for the colliders inside compound bodies, whether two shapes may touch.
bool PhysicsWorld::State::ShapesMayTouch(const btCollisionShape* a, const btCollisionShape* b)
{
    if (current == nullptr)
        return true;
    const ColliderEntry* first = current->EntryOfShape(a);
    const ColliderEntry* second = current->EntryOfShape(b);
    return first == nullptr || second == nullptr || current->Interacts(*first, *second);
}

// Combines the two colliders' materials at every contact point Bullet finds.
bool PhysicsWorld::State::CombineMaterials(btManifoldPoint& point, const btCollisionObjectWrapper* a, int,
                                           int, const btCollisionObjectWrapper* b, int, int)
{
    if (current == nullptr)
        return false;
    const ColliderEntry* first = current->EntryOfWrapper(a);
    const ColliderEntry* second = current->EntryOfWrapper(b);
    if (first == nullptr || second == nullptr)
        return false;
    const auto velocityAt = [](const btCollisionObject* object, const btVector3& at) {
        const btRigidBody* body = btRigidBody::upcast(object);
        return body ? body->getVelocityInLocalPoint(at - body->getCenterOfMassPosition())
                    : btVector3(0, 0, 0);
    };
    const btVector3 relative = velocityAt(a->getCollisionObject(), point.getPositionWorldOnA()) -
                               velocityAt(b->getCollisionObject(), point.getPositionWorldOnB());
    const btVector3& normal = point.m_normalWorldOnB;
    const bool sliding = (relative - normal * relative.dot(normal)).length() > kStaticFrictionSpeed;
    const PhysicMaterial& ma = MaterialOf(*first->collider);
    const PhysicMaterial& mb = MaterialOf(*second->collider);
    const float fa = sliding ? ma.dynamicFriction : ma.staticFriction;
    const float fb = sliding ? mb.dynamicFriction : mb.staticFriction;
    point.m_combinedFriction =
        NonNegativeOrZero(PhysicMaterial::Combine(ma.frictionCombine, mb.frictionCombine, fa, fb));
    point.m_combinedRestitution =
        std::min(NonNegativeOrZero(PhysicMaterial::Combine(ma.bounceCombine, mb.bounceCombine, ma.bounciness,
                                                           mb.bounciness)),
                 1.0f);
    return true;
}
PhysicsWorld::State::State()
{
    layerMatrix.fill(~0u);
    dynamics.setGravity(ToBt(gravity));
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&pairFilter);
    current = this;
    gCompoundChildShapePairCallback = &ShapesMayTouch;
    gCompoundCompoundChildShapePairCallback = &ShapesMayTouch;
    gContactAddedCallback = &CombineMaterials;
}

PhysicsWorld::State::~State()
{
    for (auto& body : bodies)
        RemoveFromDynamics(*body);
    for (auto& entry : colliders) {
        RemoveStatic(*entry);
        RemoveFromQueries(*entry);
    }
    gCompoundChildShapePairCallback = nullptr;
    gCompoundCompoundChildShapePairCallback = nullptr;
    gContactAddedCallback = nullptr;
    current = nullptr;
}

// ---- Rules ----------------------------------------------------------------------------------------

bool PhysicsWorld::State::LayersCollide(int a, int b) const
{
    if (a < 0 || a >= 32 || b < 0 || b >= 32)
        return true;
    return (layerMatrix[static_cast<size_t>(a)] >> b & 1u) != 0;
}

bool PhysicsWorld::State::IsIgnored(const Collider& a, const Collider& b) const
{
    return ignoredPairs.count(IgnoreKeyOf(a, b)) > 0;
}

bool PhysicsWorld::State::Interacts(const ColliderEntry& a, const ColliderEntry& b) const
{
    if (&a == &b || (a.body != nullptr && a.body == b.body))
        return false;
    if ((a.body != nullptr && !a.body->detectCollisions) || (b.body != nullptr && !b.body->detectCollisions))
        return false;
    return LayersCollide(a.layer, b.layer) && !IsIgnored(*a.collider, *b.collider);
}

bool PhysicsWorld::State::IsCurrent(const Collider* collider, int id) const
{
    const auto it = colliderIndex.find(collider);
    return it != colliderIndex.end() && it->second->id == id;
}

const ColliderEntry* PhysicsWorld::State::EntryOfShape(const btCollisionShape* shape) const
{
    const auto it = colliderIds.find(shape->getUserIndex());
    return it == colliderIds.end() ? nullptr : it->second;
}

const ColliderEntry* PhysicsWorld::State::EntryOfWrapper(const btCollisionObjectWrapper* wrapper) const
{
    // Contacts come from the innermost shape (a compound's child, a mesh's triangle); the collider
    // is the first shape up the chain that carries an id.
    for (; wrapper != nullptr; wrapper = wrapper->m_parent)
        if (wrapper->getCollisionShape()->getUserIndex() > 0)
            return EntryOfShape(wrapper->getCollisionShape());
    return nullptr;
}

// ---- Sync: transforms and components into Bullet ---------------------------------------------------

void PhysicsWorld::State::Sync()
{
    for (auto& body : bodies)
        body->gathered.clear();
    for (auto& entry : colliders)
        SyncCollider(*entry);
    for (auto& body : bodies)
        SyncBody(*body);
    retiredShapes.clear();
    if (filtersChanged) {
        DropCachedPairs();
        filtersChanged = false;
    }
}

void PhysicsWorld::State::SyncCollider(ColliderEntry& entry)
{
    Collider& collider = *entry.collider;
    bool shapeChanged = false;
    if (!entry.shape || !entry.shape->Matches(collider)) {
        if (entry.shape)
            retiredShapes.push_back(std::move(entry.shape));
        entry.shape = ColliderShape::Build(collider, entry.id);
        shapeChanged = true;
    }
    Rigidbody* rigidbody = collider.attachedRigidbody();
    const auto body = rigidbody ? bodyIndex.find(rigidbody) : bodyIndex.end();
    entry.body = body == bodyIndex.end() ? nullptr : body->second;
    entry.trigger = collider.isTrigger;
    const int layer = collider.gameObject().layer();
    if (layer != entry.layer) {
        entry.layer = layer;
        filtersChanged = true;
    }

    const Vector3 position = collider.worldCenter();
    const Quaternion rotation = collider.transform().rotation();
    const bool finite = IsFinite(position) && IsFinite(rotation);
    const btTransform pose = finite ? btTransform(ToBt(rotation), ToBt(position)) : entry.pose;
    const bool moved = !(pose == entry.pose);
    entry.pose = pose;

    btCollisionShape* shape = entry.shape->shape();
    if (shapeChanged)
        RemoveFromQueries(entry);
    if (shape != nullptr && !entry.inQueryWorld) {
        entry.queryObject->setCollisionShape(shape);
        entry.queryObject->setUserPointer(&entry);
        entry.queryObject->setWorldTransform(pose);
        queries.addCollisionObject(entry.queryObject.get());
        entry.inQueryWorld = true;
    } else if (entry.inQueryWorld && moved) {
        entry.queryObject->setWorldTransform(pose);
        queries.updateSingleAabb(entry.queryObject.get());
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
        dynamics.addCollisionObject(entry.staticObject.get(), btBroadphaseProxy::StaticFilter,
                                    btBroadphaseProxy::AllFilter);
        WakeAround(*entry.staticObject);
    } else if (wantsStatic && moved) {
        WakeAround(*entry.staticObject);
        entry.staticObject->setWorldTransform(pose);
        dynamics.updateSingleAabb(entry.staticObject.get());
        WakeAround(*entry.staticObject);
    }

    if (entry.body != nullptr && shape != nullptr && !entry.trigger)
        entry.body->gathered.push_back(&entry);
}

void PhysicsWorld::State::SyncBody(BodyEntry& body)
{
    Rigidbody& rigidbody = *body.rigidbody;
    const Vector3 position = rigidbody.transform().position();
    const Quaternion rotation = rigidbody.transform().rotation();
    if (!IsFinite(position) || !IsFinite(rotation)) {
        // Out of the world until its pose is sound again; rebuilt then.
        RemoveFromDynamics(body);
        return;
    }

    const btTransform toLocal = btTransform(ToBt(rotation), ToBt(position)).inverse();
    std::vector<ChildLink> links;
    links.reserve(body.gathered.size());
    Vector3 weighted;
    float volume = 0.0f;
    for (const ColliderEntry* entry : body.gathered) {
        const ChildLink link{entry->id, entry->shape->shape(), toLocal * entry->pose, entry->shape->volume()};
        weighted += FromBt(link.local.getOrigin()) * link.volume;
        volume += link.volume;
        links.push_back(link);
    }
    rigidbody._automaticCenterOfMass = volume > 0.0f ? weighted / volume : Vector3::zero();
    const Vector3 centerOfMass = rigidbody.centerOfMass();

    const bool sameChildren =
        std::equal(links.begin(), links.end(), body.children.begin(), body.children.end(),
                   [](const ChildLink& a, const ChildLink& b) {
                       return a.colliderId == b.colliderId && a.shape == b.shape && Near(a.local, b.local);
                   });
    const bool sameFrame = (centerOfMass - body.centerOfMass).sqrMagnitude() < 1e-12f;
    if (!body.inWorld || !sameChildren || !sameFrame || rigidbody.isKinematic != body.kinematic ||
        rigidbody.detectCollisions != body.detectCollisions) {
        RebuildBody(body, std::move(links), centerOfMass);
    } else if (rigidbody.safeMass() != body.mass) {
        ApplyMassProperties(body);
    }

    btRigidBody& bullet = *body.body;
    const RigidbodyConstraints frozen = rigidbody.constraints;
    const auto free = [&](RigidbodyConstraints flag) { return HasConstraint(frozen, flag) ? 0.0f : 1.0f; };
    bullet.setLinearFactor(btVector3(free(RigidbodyConstraints::FreezePositionX),
                                     free(RigidbodyConstraints::FreezePositionY),
                                     free(RigidbodyConstraints::FreezePositionZ)));
    bullet.setAngularFactor(btVector3(free(RigidbodyConstraints::FreezeRotationX),
                                      free(RigidbodyConstraints::FreezeRotationY),
                                      free(RigidbodyConstraints::FreezeRotationZ)));
    bullet.setGravity(rigidbody.useGravity ? ToBt(gravity) : btVector3(0, 0, 0));

    if (!body.placed || !SameExactly(position, body.syncedPosition) ||
        !SameExactly(rotation, body.syncedRotation))
        PlaceBody(body, position, rotation, false);
}

void PhysicsWorld::State::RebuildBody(BodyEntry& body, std::vector<ChildLink> links,
                                      const Vector3& centerOfMass)
{
    RemoveFromDynamics(body);
    const btTransform fromCenter(btQuaternion::getIdentity(), ToBt(-centerOfMass));
    auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(links.size()));
    for (const ChildLink& link : links)
        compound->addChildShape(fromCenter * link.local, link.shape);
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
    ApplyMassProperties(body);
    if (body.kinematic) {
        bullet.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        bullet.forceActivationState(ACTIVE_TAG);
        bullet.activate(true);
    }
    dynamics.addRigidBody(&bullet, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    body.inWorld = true;
    // The body's frame sits at the centre of mass, which may have moved.
    body.placed = false;
}

void PhysicsWorld::State::ApplyMassProperties(BodyEntry& body)
{
    btRigidBody& bullet = *body.body;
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
        bullet.setMassProps(body.mass, inertia);
    }
    bullet.updateInertiaTensor();
}

void PhysicsWorld::State::PlaceBody(BodyEntry& body, const Vector3& position, const Quaternion& rotation,
                                    bool sweep)
{
    btRigidBody& bullet = *body.body;
    const btTransform frame = btTransform(ToBt(rotation), ToBt(position)) *
                              btTransform(btQuaternion::getIdentity(), ToBt(body.centerOfMass));
    bullet.setWorldTransform(frame);
    // Without the sweep a kinematic body's step velocity stays zero: a teleport pushes nothing.
    if (!sweep)
        bullet.setInterpolationWorldTransform(frame);
    bullet.updateInertiaTensor();
    if (!body.kinematic)
        bullet.activate(true);
    if (body.inWorld) {
        WakeAround(bullet);
        dynamics.updateSingleAabb(&bullet);
        WakeAround(bullet);
    }
    body.placed = true;
    body.syncedPosition = body.rigidbody->transform().position();
    body.syncedRotation = body.rigidbody->transform().rotation();
}

void PhysicsWorld::State::RemoveFromDynamics(BodyEntry& body)
{
    if (!body.inWorld)
        return;
    WakeAround(*body.body);
    dynamics.removeRigidBody(body.body.get());
    body.inWorld = false;
}

void PhysicsWorld::State::RemoveStatic(ColliderEntry& entry)
{
    if (!entry.staticObject)
        return;
    WakeAround(*entry.staticObject);
    dynamics.removeCollisionObject(entry.staticObject.get());
    entry.staticObject.reset();
}

void PhysicsWorld::State::RemoveFromQueries(ColliderEntry& entry)
{
    if (!entry.inQueryWorld)
        return;
    queries.removeCollisionObject(entry.queryObject.get());
    entry.inQueryWorld = false;
}

void PhysicsWorld::State::DropCachedPairs()
{
    btOverlappingPairCache* pairs = broadphase.getOverlappingPairCache();
    btCollisionObjectArray& objects = dynamics.getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i)
        if (btBroadphaseProxy* proxy = objects[i]->getBroadphaseHandle())
            pairs->cleanProxyFromPairs(proxy, &dispatcher);
    // Contacts that held sleeping bodies may be gone.
    for (auto& body : bodies)
        if (body->inWorld && !body->kinematic)
            body->body->activate(true);
}

void PhysicsWorld::State::WakeAround(const btCollisionObject& object)
{
    // Bullet does not wake a sleeping body when what it rests on moves, changes or goes away.
    const btBroadphaseProxy* changed = object.getBroadphaseHandle();
    if (changed == nullptr)
        return;
    const btVector3 slack(kContactOffset, kContactOffset, kContactOffset);
    for (auto& body : bodies) {
        const btBroadphaseProxy* proxy = body->body->getBroadphaseHandle();
        if (proxy != nullptr && !body->kinematic && body->body.get() != &object &&
            TestAabbAgainstAabb2(changed->m_aabbMin - slack, changed->m_aabbMax + slack, proxy->m_aabbMin,
                                 proxy->m_aabbMax))
            body->body->activate(true);
    }
}

// ---- The step -------------------------------------------------------------------------------------

void PhysicsWorld::State::ApplyPendingMotion(BodyEntry& body, float seconds)
{
    Rigidbody& rigidbody = *body.rigidbody;
    btRigidBody& bullet = *body.body;
    const std::optional<Vector3> movePosition = std::exchange(rigidbody._movePosition, std::nullopt);
    const std::optional<Quaternion> moveRotation = std::exchange(rigidbody._moveRotation, std::nullopt);
    const Vector3 acceleration = std::exchange(rigidbody._acceleration, Vector3::zero());
    const Vector3 velocityChange = std::exchange(rigidbody._velocityChange, Vector3::zero());
    const Vector3 torque = std::exchange(rigidbody._torque, Vector3::zero());
    const Vector3 angularImpulse = std::exchange(rigidbody._angularImpulse, Vector3::zero());
    const Vector3 angularAcceleration = std::exchange(rigidbody._angularAcceleration, Vector3::zero());
    const Vector3 angularVelocityChange = std::exchange(rigidbody._angularVelocityChange, Vector3::zero());
    const bool wake = std::exchange(rigidbody._wakeRequested, false);
    const bool sleep = std::exchange(rigidbody._sleepRequested, false);

    body.kinematicMove = body.kinematic && (movePosition || moveRotation);
    if (movePosition || moveRotation)
        PlaceBody(body, movePosition.value_or(rigidbody.position()),
                  moveRotation.value_or(rigidbody.rotation()), body.kinematic);
    if (body.kinematic)
        return;

    Vector3 velocity = rigidbody._velocity + acceleration * seconds + velocityChange;
    const btVector3 turn = bullet.getInvInertiaTensorWorld() * ToBt(torque * seconds + angularImpulse);
    Vector3 angular =
        rigidbody._angularVelocity + FromBt(turn) + angularAcceleration * seconds + angularVelocityChange;
    const btVector3 linearFactor = bullet.getLinearFactor();
    const btVector3 angularFactor = bullet.getAngularFactor();
    velocity = Vector3::Scale(velocity, FromBt(linearFactor));
    angular = Vector3::Scale(angular, FromBt(angularFactor));
    velocity *= 1.0f / (1.0f + NonNegativeOrZero(rigidbody.drag) * seconds);
    angular *= 1.0f / (1.0f + NonNegativeOrZero(rigidbody.angularDrag) * seconds);
    if (sleep) {
        velocity = Vector3::zero();
        angular = Vector3::zero();
    }
    bullet.setLinearVelocity(ToBt(velocity));
    bullet.setAngularVelocity(ToBt(angular));
    if (sleep)
        bullet.setActivationState(ISLAND_SLEEPING);
    else if (wake)
        bullet.activate(true);
    body.stepVelocity = velocity;
}

void PhysicsWorld::State::WriteBack(BodyEntry& body)
{
    Rigidbody& rigidbody = *body.rigidbody;
    btRigidBody& bullet = *body.body;
    if (body.kinematic) {
        // Bullet derives a kinematic body's velocity from its motion; only contacts see it.
        body.stepVelocity = FromBt(bullet.getLinearVelocity());
        if (!std::exchange(body.kinematicMove, false))
            return;
    } else {
        rigidbody._velocity = FromBt(bullet.getLinearVelocity());
        rigidbody._angularVelocity = FromBt(bullet.getAngularVelocity());
        rigidbody._sleeping = !bullet.isActive();
        if (rigidbody._sleeping)
            return;
    }
    const btTransform pose =
        bullet.getWorldTransform() * btTransform(btQuaternion::getIdentity(), ToBt(-body.centerOfMass));
    Transform& transform = rigidbody.transform();
    transform.SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
    body.syncedPosition = transform.position();
    body.syncedRotation = transform.rotation();
}

Vector3 PhysicsWorld::State::VelocityOf(const ColliderEntry& entry) const
{
    return entry.body ? entry.body->stepVelocity : Vector3::zero();
}

std::vector<TouchEvent> PhysicsWorld::State::UpdateTouches()
{
    std::map<PairKey, Touch> triggers;
    std::map<PairKey, Touch> collisions;
    const auto touchOf = [](std::map<PairKey, Touch>& touches, const ColliderEntry& a,
                            const ColliderEntry& b) -> Touch& {
        const ColliderEntry& low = a.id < b.id ? a : b;
        const ColliderEntry& high = a.id < b.id ? b : a;
        Touch& touch = touches[{low.id, high.id}];
        if (!touch.low) {
            touch.low = low.collider;
            touch.high = high.collider;
        }
        return touch;
    };
    for (const auto& entry : colliders) {
        if (!entry->inQueryWorld)
            continue;
        const ColliderEntry& self = *entry;
        if (self.trigger) {
            ContactCollector collector(*self.queryObject, [&](const ColliderEntry& other) {
                return (self.body != nullptr || other.body != nullptr) && Interacts(self, other);
            });
            queries.contactTest(self.queryObject.get(), collector);
            for (const auto& found : collector.found)
                if (found.point.getDistance() <= 0)
                    touchOf(triggers, self, *found.entry);
        } else if (self.body != nullptr && !self.body->kinematic) {
            ContactCollector collector(*self.queryObject, [&](const ColliderEntry& other) {
                return !other.trigger && Interacts(self, other);
            });
            collector.m_closestDistanceThreshold = kContactOffset;
            queries.contactTest(self.queryObject.get(), collector);
            for (const auto& found : collector.found) {
                if (found.point.getDistance() > kContactOffset)
                    continue;
                Touch& touch = touchOf(collisions, self, *found.entry);
                if (touch.sampledBy != 0 && touch.sampledBy != self.id)
                    continue;
                touch.sampledBy = self.id;
                const btManifoldPoint& p = found.point;
                // Bullet's normal points from body B to body A.
                const bool lowIsA = (self.id < found.entry->id) == found.selfIsA;
                const btVector3 normal = lowIsA ? p.m_normalWorldOnB : -p.m_normalWorldOnB;
                touch.samples.push_back({FromBt((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f),
                                         FromBt(normal), p.getDistance()});
                const ColliderEntry& low = self.id < found.entry->id ? self : *found.entry;
                const ColliderEntry& high = self.id < found.entry->id ? *found.entry : self;
                touch.relativeVelocity = VelocityOf(high) - VelocityOf(low);
            }
        }
    }

    std::vector<TouchEvent> events;
    const auto compare = [&](std::map<PairKey, Touch>& before, std::map<PairKey, Touch>& now, bool trigger) {
        for (auto& [key, touch] : now)
            events.push_back({before.count(key) ? Phase::Stay : Phase::Enter, trigger, key, touch});
        for (auto& [key, touch] : before) {
            if (now.count(key))
                continue;
            TouchEvent exit{Phase::Exit, trigger, key, touch};
            exit.touch.samples.clear();
            events.push_back(std::move(exit));
        }
        before = std::move(now);
    };
    compare(collisionTouches, collisions, false);
    compare(triggerTouches, triggers, true);
    return events;
}

void PhysicsWorld::State::Deliver(const TouchEvent& event)
{
    Collider* low = event.touch.low.get();
    Collider* high = event.touch.high.get();
    // A collider switched off meanwhile (here or in an earlier message) sends and receives nothing more.
    if (!IsCurrent(low, event.key.first) || !IsCurrent(high, event.key.second))
        return;
    DeliverTo(*low, *high, event, true);
    if (IsCurrent(low, event.key.first) && IsCurrent(high, event.key.second))
        DeliverTo(*high, *low, event, false);
}

void PhysicsWorld::State::DeliverTo(Collider& self, Collider& other, const TouchEvent& event, bool selfIsLow)
{
    std::vector<GameObject*> receivers{&self.gameObject()};
    if (Rigidbody* body = self.attachedRigidbody(); body && &body->gameObject() != &self.gameObject())
        receivers.push_back(&body->gameObject());

    Collision collision;
    if (!event.trigger) {
        collision.collider = &other;
        collision.rigidbody = other.attachedRigidbody();
        collision.gameObject = collision.rigidbody ? &collision.rigidbody->gameObject() : &other.gameObject();
        collision.transform = &collision.gameObject->transform();
        collision.relativeVelocity = selfIsLow ? event.touch.relativeVelocity : -event.touch.relativeVelocity;
        for (const TouchSample& sample : event.touch.samples)
            collision.contacts.push_back(
                {sample.point, selfIsLow ? sample.normal : -sample.normal, sample.separation, &self, &other});
    }
    const auto call = [&](Component& component) {
        switch (event.phase) {
        case Phase::Enter:
            event.trigger ? component.OnTriggerEnter(other) : component.OnCollisionEnter(collision);
            break;
        case Phase::Stay:
            event.trigger ? component.OnTriggerStay(other) : component.OnCollisionStay(collision);
            break;
        case Phase::Exit:
            event.trigger ? component.OnTriggerExit(other) : component.OnCollisionExit(collision);
            break;
        }
    };
    for (GameObject* receiver : receivers) {
        std::vector<Ref<Component>> components;
        for (Component* component : receiver->componentPointers())
            components.emplace_back(component);
        for (const Ref<Component>& ref : components) {
            Component* component = ref.get();
            if (component != nullptr && component->isActiveAndEnabled())
                Engine::SafeCall([&] { call(*component); });
        }
    }
}

// ---- Queries --------------------------------------------------------------------------------------

AcceptEntry PhysicsWorld::State::QueryAccept(QueryFilter filter) const
{
    return [filter](const ColliderEntry& entry) {
        const bool onLayer = entry.layer >= 0 && entry.layer < 32 &&
                             (static_cast<std::uint32_t>(filter.layerMask) >> entry.layer & 1u) != 0;
        return onLayer && (filter.hitTriggers || !entry.trigger);
    };
}

bool PhysicsWorld::State::Overlaps(btCollisionObject& probe, const ColliderEntry& entry, float depth)
{
    ContactCollector collector(probe, [](const ColliderEntry&) { return true; });
    queries.contactPairTest(&probe, entry.queryObject.get(), collector);
    return std::any_of(collector.found.begin(), collector.found.end(),
                       [&](const auto& found) { return found.point.getDistance() < -depth; });
}

float PhysicsWorld::State::ReachOf(const Vector3& origin, float maxDistance, float radius) const
{
    // An unlimited cast only needs to pass everything there is; a finite end keeps Bullet's precision.
    btVector3 min;
    btVector3 max;
    queryBroadphase.getBroadphaseAabb(min, max);
    const btVector3 center = (min + max) * 0.5f;
    const float reach = (ToBt(origin) - center).length() + (max - center).length() + radius + 1.0f;
    return std::min(maxDistance, reach);
}

std::vector<Collider*> PhysicsWorld::State::Overlap(btCollisionShape& shape, const btTransform& pose,
                                                    QueryFilter filter)
{
    Sync();
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(pose);
    ContactCollector collector(probe, QueryAccept(filter));
    queries.contactTest(&probe, collector);
    std::vector<Collider*> found;
    for (const auto& hit : collector.found) {
        Collider* collider = hit.entry->collider;
        if (hit.point.getDistance() <= 0 && std::find(found.begin(), found.end(), collider) == found.end())
            found.push_back(collider);
    }
    return found;
}

// ---- PhysicsWorld ---------------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld() : _state(std::make_unique<State>()) {}

PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Get()
{
    Engine& engine = Engine::Current();
    if (auto* world = engine.GetSystem<PhysicsWorld>())
        return *world;
    return engine.AddSystem<PhysicsWorld>();
}

PhysicsWorld* PhysicsWorld::Find()
{
    return Engine::HasCurrent() ? Engine::Current().GetSystem<PhysicsWorld>() : nullptr;
}

void PhysicsWorld::FixedStep(float seconds)
{
    if (!(seconds > 0.0f))
        return;
    State& state = *_state;
    state.Sync();
    for (auto& body : state.bodies)
        if (body->inWorld)
            state.ApplyPendingMotion(*body, seconds);
    state.dynamics.stepSimulation(seconds, 0, seconds);
    for (auto& body : state.bodies)
        if (body->inWorld)
            state.WriteBack(*body);
    state.Sync();
    for (const TouchEvent& event : state.UpdateTouches())
        state.Deliver(event);
}

Vector3 PhysicsWorld::gravity() const
{
    return _state->gravity;
}

void PhysicsWorld::SetGravity(const Vector3& gravity)
{
    if (!IsFinite(gravity))
        return;
    _state->gravity = gravity;
    _state->dynamics.setGravity(ToBt(gravity));
}

bool PhysicsWorld::queriesHitTriggers() const
{
    return _state->queriesHitTriggers;
}

void PhysicsWorld::SetQueriesHitTriggers(bool hit)
{
    _state->queriesHitTriggers = hit;
}

void PhysicsWorld::IgnoreLayerCollision(int layer1, int layer2, bool ignore)
{
    if (layer1 < 0 || layer1 >= 32 || layer2 < 0 || layer2 >= 32) {
        Debug::LogError("IgnoreLayerCollision: layer numbers must be between 0 and 31.");
        return;
    }
    auto& matrix = _state->layerMatrix;
    const auto set = [&](int row, int column) {
        std::uint32_t& bits = matrix[static_cast<size_t>(row)];
        bits = ignore ? bits & ~(1u << column) : bits | (1u << column);
    };
    set(layer1, layer2);
    set(layer2, layer1);
    _state->filtersChanged = true;
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layer1, int layer2) const
{
    if (layer1 < 0 || layer1 >= 32 || layer2 < 0 || layer2 >= 32)
        return false;
    return !_state->LayersCollide(layer1, layer2);
}

void PhysicsWorld::IgnoreCollision(const Collider& a, const Collider& b, bool ignore)
{
    const IgnoreKey key = IgnoreKeyOf(a, b);
    if (ignore)
        _state->ignoredPairs.insert(key);
    else
        _state->ignoredPairs.erase(key);
    _state->filtersChanged = true;
}

bool PhysicsWorld::GetIgnoreCollision(const Collider& a, const Collider& b) const
{
    return _state->IsIgnored(a, b);
}

std::vector<RaycastHit> PhysicsWorld::Cast(const Vector3& origin, const Vector3& direction, float radius,
                                           float maxDistance, QueryFilter filter, bool closestOnly)
{
    State& state = *_state;
    const Vector3 unit = direction.normalized();
    if (!IsFinite(origin) || !IsFinite(unit) || unit == Vector3::zero() || !(maxDistance > 0.0f) ||
        !(radius >= 0.0f) || !std::isfinite(radius))
        return {};
    state.Sync();
    if (state.queries.getNumCollisionObjects() == 0)
        return {};
    const float length = state.ReachOf(origin, maxDistance, radius);
    const btVector3 from = ToBt(origin);
    const btVector3 to = ToBt(origin + unit * length);

    // Whether the cast starts inside (a ray) or overlapping (a sphere) a collider, asked once per collider.
    btSphereShape probeShape(radius > 0.0f ? radius : kPointProbeRadius);
    btCollisionObject probe;
    probe.setCollisionShape(&probeShape);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), from));
    const float depth = radius > 0.0f ? kInsideDepth : kPointProbeRadius + kInsideDepth;
    std::unordered_map<const ColliderEntry*, bool> inside;
    const StartsInside startsInside = [&](const ColliderEntry& entry) {
        if (radius <= 0.0f && !entry.shape->isConvex())
            return false;
        const auto known = inside.find(&entry);
        if (known != inside.end())
            return known->second;
        return inside[&entry] = state.Overlaps(probe, entry, depth);
    };

    std::vector<CastHit> hits;
    if (radius > 0.0f) {
        SweepCollector collector(state.QueryAccept(filter), startsInside, closestOnly);
        state.queries.convexSweepTest(&probeShape, btTransform(btQuaternion::getIdentity(), from),
                                      btTransform(btQuaternion::getIdentity(), to), collector);
        hits = collector.record.hits();
    } else {
        RayCollector collector(state.QueryAccept(filter), startsInside, from, to, closestOnly);
        state.queries.rayTest(from, to, collector);
        hits = collector.record.hits();
    }

    std::vector<RaycastHit> out;
    for (const CastHit& hit : hits) {
        Collider& collider = *hit.entry->collider;
        RaycastHit result;
        result.point = FromBt(hit.point);
        result.normal = FromBt(hit.normal).normalized();
        result.distance = hit.fraction * length;
        result.collider = &collider;
        result.rigidbody = collider.attachedRigidbody();
        result.transform = result.rigidbody ? &result.rigidbody->transform() : &collider.transform();
        out.push_back(result);
    }
    return out;
}

std::vector<Collider*> PhysicsWorld::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                                const Quaternion& orientation, QueryFilter filter)
{
    if (!IsFinite(center) || !IsFinite(halfExtents) || !IsFinite(orientation))
        return {};
    const auto extent = [](float h) { return std::max(std::fabs(h), kMinProbeExtent); };
    const btVector3 half(extent(halfExtents.x), extent(halfExtents.y), extent(halfExtents.z));
    btBoxShape box(half);
    box.setMargin(std::min(box.getMargin(), 0.25f * half[half.minAxis()]));
    return _state->Overlap(box, btTransform(ToBt(orientation.normalized()), ToBt(center)), filter);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& center, float radius, QueryFilter filter)
{
    if (!IsFinite(center) || !(radius >= 0.0f) || !std::isfinite(radius))
        return {};
    btSphereShape sphere(std::max(radius, kMinProbeExtent));
    return _state->Overlap(sphere, btTransform(btQuaternion::getIdentity(), ToBt(center)), filter);
}

Vector3 PhysicsWorld::ClosestPoint(const Collider& collider, const Vector3& position)
{
    State& state = *_state;
    if (!IsFinite(position))
        return position;
    state.Sync();
    const auto it = state.colliderIndex.find(&collider);
    if (it == state.colliderIndex.end())
        return position;
    const ColliderEntry& entry = *it->second;
    const btCollisionShape* shape = entry.shape->shape();
    if (shape == nullptr || !entry.shape->isConvex())
        return position;
    btGjkEpaSolver2::sResults result;
    const btScalar distance = btGjkEpaSolver2::SignedDistance(
        ToBt(position), 0, static_cast<const btConvexShape*>(shape), entry.pose, result);
    if (distance <= 0)
        return position;
    const btVector3 p = ToBt(position);
    const btVector3& a = result.witnesses[0];
    const btVector3& b = result.witnesses[1];
    return FromBt(a.distance2(p) > b.distance2(p) ? a : b);
}

void PhysicsWorld::AddCollider(Collider& collider)
{
    State& state = *_state;
    if (state.colliderIndex.count(&collider))
        return;
    auto entry = std::make_unique<ColliderEntry>();
    entry->collider = &collider;
    entry->id = state.nextColliderId++;
    entry->layer = collider.gameObject().layer();
    state.colliderIndex[&collider] = entry.get();
    state.colliderIds[entry->id] = entry.get();
    state.colliders.push_back(std::move(entry));
}

void PhysicsWorld::RemoveCollider(Collider& collider)
{
    State& state = *_state;
    const auto it = state.colliderIndex.find(&collider);
    if (it == state.colliderIndex.end())
        return;
    ColliderEntry& entry = *it->second;
    // The body's compound may hold this collider's shape; it is rebuilt at the next sync.
    if (entry.body != nullptr)
        state.RemoveFromDynamics(*entry.body);
    state.RemoveStatic(entry);
    state.RemoveFromQueries(entry);
    for (auto* touches : {&state.triggerTouches, &state.collisionTouches})
        std::erase_if(*touches, [&](const auto& item) {
            return item.first.first == entry.id || item.first.second == entry.id;
        });
    state.colliderIds.erase(entry.id);
    state.colliderIndex.erase(it);
    std::erase_if(state.colliders, [&](const auto& e) { return e.get() == &entry; });
}

void PhysicsWorld::ForgetCollider(const Collider& collider)
{
    const std::uint64_t id = collider.GetInstanceID();
    std::erase_if(_state->ignoredPairs,
                  [id](const auto& pair) { return pair.first == id || pair.second == id; });
}

void PhysicsWorld::AddBody(Rigidbody& rigidbody)
{
    State& state = *_state;
    if (state.bodyIndex.count(&rigidbody))
        return;
    auto body = std::make_unique<BodyEntry>();
    body->rigidbody = &rigidbody;
    btRigidBody::btRigidBodyConstructionInfo info(rigidbody.safeMass(), nullptr, body->compound.get());
    body->body = std::make_unique<btRigidBody>(info);
    body->body->setUserIndex(kBodyObject);
    body->body->setUserPointer(body.get());
    body->body->setFlags(BT_DISABLE_WORLD_GRAVITY);
    body->body->setDamping(0, 0);
    body->body->setSleepingThresholds(kSleepLinearSpeed, kSleepAngularSpeed);
    // Forces collected while the body was away do not carry over.
    rigidbody._acceleration = rigidbody._velocityChange = Vector3::zero();
    rigidbody._torque = rigidbody._angularImpulse = Vector3::zero();
    rigidbody._angularAcceleration = rigidbody._angularVelocityChange = Vector3::zero();
    rigidbody._movePosition.reset();
    rigidbody._moveRotation.reset();
    state.bodyIndex[&rigidbody] = body.get();
    state.bodies.push_back(std::move(body));
}

void PhysicsWorld::RemoveBody(Rigidbody& rigidbody)
{
    State& state = *_state;
    const auto it = state.bodyIndex.find(&rigidbody);
    if (it == state.bodyIndex.end())
        return;
    BodyEntry& body = *it->second;
    state.RemoveFromDynamics(body);
    for (auto& entry : state.colliders)
        if (entry->body == &body)
            entry->body = nullptr;
    state.bodyIndex.erase(it);
    std::erase_if(state.bodies, [&](const auto& b) { return b.get() == &body; });
}
