#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/ShapeValue.h"

#include <memory>

class Rigidbody;

// A shape that takes part in physics. On an object without a rigid body above it, it is static;
// with one, it is part of that body (colliders on children of a rigid body form one compound body).
// Geometry, trigger switch and material may change at any time; the next physics step or query
// sees the change. The transform's lossy scale scales the shape.
class Collider : public Behaviour
{
public:
    // A trigger reports overlaps and never pushes.
    ShapeValue<bool> isTrigger = false;
    // May be shared between colliders; none means the default material.
    std::shared_ptr<PhysicMaterial> sharedMaterial;

    // This collider's own material: the first call copies the shared one, so that changes to it stay
    // on this collider.
    PhysicMaterial& material();
    // The nearest rigid body on this object or above it, if any.
    Rigidbody* attachedRigidbody() const;
    // The world axis-aligned box around the shape.
    virtual Bounds bounds() const = 0;
    // The nearest point of the shape to `position`; `position` itself when it lies inside, when the
    // collider is not enabled or when the shape is a non-convex mesh (a surface has no inside).
    Vector3 ClosestPoint(const Vector3& position) const;
    // Where the shape's own origin sits in the world: the transform's position moved by its centre.
    Vector3 worldCenter() const;
    // That centre in the transform's own space.
    virtual Vector3 localCenter() const { return Vector3::zero(); }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    // Sizes from content and scales are used by magnitude; a non-finite value counts as 0.
    static float Magnitude(float value);
    static Vector3 Magnitude(const Vector3& value);

private:
    std::shared_ptr<PhysicMaterial> _ownMaterial;
};
