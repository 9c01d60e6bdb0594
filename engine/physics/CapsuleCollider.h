#pragma once

#include "engine/physics/Collider.h"

// A cylinder with half spheres on both ends, along one local axis.
class CapsuleCollider : public Collider
{
public:
    ShapeValue<Vector3> center;
    ShapeValue<float> radius = 0.5f;
    // End to end, the caps included.
    ShapeValue<float> height = 2.0f;
    // The local axis: 0 = X, 1 = Y, 2 = Z; any other value counts as Y.
    ShapeValue<int> direction = 1;

    int axis() const;
    // The radius scaled by the larger of the two scale axes across the capsule.
    float worldRadius() const;
    // The height scaled along the axis; never shorter than the two caps.
    float worldHeight() const;
    Bounds bounds() const override;
    Vector3 localCenter() const override { return center; }
};
