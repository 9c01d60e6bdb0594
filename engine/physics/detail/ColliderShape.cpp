/*
 * Builds the Bullet shape for a box, sphere, capsule or mesh collider and tells later whether that
 * shape still fits the collider. Build works out the collider's kind once, stores a key of seven
 * numbers taken from its sizes and scale, and makes the shape together with an approximate volume.
 * Matches computes the key again and compares it with the stored one, so a change of size, axis,
 * mesh version or scale shows up as a mismatch. A shape is not altered after Build; a mismatch
 * calls for a new one.
 */
#include "engine/physics/detail/ColliderShape.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/detail/PhysicsMath.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace PhysicsDetail {
namespace {
// Bullet misbehaves on shapes without extent; sizes below this are raised to it.
constexpr float kMinExtent = 1e-4f;
// Bullet's default margin, which boxes keep inside their faces; thin boxes get a smaller one.
constexpr float kBoxMargin = 0.04f;
// Hulls grow by their margin, so it is kept small.
constexpr float kHullMargin = 0.01f;
constexpr float kPi = 3.14159265358979f;

// NaN would never equal itself and rebuild the shape at every sync.
double Clean(float value)
{
    // Infinite values become zero too. A float widens to double without loss, so two finite values
    // that differ still differ in the key.
    return std::isfinite(value) ? value : 0.0;
}

enum class Kind
{
    None,
    Box,
    Sphere,
    Capsule,
    Mesh,
};

Kind KindOf(const Collider& collider)
{
    if (dynamic_cast<const BoxCollider*>(&collider) != nullptr)
        return Kind::Box;
    if (dynamic_cast<const SphereCollider*>(&collider) != nullptr)
        return Kind::Sphere;
    if (dynamic_cast<const CapsuleCollider*>(&collider) != nullptr)
        return Kind::Capsule;
    if (dynamic_cast<const MeshCollider*>(&collider) != nullptr)
        return Kind::Mesh;
    return Kind::None;
}

// Everything a shape is built from: the collider's own sizes and the transform's scale. A different
// key means a new shape. The kind is known, so that a sync casts nothing.
using Key = std::array<double, 7>;

// Slots 0 to 3 hold the collider's own values and slots 4 to 6 the scale. The static casts rely on
// `kind` having come from KindOf for this collider. A box of size (1, 2, 3) at scale 2 gives {1,
// 2, 3, 0, 2, 2, 2}.
Key KeyOf(Kind kind, const Collider& collider, const Vector3& scale)
{
    const double x = Clean(scale.x);
    const double y = Clean(scale.y);
    const double z = Clean(scale.z);
    switch (kind) {
    case Kind::Box: {
        const auto& box = static_cast<const BoxCollider&>(collider);
        const Vector3& size = box.size;
        return {Clean(size.x), Clean(size.y), Clean(size.z), 0, x, y, z};
    }
    case Kind::Sphere:
        return {Clean(static_cast<const SphereCollider&>(collider).radius), 0, 0, 0, x, y, z};
    case Kind::Capsule: {
        const auto& capsule = static_cast<const CapsuleCollider&>(collider);
        return {
            static_cast<double>(capsule.axis()), Clean(capsule.radius), Clean(capsule.height), 0, x, y, z};
    }
    case Kind::Mesh: {
        const auto& mesh = static_cast<const MeshCollider&>(collider);
        // Vertices and indices are not compared themselves; a change to them is noticed only
        // through the version number.
        return {mesh.convex ? 1.0 : 0.0, static_cast<double>(mesh.meshVersion()), 0, 0, x, y, z};
    }
    // A collider of no known kind has the same all-zero key at any scale, so Matches stays true
    // for it.
    case Kind::None:
        break;
    }
    return {};
}

std::unique_ptr<btCollisionShape> MakeBox(const BoxCollider& box)
{
    const Vector3 h = box.worldHalfExtents();
    const btVector3 half(std::max(h.x, kMinExtent), std::max(h.y, kMinExtent), std::max(h.z, kMinExtent));
    auto shape = std::make_unique<btBoxShape>(half);
    // The margin is at most a quarter of the thinnest half extent: 0.05 gives 0.0125, while 0.16
    // and above give the full 0.04. Bullet shrinks the inner box to suit, so the outer faces stay
    // at `half`.
    shape->setMargin(std::min(kBoxMargin, 0.25f * half[half.minAxis()]));
    return shape;
}

std::unique_ptr<btCollisionShape> MakeCapsule(const CapsuleCollider& capsule)
{
    const float radius = std::max(capsule.worldRadius(), kMinExtent);
    // Bullet wants the length between the two cap centres, not the full height. Radius 0.5 and
    // height 2 leave 1; height 0.6 would leave -0.4, which becomes 0, a sphere.
    const float cylinder = std::max(capsule.worldHeight() - 2.0f * radius, 0.0f);
    switch (capsule.axis()) {
    case 0:
        return std::make_unique<btCapsuleShapeX>(radius, cylinder);
    case 2:
        return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
    // Bullet's plain capsule stands along the y axis.
    default:
        return std::make_unique<btCapsuleShape>(radius, cylinder);
    }
}

// Multiplies the scale into each vertex, as the shape gets no scaling of its own: (1, 2, 3) at
// scale (2, 1, 1) becomes (2, 2, 3).
std::vector<Vector3> ScaledVertices(const MeshCollider& mesh)
{
    const Vector3 scale = mesh.transform().lossyScale();
    std::vector<Vector3> out;
    out.reserve(mesh.vertices().size());
    for (const Vector3& v : mesh.vertices())
        out.push_back(Vector3::Scale(v, scale));
    return out;
}

std::unique_ptr<btCollisionShape> MakeHull(const std::vector<Vector3>& vertices)
{
    if (vertices.empty())
        return nullptr;
    auto hull = std::make_unique<btConvexHullShape>();
    // Adding with false puts off the bounds, which are then computed once for all points instead
    // of after each one.
    for (const Vector3& v : vertices)
        hull->addPoint(ToBt(v), false);
    hull->recalcLocalAabb();
    hull->setMargin(kHullMargin);
    return hull;
}

// Two-sided triangles; those with an index outside the vertices or without area are left out.
std::unique_ptr<btTriangleMesh> MakeTriangles(const std::vector<Vector3>& vertices,
                                              const std::vector<int>& indices)
{
    auto mesh = std::make_unique<btTriangleMesh>();
    const auto valid = [&](int index) { return index >= 0 && static_cast<size_t>(index) < vertices.size(); };
    // Stops at the last full triple: of seven indices the first six make two triangles and the
    // seventh is ignored.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        if (!valid(indices[i]) || !valid(indices[i + 1]) || !valid(indices[i + 2]))
            continue;
        const btVector3 a = ToBt(vertices[static_cast<size_t>(indices[i])]);
        const btVector3 b = ToBt(vertices[static_cast<size_t>(indices[i + 1])]);
        const btVector3 c = ToBt(vertices[static_cast<size_t>(indices[i + 2])]);
        // The cross product is twice the triangle's area, so the squared length is below 1e-20
        // when twice the area is below 1e-10.
        if ((b - a).cross(c - a).length2() < 1e-20f)
            continue;
        mesh->addTriangle(a, b, c);
    }
    if (mesh->getNumTriangles() == 0)
        return nullptr;
    return mesh;
}

// Volume of the axis-aligned box around the points, an upper bound for a closed mesh. A flat 10 by
// 10 plane gives 0.
float BoxVolume(const std::vector<Vector3>& points)
{
    if (points.empty())
        return 0.0f;
    Vector3 min = points.front();
    Vector3 max = points.front();
    for (const Vector3& p : points) {
        min = Vector3::Min(min, p);
        max = Vector3::Max(max, p);
    }
    const Vector3 size = max - min;
    return size.x * size.y * size.z;
}
} // namespace

struct ColliderShape::Parts
{
    Kind kind = Kind::None;
    Key key{};
    bool convex = true;
    float volume = 0.0f;
    // Declared before `shape` so that it is destroyed after it: the triangle shape keeps a plain
    // pointer to this mesh.
    std::unique_ptr<btTriangleMesh> triangles;
    std::unique_ptr<btCollisionShape> shape;
};

ColliderShape::ColliderShape(std::unique_ptr<Parts> parts) : _parts(std::move(parts)) {}

// Defined here because the header only declares Parts, and the unique_ptr needs the full type to
// delete it.
ColliderShape::~ColliderShape() = default;

std::unique_ptr<ColliderShape> ColliderShape::Build(const Collider& collider, int colliderId)
{
    auto parts = std::make_unique<Parts>();
    parts->kind = KindOf(collider);
    parts->key = KeyOf(parts->kind, collider, collider.transform().lossyScale());
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        const Vector3 h = box->worldHalfExtents();
        parts->shape = MakeBox(*box);
        // Volumes use the sizes before they are raised to kMinExtent; volume() sees to the lower
        // limit.
        parts->volume = 8.0f * h.x * h.y * h.z;
    } else if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
        const float r = sphere->worldRadius();
        parts->shape = std::make_unique<btSphereShape>(std::max(r, kMinExtent));
        parts->volume = 4.0f / 3.0f * kPi * r * r * r;
    } else if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
        const float r = capsule->worldRadius();
        parts->shape = MakeCapsule(*capsule);
        // Cylinder plus the two caps as one sphere: radius 0.5 and height 2 give about 0.785 +
        // 0.524 = 1.309.
        parts->volume = kPi * r * r * (capsule->worldHeight() - 2.0f * r) + 4.0f / 3.0f * kPi * r * r * r;
    } else if (const auto* mesh = dynamic_cast<const MeshCollider*>(&collider)) {
        const std::vector<Vector3> vertices = ScaledVertices(*mesh);
        parts->volume = BoxVolume(vertices);
        parts->convex = mesh->convex;
        // Both branches can leave the shape null, a hull without vertices and a surface without
        // usable triangles; the object is still returned, with its key, so the empty result can be
        // matched as well.
        if (mesh->convex) {
            parts->shape = MakeHull(vertices);
        } else if ((parts->triangles = MakeTriangles(vertices, mesh->triangles()))) {
            parts->shape = std::make_unique<btBvhTriangleMeshShape>(parts->triangles.get(), true);
        }
    }
    if (parts->shape)
        parts->shape->setUserIndex(colliderId);
    // The constructor is private, which std::make_unique could not reach.
    return std::unique_ptr<ColliderShape>(new ColliderShape(std::move(parts)));
}

// The collider must be of the kind the shape was built from, since KeyOf casts by the stored kind
// without a check.
bool ColliderShape::Matches(const Collider& collider, const Vector3& lossyScale) const
{
    return _parts->key == KeyOf(_parts->kind, collider, lossyScale);
}

btCollisionShape* ColliderShape::shape() const
{
    return _parts->shape.get();
}

bool ColliderShape::isConvex() const
{
    return _parts->convex;
}

float ColliderShape::volume() const
{
    // A flat mesh or a zero-sized collider still gets a positive volume, so it can serve as a
    // weight or divisor.
    return std::max(_parts->volume, 1e-9f);
}

} // namespace PhysicsDetail
