#pragma once

#include "engine/physics/Collider.h"

class BoxCollider : public Collider
{
public:
    ShapeValue<Vector3> center;
    ShapeValue<Vector3> size = Vector3::one();

    // Half the size in world units, the transform's scale applied.
    Vector3 worldHalfExtents() const;
    Bounds bounds() const override;
    Vector3 localCenter() const override { return center; }
};
