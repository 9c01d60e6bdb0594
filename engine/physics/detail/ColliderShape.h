#pragma once

#include "engine/math/Vector3.h"

#include <array>
#include <memory>

class btCollisionShape;
class Collider;

namespace PhysicsDetail {

// The Bullet shape of one collider's geometry at its current world scale, in the collider's own
// frame (its centre and pose are not part of it). Tagged with the collider's id so that contacts
// inside compound bodies can be traced back to their collider.
class ColliderShape
{
public:
    static std::unique_ptr<ColliderShape> Build(const Collider& collider, int colliderId);
    ~ColliderShape();
    ColliderShape(const ColliderShape&) = delete;
    ColliderShape& operator=(const ColliderShape&) = delete;

    // Whether the collider's geometry, at the transform's scale `lossyScale`, is still what this
    // shape was built from.
    bool Matches(const Collider& collider, const Vector3& lossyScale) const;
    // Null when the collider has no geometry (a mesh without triangles or vertices).
    btCollisionShape* shape() const;
    // A non-convex mesh is a surface without an inside.
    bool isConvex() const;
    // Approximate, for the automatic centre of mass of a compound body.
    float volume() const;

private:
    struct Parts;
    explicit ColliderShape(std::unique_ptr<Parts> parts);
    std::unique_ptr<Parts> _parts;
};

} // namespace PhysicsDetail
