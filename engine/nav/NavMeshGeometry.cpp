/*
 * Turns the scene's static colliders into one list of world-space triangles. Collect filters the
 * colliders and hands each to the routine for its shape, which computes points and passes
 * triangles to AddOutward or AddUpward. Those two settle the winding, so the shape routines can
 * list corners in either order. Everything ends in Add, the only place that writes the two arrays
 * and the one that drops unusable triangles.
 */
#include "engine/nav/NavMeshGeometry.h"

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"

#include <array>
#include <cmath>

namespace {
constexpr int kRoundSegments = 12;
constexpr int kRingsPerHalf = 4;
// Compared with the squared length of the cross product, which is twice the area, so triangles
// under about 5e-7 square units are dropped.
constexpr float kDegenerateArea = 1e-12f;

bool IsFinite(const Vector3& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool OnLayers(const Collider& collider, int layerMask)
{
    const int layer = collider.gameObject().layer();
    // The range check must come before the shift, because shifting a 32-bit value by a negative
    // count or by 32 or more is undefined.
    return layer >= 0 && layer < 32 && (static_cast<unsigned>(layerMask) & (1u << layer)) != 0;
}

Vector3 AnyPerpendicular(const Vector3& axis)
{
    // Expects a unit axis. Crossing a nearly vertical axis with up would give almost nothing to
    // normalize, so such an axis is crossed with right.
    const Vector3 helper = std::fabs(axis.y) < 0.9f ? Vector3::up() : Vector3::right();
    return Vector3::Cross(axis, helper).normalized();
}
} // namespace

NavMeshGeometry NavMeshGeometry::Collect(int layerMask)
{
    NavMeshGeometry geometry;
    for (Collider* collider : Engine::Current().FindObjectsOfType<Collider>(false)) {
        if (!collider->isActiveAndEnabled() || collider->isTrigger ||
            collider->attachedRigidbody() != nullptr || !OnLayers(*collider, layerMask))
            continue;
        // A collider of some other type matches no branch and adds nothing.
        if (auto* box = dynamic_cast<BoxCollider*>(collider))
            geometry.AddBox(*box);
        else if (auto* sphere = dynamic_cast<SphereCollider*>(collider))
            geometry.AddSphere(*sphere);
        else if (auto* capsule = dynamic_cast<CapsuleCollider*>(collider))
            geometry.AddCapsule(*capsule);
        else if (auto* mesh = dynamic_cast<MeshCollider*>(collider))
            geometry.AddMesh(*mesh);
    }
    return geometry;
}

void NavMeshGeometry::AddBox(const BoxCollider& box)
{
    const Vector3 centre = box.worldCenter();
    const Vector3 half = box.worldHalfExtents();
    const Quaternion rotation = box.transform().rotation();
    std::array<Vector3, 8> corners;
    for (int i = 0; i < 8; ++i) {
        // The bits of i choose the signs: corner 5 has bits 1 and 4 set, giving (1, -1, 1).
        const Vector3 sign{(i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f};
        corners[i] = centre + rotation * Vector3::Scale(half, sign);
    }
    // Two triangles per face, corners indexed by their sign bits (x 1, y 2, z 4).
    static constexpr int kFaces[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4},
                                         {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};
    // Each face lists its corners in order around the edge, so cutting from the first to the third
    // covers it without overlap.
    for (const auto& face : kFaces) {
        AddOutward(corners[face[0]], corners[face[1]], corners[face[2]], centre);
        AddOutward(corners[face[0]], corners[face[2]], corners[face[3]], centre);
    }
}

// Expects a unit axis, as heights and ring radii are scaled directly from it. Builds ten rings,
// five per half, and joins neighbours with triangles.
void NavMeshGeometry::AddRounded(const Vector3& centre, const Vector3& axis, float radius, float halfSegment)
{
    const Vector3 side = AnyPerpendicular(axis);
    const Vector3 across = Vector3::Cross(axis, side);
    // Rings from the top pole down to the bottom one; the two equator rings bound the straight part.
    std::vector<std::array<Vector3, kRoundSegments>> rings;
    for (int half = 0; half < 2; ++half) {
        const float offset = half == 0 ? halfSegment : -halfSegment;
        for (int i = 0; i <= kRingsPerHalf; ++i) {
            // The top half counts from pole to equator and the bottom half from equator to pole,
            // so consecutive rings are always neighbours.
            const int step = half == 0 ? i : kRingsPerHalf - i;
            const float polar = step * (Mathf::PI * 0.5f / kRingsPerHalf);
            // With radius 1 and halfSegment 2 the top half runs from height 3 at the pole to 2 at
            // the equator, and the bottom half from -2 to -3.
            const float height = (half == 0 ? 1.0f : -1.0f) * radius * std::cos(polar) + offset;
            const float ringRadius = radius * std::sin(polar);
            std::array<Vector3, kRoundSegments> ring;
            for (int s = 0; s < kRoundSegments; ++s) {
                const float angle = s * (2.0f * Mathf::PI / kRoundSegments);
                ring[s] =
                    centre + axis * height + (side * std::cos(angle) + across * std::sin(angle)) * ringRadius;
            }
            rings.push_back(ring);
        }
    }
    // A pole's ring is a single repeated point, so one triangle of each quad there has no area and
    // is dropped by Add.
    for (size_t r = 0; r + 1 < rings.size(); ++r)
        for (int s = 0; s < kRoundSegments; ++s) {
            // The modulo joins the last segment to the first and closes the ring.
            const int next = (s + 1) % kRoundSegments;
            AddOutward(rings[r][s], rings[r][next], rings[r + 1][next], centre);
            AddOutward(rings[r][s], rings[r + 1][next], rings[r + 1][s], centre);
        }
}

void NavMeshGeometry::AddSphere(const SphereCollider& sphere)
{
    AddRounded(sphere.worldCenter(), Vector3::up(), sphere.worldRadius(), 0.0f);
}

void NavMeshGeometry::AddCapsule(const CapsuleCollider& capsule)
{
    // Indexed by capsule.axis(), which must be 0, 1 or 2 for x, y or z.
    static constexpr Vector3 kAxes[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
    const Vector3 axis = capsule.transform().rotation() * kAxes[capsule.axis()];
    const float radius = capsule.worldRadius();
    // The height includes both round caps: a height of 2 with radius 0.5 leaves a half segment of
    // 0.5.
    AddRounded(capsule.worldCenter(), axis, radius, capsule.worldHeight() * 0.5f - radius);
}

void NavMeshGeometry::AddMesh(const MeshCollider& mesh)
{
    const Transform& transform = mesh.transform();
    std::vector<Vector3> points;
    points.reserve(mesh.vertices().size());
    // The average of the vertices lies within a convex shape, so it can serve as the inside point
    // for AddOutward.
    Vector3 centroid;
    for (const Vector3& vertex : mesh.vertices()) {
        points.push_back(transform.TransformPoint(vertex));
        centroid += points.back();
    }
    if (!points.empty())
        centroid /= static_cast<float>(points.size());
    const std::vector<int>& triangles = mesh.triangles();
    const auto valid = [&](int index) { return index >= 0 && static_cast<size_t>(index) < points.size(); };
    // Leftover indices that don't fill a triangle are ignored, and one bad index skips its whole
    // triangle.
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        if (!valid(a) || !valid(b) || !valid(c))
            continue;
        if (mesh.convex)
            AddOutward(points[a], points[b], points[c], centroid);
        else
            AddUpward(points[a], points[b], points[c]);
    }
}

void NavMeshGeometry::AddOutward(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& inside)
{
    // The normal is compared with the direction from `inside` to the triangle's middle; swapping b
    // and c reverses it.
    const Vector3 normal = Vector3::Cross(b - a, c - a);
    if (Vector3::Dot(normal, (a + b + c) / 3.0f - inside) < 0.0f)
        Add(a, c, b);
    else
        Add(a, b, c);
}

void NavMeshGeometry::AddUpward(const Vector3& a, const Vector3& b, const Vector3& c)
{
    // A vertical triangle has a normal with y = 0 and keeps its given winding.
    if (Vector3::Cross(b - a, c - a).y < 0.0f)
        Add(a, c, b);
    else
        Add(a, b, c);
}

void NavMeshGeometry::Add(const Vector3& a, const Vector3& b, const Vector3& c)
{
    if (!IsFinite(a) || !IsFinite(b) || !IsFinite(c) ||
        Vector3::Cross(b - a, c - a).sqrMagnitude() < kDegenerateArea)
        return;
    for (const Vector3* v : {&a, &b, &c}) {
        // Taken before the insert, when the count of floats divided by three is the index of the
        // vertex about to be added: 6 floats stored means index 2. Vertices aren't shared between
        // triangles.
        _triangles.push_back(static_cast<int>(_vertices.size() / 3));
        _vertices.insert(_vertices.end(), {v->x, v->y, v->z});
    }
}
