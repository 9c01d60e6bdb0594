/*
 * Decides whether two colliders may touch, from a symmetric bit matrix of layers, a set of ignored
 * collider pairs and a count of joints for each pair of bodies. Pairs are stored with the smaller
 * id first, so the order of the arguments does not matter. Interacts combines all the rules, and
 * the setters raise a flag that TakeChanged hands out once.
 */
#include "engine/physics/detail/CollisionRules.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BodyEntry.h"
#include "engine/physics/detail/ColliderEntry.h"

#include <algorithm>
#include <iterator>

namespace PhysicsDetail {

CollisionRules::CollisionRules()
{
    _layerMatrix.fill(~0u);
}

bool CollisionRules::LayersCollide(int a, int b) const
{
    if (a < 0 || a >= 32 || b < 0 || b >= 32)
        return true;
    // The shift binds tighter than the mask: for a = 2 and b = 5, bit 5 of row 2 is read.
    return (_layerMatrix[static_cast<size_t>(a)] >> b & 1u) != 0;
}

void CollisionRules::SetLayersCollide(int a, int b, bool collide)
{
    // Written to both rows so that LayersCollide(a, b) and LayersCollide(b, a) agree.
    const auto set = [&](int row, int column) {
        std::uint32_t& bits = _layerMatrix[static_cast<size_t>(row)];
        bits = collide ? bits | (1u << column) : bits & ~(1u << column);
    };
    set(a, b);
    set(b, a);
    MarkChanged();
}

bool CollisionRules::IsIgnored(const Collider& a, const Collider& b) const
{
    return _ignoredPairs.count(KeyOf(a, b)) > 0;
}

void CollisionRules::SetIgnored(const Collider& a, const Collider& b, bool ignore)
{
    if (ignore)
        _ignoredPairs.insert(KeyOf(a, b));
    else
        _ignoredPairs.erase(KeyOf(a, b));
    MarkChanged();
}

void CollisionRules::SetBodiesJoined(std::uint64_t a, std::uint64_t b, bool joined)
{
    const IgnoreKey key = std::minmax(a, b);
    if (joined) {
        ++_joinedBodies[key];
    } else {
        const auto it = _joinedBodies.find(key);
        if (it == _joinedBodies.end())
            return;
        // With two joints the count goes 2, 1, 0, and the pair may collide again only at 0.
        if (--it->second == 0)
            _joinedBodies.erase(it);
    }
    MarkChanged();
}

void CollisionRules::Forget(const Collider& collider)
{
    const std::uint64_t id = collider.GetInstanceID();
    // The id may stand on either side of a pair, so the whole set is searched.
    std::erase_if(_ignoredPairs,
                  [id](const IgnoreKey& pair) { return pair.first == id || pair.second == id; });
}

bool CollisionRules::Interacts(const ColliderEntry& a, const ColliderEntry& b) const
{
    if (&a == &b || (a.body != nullptr && a.body == b.body))
        return false;
    if ((a.body != nullptr && !a.body->detectCollisions) || (b.body != nullptr && !b.body->detectCollisions))
        return false;
    if (a.body != nullptr && b.body != nullptr && !_joinedBodies.empty() &&
        _joinedBodies.count(
            std::minmax(a.body->rigidbody->GetInstanceID(), b.body->rigidbody->GetInstanceID())) > 0)
        return false;
    return LayersCollide(a.layer, b.layer) && !IsIgnored(*a.collider, *b.collider);
}

CollisionRules::IgnoreKey CollisionRules::KeyOf(const Collider& a, const Collider& b)
{
    // std::minmax returns references to its arguments; converting to IgnoreKey here copies the ids
    // before the temporaries end.
    return std::minmax(a.GetInstanceID(), b.GetInstanceID());
}

} // namespace PhysicsDetail
