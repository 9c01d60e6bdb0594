/*
 * Replaces the mesh's arrays one at a time, raising the version with each, and derives normals
 * from the triangles.
 */
#include "engine/render/Mesh.h"

void Mesh::SetVertices(std::vector<Vector3> vertices)
{
    _vertices = std::move(vertices);
    ++_version;
}

void Mesh::SetNormals(std::vector<Vector3> normals)
{
    _normals = std::move(normals);
    ++_version;
}

void Mesh::SetUV(std::vector<Vector2> uv)
{
    _uv = std::move(uv);
    ++_version;
}

void Mesh::SetTriangles(std::vector<int> triangles)
{
    _triangles = std::move(triangles);
    ++_version;
}

void Mesh::RecalculateNormals()
{
    const int count = static_cast<int>(_vertices.size());
    std::vector<Vector3> normals(_vertices.size(), Vector3::zero());
    // One or two indices left over at the end make no triangle and are ignored.
    for (size_t i = 0; i + 2 < _triangles.size(); i += 3) {
        const int a = _triangles[i];
        const int b = _triangles[i + 1];
        const int c = _triangles[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count)
            continue;
        // The cross product's length is twice the area, which weights the face.
        const Vector3 face = Vector3::Cross(_vertices[b] - _vertices[a], _vertices[c] - _vertices[a]);
        normals[a] += face;
        normals[b] += face;
        normals[c] += face;
    }
    // Normalised only after all faces are summed, so that larger triangles keep their greater
    // pull.
    for (Vector3& normal : normals)
        normal = normal.normalized();
    // Goes through the setter so that the version rises.
    SetNormals(std::move(normals));
}
