#pragma once

#include "engine/physics/Collider.h"

class SphereCollider : public Collider
{
public:
    ShapeValue<Vector3> center;
    ShapeValue<float> radius = 0.5f;

    // The radius scaled by the largest axis of the transform's scale: a sphere stays a sphere.
    float worldRadius() const;
    Bounds bounds() const override;
    Vector3 localCenter() const override { return center; }
};
