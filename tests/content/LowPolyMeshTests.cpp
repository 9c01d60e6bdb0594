/*
 * Builds small solids with LowPolyMesh, turns them into a Mesh and checks how many triangles come
 * out and which way they face. The shared helper reads the vertices in threes, so it suits meshes
 * in which each triangle has its own three vertices and one flat normal. The last test covers
 * triangles that have no area.
 */
#include "content/models/LowPolyMesh.h"
#include "engine/render/Mesh.h"

#include <gtest/gtest.h>

namespace {
// Every face seen from outside: its normal points away from `inside`, and its three vertices carry
// that normal.
void ExpectFacesOutward(const Mesh& mesh, const Vector3& inside)
{
    const std::vector<Vector3>& vertices = mesh.vertices();
    const std::vector<Vector3>& normals = mesh.normals();
    ASSERT_EQ(vertices.size(), normals.size());
    ASSERT_EQ(mesh.triangles().size(), vertices.size());
    for (size_t i = 0; i + 2 < vertices.size(); i += 3) {
        // The cross product follows the winding, so a reversed triangle gives a negative dot
        // product below even if its stored normals are right.
        const Vector3 face = Vector3::Cross(vertices[i + 1] - vertices[i], vertices[i + 2] - vertices[i]);
        const Vector3 centroid = (vertices[i] + vertices[i + 1] + vertices[i + 2]) / 3.0f;
        EXPECT_GT(Vector3::Dot(face, centroid - inside), 0.0f) << "triangle " << i / 3;
        for (size_t k = i; k < i + 3; ++k)
            EXPECT_EQ(normals[k], face.normalized());
    }
}

TEST(LowPolyMeshTest, BoxHasTwelveFacesTurnedAwayFromItsCentre)
{
    LowPolyMesh box;
    box.AddBox({1, 2, 3}, {2, 1, 4});
    EXPECT_EQ(box.triangleCount(), 12);
    ExpectFacesOutward(*box.ToMesh("Box"), {1, 2, 3});
}

TEST(LowPolyMeshTest, PrismToAPointClosesOnlyItsWideEnd)
{
    LowPolyMesh cone;
    cone.AddPrism({0, 0, 0}, {0, 0, 2}, 1.0f, 0.0f, 5);
    // Five sides meeting at the tip, and three triangles closing the pentagon.
    EXPECT_EQ(cone.triangleCount(), 8);
    // A quarter of the way along the axis the radius is still 0.75, so the point lies well inside.
    ExpectFacesOutward(*cone.ToMesh("Cone"), {0, 0, 0.5f});
}

TEST(LowPolyMeshTest, PlateIsAClosedSlabWhicheverWayItsOutlineRuns)
{
    const std::vector<Vector3> outline{{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 0}};
    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(reversed);
        LowPolyMesh plate;
        plate.AddPlate(reversed ? std::vector<Vector3>(outline.rbegin(), outline.rend()) : outline, 0.2f);
        // Two triangles for each broad side and two for each of the four edges: 2 + 2 + 8 = 12.
        EXPECT_EQ(plate.triangleCount(), 12);
        const std::shared_ptr<Mesh> mesh = plate.ToMesh("Plate");
        ExpectFacesOutward(*mesh, {1, 0.5f, 0});
        float nearest = 1.0f;
        float farthest = -1.0f;
        for (const Vector3& vertex : mesh->vertices()) {
            nearest = std::min(nearest, vertex.z);
            farthest = std::max(farthest, vertex.z);
        }
        // The thickness of 0.2 is split evenly about the outline's plane at z = 0.
        EXPECT_FLOAT_EQ(nearest, -0.1f);
        EXPECT_FLOAT_EQ(farthest, 0.1f);
    }
}

TEST(LowPolyMeshTest, TrianglesWithoutAreaAreLeftOut)
{
    LowPolyMesh mesh;
    // These points lie on one line; the quad after it repeats its corners and collapses to a
    // segment.
    mesh.AddTriangle({0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {0, 5, 0});
    mesh.AddQuad({0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {0, 5, 0});
    EXPECT_TRUE(mesh.empty());
}
} // namespace
