#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/detail/ChildLink.h"
#include "engine/physics/detail/ColliderShape.h"

#include <cstdint>
#include <memory>
#include <vector>

class btCollisionObject;

namespace PhysicsDetail {

struct BodyEntry;
struct BulletWorlds;
struct ColliderEntry;
class CollisionRules;
class PhysicsRegistry;

// Brings the Bullet worlds in line with the components, before each step, after it and before each
// query. A collider whose geometry changed gets a new shape; a moved transform teleports its body or
// moves its static object; a body whose colliders, centre of mass, kinematic switch or collision
// switch changed is rebuilt. Bullet does not wake a sleeping body when what it rests on moves,
// changes or goes away, so every such change wakes the bodies around it.
class WorldSync
{
public:
    WorldSync(BulletWorlds& worlds, PhysicsRegistry& registry, CollisionRules& rules, const Vector3& gravity);

    void Sync();
    // As Sync, but nothing when no transform, collider setting, layer or component has changed and
    // no collider or body has come or gone since the last sync: queries in a row cost one sync.
    void SyncForQueries();
    // Puts the body's Bullet frame at the transform pose. Without `sweep` the step sees no motion,
    // so a teleported kinematic body pushes nothing.
    void PlaceBody(BodyEntry& body, const Vector3& position, const Quaternion& rotation, bool sweep);
    void RemoveFromDynamics(BodyEntry& body);
    void RemoveStatic(ColliderEntry& entry);
    void RemoveFromQueries(ColliderEntry& entry);
    // Takes every body and collider out of both worlds, before they go.
    void RemoveAll();

private:
    // Without `anyMoved` no transform has changed since the last sync.
    void SyncCollider(ColliderEntry& entry, bool anyMoved);
    void SyncBody(BodyEntry& body, bool anyMoved);
    void RebuildBody(BodyEntry& body, std::vector<ChildLink> links, const Vector3& centerOfMass);
    void ApplyMassProperties(BodyEntry& body);
    void DropCachedPairs();
    void WakeAround(const btCollisionObject& object);

    BulletWorlds& _worlds;
    PhysicsRegistry& _registry;
    CollisionRules& _rules;
    const Vector3& _gravity;
    // Shapes replaced during a sync stay alive until compounds no longer hold them.
    std::vector<std::unique_ptr<ColliderShape>> _retiredShapes;
    // What the world was last synced with: the counts of changes to transforms, collider settings,
    // layers, components and the registry.
    struct Seen
    {
        std::uint64_t transforms = ~std::uint64_t{0};
        std::uint64_t shapes = 0;
        std::uint64_t layers = 0;
        std::uint64_t components = 0;
        std::uint64_t registry = 0;

        bool operator==(const Seen&) const = default;
    };
    Seen Now() const;

    Seen _synced;
};

} // namespace PhysicsDetail
