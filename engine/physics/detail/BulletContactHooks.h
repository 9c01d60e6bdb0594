#pragma once

class btCollisionObjectWrapper;
class btCollisionShape;
class btManifoldPoint;

namespace PhysicsDetail {

class CollisionRules;
class PhysicsRegistry;

// Bullet's global contact callbacks, aimed at one world while it lives. From inside the step Bullet
// asks them whether two colliders inside compound bodies may touch (the collision rules), and lets
// them combine the two colliders' materials at every contact point it finds. Only one engine, hence
// one world, runs at a time.
class BulletContactHooks
{
public:
    BulletContactHooks(const PhysicsRegistry& registry, const CollisionRules& rules);
    ~BulletContactHooks();
    BulletContactHooks(const BulletContactHooks&) = delete;
    BulletContactHooks& operator=(const BulletContactHooks&) = delete;

private:
    static bool ShapesMayTouch(const btCollisionShape* a, const btCollisionShape* b);
    static bool CombineMaterials(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                                 const btCollisionObjectWrapper* b, int, int);

    static BulletContactHooks* _current;
    const PhysicsRegistry& _registry;
    const CollisionRules& _rules;
};

} // namespace PhysicsDetail
