/*
 * Builds the vertices, normals, texture coordinates and triangles of six simple shapes in code. A
 * shape function adds points to a Builder, joins them by index through Grid, Quad or a fan of its
 * own, and Finish moves the lists into a new Mesh. Vertices are repeated wherever the normal or
 * the texture coordinate jumps, such as at cube edges, cap rims and the seam where a turn closes.
 * Create builds afresh on each call, while Get hands out meshes that it keeps for the life of the
 * program.
 */
#include "engine/render/PrimitiveMesh.h"

#include "engine/math/Mathf.h"

#include <array>
#include <cmath>

namespace {
constexpr int kSegments = 24;
// Has to stay even: Rounded gives each half kRings / 2 steps, and only an even count puts their
// shared latitude on the equator and the last ring on the pole.
constexpr int kRings = 16;
constexpr float kRadius = 0.5f;

struct Builder
{
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<int> triangles;

    // The returned index counts for all three lists, which must stay equally long because a
    // triangle index picks position, normal and texture coordinate together.
    int Add(const Vector3& position, const Vector3& normal, const Vector2& texture)
    {
        vertices.push_back(position);
        normals.push_back(normal);
        uv.push_back(texture);
        return static_cast<int>(vertices.size()) - 1;
    }
    // Corners lower left, upper left, upper right, lower right as seen from the front.
    void Quad(int lowerLeft, int upperLeft, int upperRight, int lowerRight)
    {
        triangles.insert(triangles.end(),
                         {lowerLeft, upperLeft, upperRight, lowerLeft, upperRight, lowerRight});
    }
    // Rows of `columns + 1` vertices from the bottom up, their columns turning to the viewer's right.
    void Grid(int first, int rows, int columns)
    {
        const int stride = columns + 1;
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column) {
                const int lowerLeft = first + row * stride + column;
                Quad(lowerLeft, lowerLeft + stride, lowerLeft + stride + 1, lowerLeft + 1);
            }
    }
    std::shared_ptr<Mesh> Finish(const char* name)
    {
        auto mesh = std::make_shared<Mesh>();
        mesh->name = name;
        mesh->SetVertices(std::move(vertices));
        mesh->SetNormals(std::move(normals));
        mesh->SetUV(std::move(uv));
        mesh->SetTriangles(std::move(triangles));
        return mesh;
    }
};

Vector3 Around(float turn, float radius, float y)
{
    // Turn 0 points along +X and 0.25 along +Z, which is to the right for someone looking at the
    // outside, as Grid expects.
    const float angle = turn * 2.0f * Mathf::PI;
    return {std::cos(angle) * radius, y, std::sin(angle) * radius};
}

// A face of the unit cube whose outward normal is `normal`, seen from outside with `up` upwards.
void CubeFace(Builder& builder, const Vector3& normal, const Vector3& up)
{
    // `up` must be perpendicular to `normal` and both of length 1, or the face is skewed or
    // collapses. Normal (0, 0, -1) with up (0, 1, 0) gives (1, 0, 0) and a lower left corner of
    // (-0.5, -0.5, -0.5).
    const Vector3 right = Vector3::Cross(up, -normal);
    const Vector3 centre = normal * 0.5f;
    const int lowerLeft = builder.Add(centre - right * 0.5f - up * 0.5f, normal, {0, 0});
    const int upperLeft = builder.Add(centre - right * 0.5f + up * 0.5f, normal, {0, 1});
    const int upperRight = builder.Add(centre + right * 0.5f + up * 0.5f, normal, {1, 1});
    const int lowerRight = builder.Add(centre + right * 0.5f - up * 0.5f, normal, {1, 0});
    builder.Quad(lowerLeft, upperLeft, upperRight, lowerRight);
}

std::shared_ptr<Mesh> Cube()
{
    Builder builder;
    CubeFace(builder, Vector3::right(), Vector3::up());
    CubeFace(builder, Vector3::left(), Vector3::up());
    // World up is parallel to the normals of this face and the next and would make the cross
    // product zero, so they take a Z direction as up.
    CubeFace(builder, Vector3::up(), Vector3::forward());
    CubeFace(builder, Vector3::down(), Vector3::back());
    CubeFace(builder, Vector3::forward(), Vector3::up());
    CubeFace(builder, Vector3::back(), Vector3::up());
    return builder.Finish("Cube");
}

// A sphere of radius 0.5 split at the equator, the halves `stretch` apart (0 for a sphere).
std::shared_ptr<Mesh> Rounded(float stretch, const char* name)
{
    Builder builder;
    const float totalHeight = 2.0f * kRadius + stretch;
    // Counts the gaps between vertex rows, hence the start at -1: two halves of 9 rows make 18
    // rows and 17 gaps.
    int rows = -1;
    for (int half = 0; half < 2; ++half) {
        const float centreY = half == 0 ? -stretch * 0.5f : stretch * 0.5f;
        for (int ring = 0; ring <= kRings / 2; ++ring, ++rows) {
            // The lower half runs from -90 degrees at ring 0 to 0 at ring 8, the upper half from 0
            // to 90, so the equator appears twice. With stretch 1 its rows lie at y -0.5 and 0.5
            // and the gap between them becomes the capsule's straight wall; with stretch 0 that
            // gap has no height.
            const float latitude = (static_cast<float>(ring + half * kRings / 2) / kRings - 0.5f) * Mathf::PI;
            for (int column = 0; column <= kSegments; ++column) {
                const float turn = static_cast<float>(column) / kSegments;
                const Vector3 normal = Around(turn, std::cos(latitude), std::sin(latitude));
                const Vector3 position = normal * kRadius + Vector3(0, centreY, 0);
                builder.Add(position, normal, {turn, (position.y + totalHeight * 0.5f) / totalHeight});
            }
        }
    }
    builder.Grid(0, rows, kSegments);
    return builder.Finish(name);
}

void CylinderCap(Builder& builder, float y)
{
    const Vector3 normal{0, y > 0 ? 1.0f : -1.0f, 0};
    const int centre = builder.Add({0, y, 0}, normal, {0.5f, 0.5f});
    for (int column = 0; column <= kSegments; ++column) {
        const Vector3 rim = Around(static_cast<float>(column) / kSegments, kRadius, y);
        builder.Add(rim, normal, {rim.x + 0.5f, rim.z + 0.5f});
    }
    for (int column = 0; column < kSegments; ++column) {
        const int a = centre + 1 + column;
        // Rising columns run anticlockwise seen from above and clockwise from below, so the top
        // cap swaps its two rim points to face outwards.
        if (y > 0)
            builder.triangles.insert(builder.triangles.end(), {centre, a + 1, a});
        else
            builder.triangles.insert(builder.triangles.end(), {centre, a, a + 1});
    }
}

std::shared_ptr<Mesh> Cylinder()
{
    Builder builder;
    for (const float y : {-1.0f, 1.0f})
        for (int column = 0; column <= kSegments; ++column) {
            const float turn = static_cast<float>(column) / kSegments;
            builder.Add(Around(turn, kRadius, y), Around(turn, 1.0f, 0.0f), {turn, (y + 1.0f) * 0.5f});
        }
    builder.Grid(0, 1, kSegments);
    CylinderCap(builder, 1.0f);
    CylinderCap(builder, -1.0f);
    return builder.Finish("Cylinder");
}

std::shared_ptr<Mesh> Plane()
{
    constexpr int kCells = 10;
    constexpr float kSize = 10.0f;
    Builder builder;
    for (int row = 0; row <= kCells; ++row)
        for (int column = 0; column <= kCells; ++column) {
            const Vector2 texture{static_cast<float>(column) / kCells, static_cast<float>(row) / kCells};
            builder.Add({(texture.x - 0.5f) * kSize, 0, (texture.y - 0.5f) * kSize}, Vector3::up(), texture);
        }
    builder.Grid(0, kCells, kCells);
    return builder.Finish("Plane");
}

std::shared_ptr<Mesh> Quad()
{
    Builder builder;
    for (const float y : {-0.5f, 0.5f})
        for (const float x : {-0.5f, 0.5f})
            builder.Add({x, y, 0}, Vector3::back(), {x + 0.5f, y + 0.5f});
    builder.Grid(0, 1, 1);
    return builder.Finish("Quad");
}
} // namespace

std::shared_ptr<Mesh> PrimitiveMesh::Create(PrimitiveType type)
{
    switch (type) {
    case PrimitiveType::Sphere:
        return Rounded(0.0f, "Sphere");
    case PrimitiveType::Capsule:
        return Rounded(1.0f, "Capsule");
    case PrimitiveType::Cylinder:
        return Cylinder();
    case PrimitiveType::Cube:
        return Cube();
    case PrimitiveType::Plane:
        return Plane();
    case PrimitiveType::Quad:
        return Quad();
    }
    return Cube();
}

std::shared_ptr<const Mesh> PrimitiveMesh::Get(PrimitiveType type)
{
    // Built in full on the first call. The order must match that of PrimitiveType, as the
    // enumerator's value is the index.
    static const std::array<std::shared_ptr<const Mesh>, 6> shared{
        Create(PrimitiveType::Sphere), Create(PrimitiveType::Capsule), Create(PrimitiveType::Cylinder),
        Create(PrimitiveType::Cube),   Create(PrimitiveType::Plane),   Create(PrimitiveType::Quad),
    };
    // A negative value turns into a huge index here, so the one comparison below covers both ends.
    const auto index = static_cast<size_t>(type);
    return index < shared.size() ? shared[index] : shared[static_cast<size_t>(PrimitiveType::Cube)];
}
