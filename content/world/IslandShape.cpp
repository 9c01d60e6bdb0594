/*
 * Builds a round frustum as plain vertex and index lists, then turns the lists into a mesh on
 * request. The island's collider takes the same lists, so the ground seen and the ground walked on
 * match.
 */
#include "content/world/IslandShape.h"

#include "engine/math/Mathf.h"
#include "engine/render/Mesh.h"

#include <cmath>

namespace {
constexpr int kSegments = 32;
}

IslandShape IslandShape::Frustum(float topRadius, float bottomRadius, float topY, float bottomY)
{
    IslandShape shape;
    for (int i = 0; i < kSegments; ++i) {
        const float angle = 2.0f * Mathf::PI * static_cast<float>(i) / kSegments;
        const float x = std::cos(angle);
        const float z = std::sin(angle);
        shape.vertices.emplace_back(x * topRadius, topY, z * topRadius);
        shape.vertices.emplace_back(x * bottomRadius, bottomY, z * bottomRadius);
    }
    // Rim vertices alternate top and bottom, so segment i owns 2i and 2i + 1; with 32 segments
    // they fill 0 to 63 and the centre is 64.
    const int centre = static_cast<int>(shape.vertices.size());
    shape.vertices.emplace_back(0.0f, topY, 0.0f);
    for (int i = 0; i < kSegments; ++i) {
        const int top = 2 * i;
        const int bottom = top + 1;
        // The modulo closes the ring: segment 31 joins 62 and 63 back to 0 and 1.
        const int nextTop = 2 * ((i + 1) % kSegments);
        const int nextBottom = nextTop + 1;
        // Counter-clockwise seen from outside and from above.
        shape.triangles.insert(shape.triangles.end(), {top, nextTop, bottom, bottom, nextTop, nextBottom});
        // Fans the flat top out from the centre; the underside gets no triangles.
        shape.triangles.insert(shape.triangles.end(), {centre, nextTop, top});
    }
    return shape;
}

std::shared_ptr<Mesh> IslandShape::ToMesh() const
{
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Island";
    mesh->SetVertices(vertices);
    mesh->SetTriangles(triangles);
    mesh->RecalculateNormals();
    return mesh;
}
