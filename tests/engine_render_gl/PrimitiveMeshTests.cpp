/*
 * Checks the geometry of the built-in meshes and the normals Mesh computes for itself. The
 * parameterised test takes each shape with its expected half extents and verifies array sizes,
 * normals and winding; a separate test feeds Mesh a small hand-made list that includes a broken
 * triangle.
 */
#include "engine/render/PrimitiveMesh.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
struct ShapeCase
{
    PrimitiveType type;
    Vector3 halfExtent;
};

class PrimitiveMeshTest : public testing::TestWithParam<ShapeCase>
{};

TEST_P(PrimitiveMeshTest, ShapesHaveTheirSizeAndWindClockwiseAroundOutwardNormals)
{
    const auto mesh = PrimitiveMesh::Get(GetParam().type);
    const auto& vertices = mesh->vertices();
    const auto& normals = mesh->normals();
    ASSERT_EQ(normals.size(), vertices.size());
    ASSERT_EQ(mesh->uv().size(), vertices.size());
    ASSERT_EQ(mesh->triangles().size() % 3, 0u);

    Vector3 extent;
    for (size_t i = 0; i < vertices.size(); ++i) {
        extent = Vector3::Max(extent,
                              {std::fabs(vertices[i].x), std::fabs(vertices[i].y), std::fabs(vertices[i].z)});
        EXPECT_NEAR(normals[i].magnitude(), 1.0f, 1e-4f);
        // Works because the shapes are convex and centred on the origin, so an outward normal
        // points the same way as its vertex. On the flat shapes the product is 0, hence the small
        // negative allowance.
        EXPECT_GE(Vector3::Dot(normals[i], vertices[i]), -1e-5f) << "normal " << i << " points inwards";
    }
    EXPECT_NEAR(extent.x, GetParam().halfExtent.x, 1e-4f);
    EXPECT_NEAR(extent.y, GetParam().halfExtent.y, 1e-4f);
    EXPECT_NEAR(extent.z, GetParam().halfExtent.z, 1e-4f);

    const auto& triangles = mesh->triangles();
    int faced = 0;
    for (size_t i = 0; i < triangles.size(); i += 3) {
        const Vector3& a = vertices.at(triangles[i]);
        const Vector3& b = vertices.at(triangles[i + 1]);
        const Vector3& c = vertices.at(triangles[i + 2]);
        const Vector3 face = Vector3::Cross(b - a, c - a);
        if (face.magnitude() < 1e-6f)
            continue; // a pole's sliver
        // The sum is left unnormalised since only the sign of the dot product matters.
        const Vector3 normal = normals[triangles[i]] + normals[triangles[i + 1]] + normals[triangles[i + 2]];
        EXPECT_GT(Vector3::Dot(face, normal), 0.0f) << "triangle " << i / 3 << " winds the wrong way";
        ++faced;
    }
    // Without this, a mesh whose triangles were all skipped as slivers would pass.
    EXPECT_GT(faced, 0);
}

INSTANTIATE_TEST_SUITE_P(Shapes, PrimitiveMeshTest,
                         testing::Values(ShapeCase{PrimitiveType::Cube, {0.5f, 0.5f, 0.5f}},
                                         ShapeCase{PrimitiveType::Sphere, {0.5f, 0.5f, 0.5f}},
                                         ShapeCase{PrimitiveType::Capsule, {0.5f, 1.0f, 0.5f}},
                                         ShapeCase{PrimitiveType::Cylinder, {0.5f, 1.0f, 0.5f}},
                                         ShapeCase{PrimitiveType::Plane, {5.0f, 0.0f, 5.0f}},
                                         ShapeCase{PrimitiveType::Quad, {0.5f, 0.5f, 0.0f}}));

TEST(MeshTest, RecalculatedNormalsAreUnitFaceNormalsAndIgnoreBrokenTriangles)
{
    Mesh mesh;
    mesh.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {5, 5, 5}});
    // The first triangle has edges (0,1,0) and (1,0,0), whose cross product is (0,0,-1). The
    // second names vertex 7 of 4 and must add nothing to vertices 0 and 1. Vertex 3 is in no
    // triangle and ends with a zero normal.
    mesh.SetTriangles({0, 1, 2, 0, 1, 7});
    const auto version = mesh.changeVersion();

    mesh.RecalculateNormals();

    ASSERT_EQ(mesh.normals().size(), 4u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(mesh.normals()[i], Vector3(0, 0, -1)) << i;
    EXPECT_EQ(mesh.normals()[3], Vector3::zero());
    EXPECT_GT(mesh.changeVersion(), version);
}
} // namespace
