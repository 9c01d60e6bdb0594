#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <string>
#include <vector>

// Triangles over shared vertices, with one normal and one texture coordinate per vertex. The
// drawing backend takes what is consistent: normals or uvs whose count differs from the vertices'
// are left out (up and zero), and triangles naming a vertex that does not exist are skipped.
class Mesh
{
public:
    std::string name;

    const std::vector<Vector3>& vertices() const { return _vertices; }
    void SetVertices(std::vector<Vector3> vertices);
    const std::vector<Vector3>& normals() const { return _normals; }
    void SetNormals(std::vector<Vector3> normals);
    const std::vector<Vector2>& uv() const { return _uv; }
    void SetUV(std::vector<Vector2> uv);
    // Three vertex indices a triangle.
    const std::vector<int>& triangles() const { return _triangles; }
    void SetTriangles(std::vector<int> triangles);

    // Each vertex gets the area-weighted mean of the normals of the triangles that use it.
    void RecalculateNormals();

    // Grows on every change, so the backend knows when to upload again.
    unsigned long long changeVersion() const { return _version; }

private:
    std::vector<Vector3> _vertices;
    std::vector<Vector3> _normals;
    std::vector<Vector2> _uv;
    std::vector<int> _triangles;
    unsigned long long _version = 0;
};
