/*
 * Turns simple solids into flat-shaded triangles. The box, the plate and the prism each come down
 * to two rings handed to AddLoft, which closes the sides with AddQuad and the ends with AddCap;
 * both of those end in AddTriangle, the one place that appends to the vertex and normal lists. The
 * lists grow in step, three entries a triangle, and ToMesh copies them out, so more pieces can be
 * added afterwards.
 */
#include "content/models/LowPolyMesh.h"

#include "engine/math/Mathf.h"
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {
Vector3 Centre(const LowPolyMesh::Ring& ring)
{
    Vector3 sum;
    for (const Vector3& point : ring)
        sum += point;
    // An empty ring gives the zero sum, which avoids a division by zero.
    return ring.empty() ? sum : sum / static_cast<float>(ring.size());
}

// Any unit vector at right angles to `axis`.
Vector3 Across(const Vector3& axis)
{
    // A helper nearly parallel to the axis would make the cross product vanish, so steep axes use
    // right instead: for (0, 1, 0) the result is (0, 0, -1).
    const Vector3 helper = std::fabs(axis.y) < 0.9f ? Vector3::up() : Vector3::right();
    return Vector3::Cross(axis, helper).normalized();
}
} // namespace

void LowPolyMesh::AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& inside)
{
    Vector3 normal = Vector3::Cross(b - a, c - a).normalized();
    // A triangle without area draws nothing and has no side to face.
    if (normal == Vector3::zero())
        return;
    const Vector3 centroid = (a + b + c) / 3.0f;
    const bool facesInside = Vector3::Dot(normal, centroid - inside) < 0.0f;
    if (facesInside)
        normal = -normal;
    // Swapping b and c reverses the winding to match the negated normal; doing one without the
    // other would set shading and facing at odds.
    _vertices.insert(_vertices.end(), {a, facesInside ? c : b, facesInside ? b : c});
    _normals.insert(_normals.end(), {normal, normal, normal});
}

void LowPolyMesh::AddQuad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d,
                          const Vector3& inside)
{
    // Split along the diagonal a-c. Where two neighbouring corners coincide, as at a loft's tip,
    // one half has no area and AddTriangle drops it, leaving a single triangle.
    AddTriangle(a, b, c, inside);
    AddTriangle(a, c, d, inside);
}

void LowPolyMesh::AddLoft(const std::vector<Ring>& rings)
{
    if (rings.size() < 2)
        return;
    for (size_t i = 0; i + 1 < rings.size(); ++i) {
        const Ring& near = rings[i];
        const Ring& far = rings[i + 1];
        const Vector3 inside = (Centre(near) + Centre(far)) * 0.5f;
        const size_t sides = std::max(near.size(), far.size());
        for (size_t k = 0; k < sides; ++k) {
            // A one-point ring is a tip that every side of the other ring meets.
            const auto at = [](const Ring& ring, size_t index) { return ring[index % ring.size()]; };
            AddQuad(at(near, k), at(near, k + 1), at(far, k + 1), at(far, k), inside);
        }
    }
    // The caps need a point on the inner side of both end planes; the midpoint between the end
    // rings serves for a loft that runs fairly straight.
    const Vector3 middle = (Centre(rings.front()) + Centre(rings.back())) * 0.5f;
    AddCap(rings.front(), middle);
    AddCap(rings.back(), middle);
}

void LowPolyMesh::AddCap(const Ring& ring, const Vector3& inside)
{
    if (ring.size() < 3)
        return;
    // A fan from the first point, right for convex rings only: 4 points give the triangles 0-1-2
    // and 0-2-3.
    for (size_t k = 1; k + 1 < ring.size(); ++k)
        AddTriangle(ring[0], ring[k], ring[k + 1], inside);
}

void LowPolyMesh::AddPlate(const std::vector<Vector3>& outline, float thickness)
{
    if (outline.size() < 3)
        return;
    const Vector3 centre = Centre(outline);
    Vector3 normal;
    // Summing the cross products around the centre averages the plane over all the edges, so no
    // single corner, even one in line with its neighbours, decides the normal.
    for (size_t k = 0; k < outline.size(); ++k)
        normal += Vector3::Cross(outline[k] - centre, outline[(k + 1) % outline.size()] - centre);
    normal = normal.normalized();
    const Vector3 half = normal * (thickness * 0.5f);
    Ring front;
    Ring back;
    for (const Vector3& point : outline) {
        front.push_back(point + half);
        back.push_back(point - half);
    }
    AddLoft({front, back});
}

void LowPolyMesh::AddBox(const Vector3& centre, const Vector3& size)
{
    const Vector3 half = size * 0.5f;
    const Ring low{centre + Vector3(-half.x, -half.y, -half.z), centre + Vector3(half.x, -half.y, -half.z),
                   centre + Vector3(half.x, -half.y, half.z), centre + Vector3(-half.x, -half.y, half.z)};
    // The upper ring keeps the order of the lower one, so equal indices are joined by upright
    // edges: 4 sides and 2 caps make 12 triangles.
    Ring high = low;
    for (Vector3& point : high)
        point.y += size.y;
    AddLoft({low, high});
}

void LowPolyMesh::AddPrism(const Vector3& start, const Vector3& end, float startRadius, float endRadius,
                           int sides)
{
    const Vector3 axis = (end - start).normalized();
    if (axis == Vector3::zero() || sides < 3)
        return;
    const Vector3 u = Across(axis);
    // Already of unit length, since axis and u are unit vectors at right angles.
    const Vector3 v = Vector3::Cross(axis, u);
    const auto ring = [&](const Vector3& centre, float radius) {
        if (radius <= 0.0f)
            return Ring{centre};
        Ring points;
        for (int k = 0; k < sides; ++k) {
            const float angle = 2.0f * Mathf::PI * static_cast<float>(k) / static_cast<float>(sides);
            points.push_back(centre + (u * std::cos(angle) + v * std::sin(angle)) * radius);
        }
        return points;
    };
    AddLoft({ring(start, startRadius), ring(end, endRadius)});
}

LowPolyMesh::Ring LowPolyMesh::Ellipse(const Vector3& centre, float width, float height, int sides)
{
    Ring ring;
    for (int k = 0; k < sides; ++k) {
        // Sine drives X and cosine Y, so index 0 is the top; with 4 sides the points run top, +X,
        // bottom, -X.
        const float angle = 2.0f * Mathf::PI * static_cast<float>(k) / static_cast<float>(sides);
        ring.push_back(centre +
                       Vector3(std::sin(angle) * width * 0.5f, std::cos(angle) * height * 0.5f, 0.0f));
    }
    return ring;
}

std::shared_ptr<Mesh> LowPolyMesh::ToMesh(const std::string& name) const
{
    auto mesh = std::make_shared<Mesh>();
    mesh->name = name;
    mesh->SetVertices(_vertices);
    mesh->SetNormals(_normals);
    // No vertex is shared between triangles, so the indices simply count 0, 1, 2 and so on.
    std::vector<int> triangles(_vertices.size());
    std::iota(triangles.begin(), triangles.end(), 0);
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}
