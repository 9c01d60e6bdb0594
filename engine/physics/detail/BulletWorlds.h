#pragma once

#include <btBulletDynamicsCommon.h>

namespace PhysicsDetail {

// The two Bullet worlds of one simulation. The dynamics world holds the rigid bodies and the solid
// static colliders and solves the step; the query world holds every collider on its own, triggers
// included, for casts, overlaps and the contact reports, and never pairs anything.
struct BulletWorlds
{
    // Lets Bullet pair only what can collide: a dynamic body with anything that detects collisions.
    struct PairFilter : btOverlapFilterCallback
    {
        bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
    };

    BulletWorlds();
    BulletWorlds(const BulletWorlds&) = delete;
    BulletWorlds& operator=(const BulletWorlds&) = delete;

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};
    PairFilter pairFilter;
    btCollisionDispatcher queryDispatcher{&configuration};
    btNullPairCache noPairs;
    btDbvtBroadphase queryBroadphase{&noPairs};
    btCollisionWorld queries{&queryDispatcher, &queryBroadphase, &configuration};
};

} // namespace PhysicsDetail
