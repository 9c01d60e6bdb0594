/*
 * Stores a triangle mesh and computes its world box by transforming each vertex.
 */
#include "engine/physics/MeshCollider.h"

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles)
{
    _vertices = std::move(vertices);
    _triangles = std::move(triangles);
    ++_meshVersion;
    ShapeEdits::Note();
}

Bounds MeshCollider::bounds() const
{
    if (_vertices.empty())
        return Bounds(transform().position(), Vector3::zero());
    // Starts as a point at the first vertex, so nothing but the mesh widens the box.
    Bounds box(transform().TransformPoint(_vertices.front()), Vector3::zero());
    for (const Vector3& v : _vertices)
        box.Encapsulate(transform().TransformPoint(v));
    return box;
}
