/*
 * Owns the physics state of one engine, advances it step by step and answers queries on it.
 * Components register and unregister here, while the work itself is done by the parts held in
 * State, which share one registry, one set of contact rules and one pair of Bullet worlds. A step
 * brings component changes into Bullet, simulates, writes poses back and only then delivers
 * contact callbacks. Removal runs the other way round: an entry leaves the joints, Bullet and the
 * contacts before it leaves the registry.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BodyMotion.h"
#include "engine/physics/detail/BulletContactHooks.h"
#include "engine/physics/detail/BulletWorlds.h"
#include "engine/physics/detail/CollisionRules.h"
#include "engine/physics/detail/ContactDispatch.h"
#include "engine/physics/detail/ContactTracker.h"
#include "engine/physics/detail/JointRegistry.h"
#include "engine/physics/detail/PhysicsMath.h"
#include "engine/physics/detail/PhysicsRegistry.h"
#include "engine/physics/detail/WorldQueries.h"
#include "engine/physics/detail/WorldSync.h"

using namespace PhysicsDetail;

// Members are built in the order they are declared and destroyed in reverse. Later parts are
// constructed from earlier ones, so reordering them could hand a part something that is not built
// yet.
struct PhysicsWorld::State
{
    // The members are already initialised here, so Bullet receives the default gravity.
    State() { worlds.dynamics.setGravity(ToBt(gravity)); }
    // A destructor's body runs before its members are destroyed, so the worlds and the registry
    // still exist during this call.
    ~State() { sync.RemoveAll(); }

    BulletWorlds worlds;
    PhysicsRegistry registry;
    CollisionRules rules;
    BulletContactHooks hooks{registry, rules};
    Vector3 gravity{0.0f, -9.81f, 0.0f};
    bool queriesHitTriggers = true;
    WorldSync sync{worlds, registry, rules, gravity};
    BodyMotion motion{sync};
    ContactTracker contacts{worlds.queries, registry, rules};
    ContactDispatch dispatch{registry};
    WorldQueries queries{worlds, registry, sync};
    // Last, so that its constraints leave the world before the bodies they hold.
    JointRegistry joints{worlds, registry, rules};
};

PhysicsWorld::PhysicsWorld() : _state(std::make_unique<State>()) {}

// Defaulted here, where State is complete, because unique_ptr must see the whole type to delete
// it.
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
    // HasCurrent is tested first, so Current is asked only when there is an engine.
    return Engine::HasCurrent() ? Engine::Current().GetSystem<PhysicsWorld>() : nullptr;
}

void PhysicsWorld::FixedStep(float seconds)
{
    // Written as a negation so that NaN is turned away too; `seconds <= 0.0f` would let it
    // through.
    if (!(seconds > 0.0f))
        return;
    State& state = *_state;
    // Bodies are brought up to date before the joints that hold them.
    state.sync.Sync();
    state.joints.Sync();
    for (auto& body : state.registry.bodies())
        if (body->inWorld)
            state.motion.ApplyPending(*body, seconds);
    // With 0 as the substep limit Bullet advances once by exactly the given time. A positive limit
    // would cut the time into fixed substeps and carry a remainder over to the next call.
    state.worlds.dynamics.stepSimulation(seconds, 0, seconds);
    // Comes after the simulation, since the load on a joint is known only once the step has been
    // solved.
    state.joints.BreakOverloaded();
    state.motion.WriteBack(state.registry.bodies());
    // The tracker works on the query world, so that world must first take over the poses just
    // written back.
    state.sync.Sync();
    // Update is called once, before the first callback runs.
    for (const TouchEvent& event : state.contacts.Update())
        state.dispatch.Deliver(event);
}

Vector3 PhysicsWorld::gravity() const
{
    return _state->gravity;
}

void PhysicsWorld::SetGravity(const Vector3& gravity)
{
    // A NaN or infinite component changes neither the stored value nor Bullet's, so the two stay
    // equal.
    if (!IsFinite(gravity))
        return;
    _state->gravity = gravity;
    _state->worlds.dynamics.setGravity(ToBt(gravity));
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
    // The rules store who collides, hence the inversion here and in the getter.
    _state->rules.SetLayersCollide(layer1, layer2, !ignore);
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layer1, int layer2) const
{
    // A layer out of range reads as not ignored and, unlike in the setter, is not logged.
    if (layer1 < 0 || layer1 >= 32 || layer2 < 0 || layer2 >= 32)
        return false;
    return !_state->rules.LayersCollide(layer1, layer2);
}

void PhysicsWorld::IgnoreCollision(const Collider& a, const Collider& b, bool ignore)
{
    _state->rules.SetIgnored(a, b, ignore);
}

bool PhysicsWorld::GetIgnoreCollision(const Collider& a, const Collider& b) const
{
    return _state->rules.IsIgnored(a, b);
}

std::vector<RaycastHit> PhysicsWorld::Cast(const Vector3& origin, const Vector3& direction, float radius,
                                           float maxDistance, QueryFilter filter, bool closestOnly)
{
    return _state->queries.Cast(origin, direction, radius, maxDistance, filter, closestOnly);
}

std::vector<Collider*> PhysicsWorld::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                                const Quaternion& orientation, QueryFilter filter)
{
    return _state->queries.OverlapBox(center, halfExtents, orientation, filter);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& center, float radius, QueryFilter filter)
{
    return _state->queries.OverlapSphere(center, radius, filter);
}

Vector3 PhysicsWorld::ClosestPoint(const Collider& collider, const Vector3& position)
{
    return _state->queries.ClosestPoint(collider, position);
}

void PhysicsWorld::AddCollider(Collider& collider)
{
    _state->registry.Add(collider);
}

void PhysicsWorld::RemoveCollider(Collider& collider)
{
    State& state = *_state;
    ColliderEntry* entry = state.registry.Find(collider);
    if (entry == nullptr)
        return;
    // The body's compound may hold this collider's shape; it is rebuilt at the next sync.
    if (entry->body != nullptr)
        state.sync.RemoveFromDynamics(*entry->body);
    state.sync.RemoveStatic(*entry);
    state.sync.RemoveFromQueries(*entry);
    state.contacts.Forget(entry->id);
    // Last, because the calls above still use the entry.
    state.registry.Remove(*entry);
}

void PhysicsWorld::ForgetCollider(const Collider& collider)
{
    // Reached from OnDestroy and not from OnDisable, so ignored pairs outlast switching a collider
    // off and on.
    _state->rules.Forget(collider);
}

void PhysicsWorld::AddBody(Rigidbody& rigidbody)
{
    if (_state->registry.Add(rigidbody, rigidbody.safeMass()) == nullptr)
        return;
    // Forces collected while the body was away do not carry over.
    rigidbody._acceleration = rigidbody._velocityChange = Vector3::zero();
    rigidbody._torque = rigidbody._angularImpulse = Vector3::zero();
    rigidbody._angularAcceleration = rigidbody._angularVelocityChange = Vector3::zero();
    rigidbody._movePosition.reset();
    rigidbody._moveRotation.reset();
}

void PhysicsWorld::RemoveBody(Rigidbody& rigidbody)
{
    State& state = *_state;
    BodyEntry* body = state.registry.Find(rigidbody);
    if (body == nullptr)
        return;
    // Joints let go first, so that no constraint still refers to the body when it leaves Bullet;
    // the registry entry, needed by both calls, goes last.
    state.joints.ReleaseBody(*body);
    state.sync.RemoveFromDynamics(*body);
    state.registry.Remove(*body);
}

void PhysicsWorld::AddJoint(Joint& joint)
{
    _state->joints.Add(joint);
}

void PhysicsWorld::RemoveJoint(Joint& joint)
{
    _state->joints.Remove(joint);
}
