#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <utility>

class Collider;

namespace PhysicsDetail {

struct ColliderEntry;

// Which colliders may touch: never two of the same rigid body, never one of a body that detects no
// collisions, never two of bodies joined without collisions, and otherwise as the layer matrix and
// the ignored pairs say. Contacts and triggers follow the same rules.
class CollisionRules
{
public:
    CollisionRules();

    // Layers outside 0..31 collide with everything.
    bool LayersCollide(int a, int b) const;
    // Both layers in 0..31.
    void SetLayersCollide(int a, int b, bool collide);
    bool IsIgnored(const Collider& a, const Collider& b) const;
    void SetIgnored(const Collider& a, const Collider& b, bool ignore);
    // By the bodies' instance ids, which outlive the bodies. Counted: two joints between the same
    // bodies both have to let go.
    void SetBodiesJoined(std::uint64_t a, std::uint64_t b, bool joined);
    // Drops the ignored pairs of a collider that is gone for good.
    void Forget(const Collider& collider);
    bool Interacts(const ColliderEntry& a, const ColliderEntry& b) const;

    // A rule or a collider's layer changed since the last call: contacts that Bullet cached under
    // the old rules must be found afresh.
    void MarkChanged() { _changed = true; }
    bool TakeChanged() { return std::exchange(_changed, false); }

private:
    using IgnoreKey = std::pair<std::uint64_t, std::uint64_t>;
    static IgnoreKey KeyOf(const Collider& a, const Collider& b);

    // Bit b of entry a: layers a and b collide.
    std::array<std::uint32_t, 32> _layerMatrix;
    std::set<IgnoreKey> _ignoredPairs;
    std::map<IgnoreKey, int> _joinedBodies;
    bool _changed = false;
};

} // namespace PhysicsDetail
