#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"

#include <memory>
#include <vector>

class Collider;
class Joint;
class Rigidbody;

// The simulation of one engine. Every physics step: transforms are matched to the bodies (a moved
// transform teleports its body), the world advances by exactly the step, dynamic bodies write their
// pose back to their transforms, and then the trigger and collision contacts of the step are
// reported. Installed into the engine the first time a physics component or query is used.
//
// Contact rules: two colliders of the same rigid body never touch; the layer matrix and ignored
// pairs apply to contacts and triggers alike. Collision messages need a dynamic (non-kinematic)
// body on one side; trigger messages need a rigid body on one side, a kinematic one counts, so a
// trigger between static colliders reports nothing. Messages go to every active and enabled
// component of both colliders' objects and, for a collider on a child of its rigid body, of the
// body's object too. A collider that is switched off or destroyed leaves its contacts without an exit
// message; when it returns, its overlaps are entered anew.
//
// The parts live in detail/, which nothing outside this module includes: the rules of who touches
// whom (CollisionRules, BulletContactHooks), the sync of components into Bullet (WorldSync), the
// joints (JointRegistry), the step (BodyMotion) and its contacts (ContactTracker, ContactDispatch),
// and the queries (WorldQueries with its collectors).
class PhysicsWorld : public EngineSystem
{
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    static PhysicsWorld& Get();
    // Null while no physics has been used in the current engine.
    static PhysicsWorld* Find();

    void FixedStep(float seconds) override;

    Vector3 gravity() const;
    void SetGravity(const Vector3& gravity);
    bool queriesHitTriggers() const;
    void SetQueriesHitTriggers(bool hit);
    void IgnoreLayerCollision(int layer1, int layer2, bool ignore);
    bool GetIgnoreLayerCollision(int layer1, int layer2) const;
    void IgnoreCollision(const Collider& a, const Collider& b, bool ignore);
    bool GetIgnoreCollision(const Collider& a, const Collider& b) const;

    struct QueryFilter
    {
        int layerMask = ~0;
        bool hitTriggers = true;
    };
    // A ray (radius 0) or a sphere swept from `origin`. Unsorted; one hit per collider, and with
    // `closestOnly` just the nearest. Colliders that the cast starts inside are not reported.
    std::vector<RaycastHit> Cast(const Vector3& origin, const Vector3& direction, float radius,
                                 float maxDistance, QueryFilter filter, bool closestOnly);
    // Colliders that overlap or touch the shape.
    std::vector<Collider*> OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                      const Quaternion& orientation, QueryFilter filter);
    std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, QueryFilter filter);
    Vector3 ClosestPoint(const Collider& collider, const Vector3& position);

    // Registration by the components as they are enabled and disabled.
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void ForgetCollider(const Collider& collider);
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    void AddJoint(Joint& joint);
    void RemoveJoint(Joint& joint);

private:
    struct State;
    std::unique_ptr<State> _state;
};
