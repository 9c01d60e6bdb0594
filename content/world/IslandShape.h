#pragma once

#include "engine/math/Vector3.h"

#include <memory>
#include <vector>

class Mesh;

// An island's ground: a flat top with a gentle beach slope down into the sea, as one convex shape
// that both the drawing and the ground collider use.
struct IslandShape
{
    std::vector<Vector3> vertices;
    std::vector<int> triangles;

    static IslandShape Frustum(float topRadius, float bottomRadius, float topY, float bottomY);
    std::shared_ptr<Mesh> ToMesh() const;
};
