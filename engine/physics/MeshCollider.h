#pragma once

#include "engine/physics/Collider.h"

#include <vector>

// A triangle mesh in local coordinates. Non-convex it is a two-sided surface for static or kinematic
// use; convex it is the hull of its vertices, a solid that dynamic bodies can carry.
class MeshCollider : public Collider
{
public:
    ShapeValue<bool> convex = false;

    // Three indices per triangle; triangles with an index outside the vertices are skipped.
    void SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles);
    const std::vector<Vector3>& vertices() const { return _vertices; }
    const std::vector<int>& triangles() const { return _triangles; }
    // Grows with every SetMesh.
    unsigned meshVersion() const { return _meshVersion; }
    Bounds bounds() const override;

private:
    std::vector<Vector3> _vertices;
    std::vector<int> _triangles;
    unsigned _meshVersion = 0;
};
