#pragma once

#include "engine/physics/detail/JointEntry.h"

#include <memory>
#include <string>
#include <vector>

class Joint;
class Rigidbody;

namespace PhysicsDetail {

struct BodyEntry;
struct BulletWorlds;
class CollisionRules;
class PhysicsRegistry;

// The enabled joints and their Bullet constraints. Before each step, after the bodies are synced,
// every joint's constraint is made to match its bodies as they now stand: built when both are in
// the world and one is dynamic, rebuilt when a body was, dropped otherwise; the limits are read
// afresh each time. After the step a joint whose force or torque went past its limit breaks.
//
// Bullet's constraints hold their bodies by reference, so a body leaving the simulation first
// releases every constraint on it.
class JointRegistry
{
public:
    JointRegistry(BulletWorlds& worlds, PhysicsRegistry& registry, CollisionRules& rules);
    ~JointRegistry();
    JointRegistry(const JointRegistry&) = delete;
    JointRegistry& operator=(const JointRegistry&) = delete;

    void Add(Joint& joint);
    void Remove(Joint& joint);
    // Before `body` goes out of the registry.
    void ReleaseBody(const BodyEntry& body);

    void Sync();
    void BreakOverloaded();

private:
    void SyncJoint(JointEntry& entry);
    // Reports once, then holds nothing.
    void Refuse(JointEntry& entry, const std::string& reason);
    void TakeFrames(JointEntry& entry, const Rigidbody& own, Rigidbody* other);
    void Build(JointEntry& entry, BodyEntry& own, BodyEntry* other);
    void ApplyLimits(JointEntry& entry) const;
    void SetContactRule(JointEntry& entry, const Rigidbody* own, const Rigidbody* other);
    void DropConstraint(JointEntry& entry);
    void Break(JointEntry& entry);

    BulletWorlds& _worlds;
    PhysicsRegistry& _registry;
    CollisionRules& _rules;
    // What a joint to the world holds on to: Bullet's shared fixed body would carry the references
    // of every world in the process.
    btSphereShape _noShape{0.0f};
    btRigidBody _world{0.0f, nullptr, &_noShape};
    std::vector<std::unique_ptr<JointEntry>> _joints;
};

} // namespace PhysicsDetail
