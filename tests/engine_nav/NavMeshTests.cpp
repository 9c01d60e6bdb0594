/*
 * Builds navigation meshes from small collider scenes and checks which points can be sampled and
 * which paths are found. Colliders come first and NavMesh::Build second, except where a first
 * query or a NavMeshSurface does the building. Cases that need a scene of their own call
 * Restart(), after which the floor and the mesh have to be made again. Walkable ground ends 0.5
 * inside each floor edge, which is where the recurring 9.5 comes from.
 */
#include "engine/nav/NavMeshSurface.h"
#include "tests/engine_nav/NavFixture.h"

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"

#include <cfloat>
#include <cmath>
#include <functional>
#include <vector>

namespace {
class NavMeshTest : public NavTest
{};

TEST_F(NavMeshTest, SamplePositionSnapsOntoTheFloorWithinTheDistanceOnly)
{
    Floor();
    NavMesh::Build(LayerMask::GetMask({"Ground"}));
    // `expected` is read only when `found` is true. The limit applies to the straight distance:
    // from (12, 0, 0) the nearest mesh point is at x = 9.5, 2.5 away and within 3, while (2, 5, 3)
    // is 5 above the floor and out of reach at 2.
    struct Case
    {
        const char* name;
        Vector3 source;
        float maxDistance;
        int areaMask;
        bool found;
        Vector3 expected;
    };
    // The walkable floor is shrunk by the agent radius (0.5) from its edges.
    const Case cases[] = {
        {"above the floor", {2, 1, 3}, 2, NavMesh::AllAreas, true, {2, 0, 3}},
        {"too high above", {2, 5, 3}, 2, NavMesh::AllAreas, false, {}},
        {"beside the edge", {12, 0, 0}, 3, NavMesh::AllAreas, true, {9.5f, 0, 0}},
        {"beyond the distance sideways", {30, 0, 0}, 5, NavMesh::AllAreas, false, {}},
        {"any distance", {1000, 50, 0}, FLT_MAX, NavMesh::AllAreas, true, {9.5f, 0, 0}},
        {"infinite distance", {0, -40, 0}, INFINITY, NavMesh::AllAreas, true, {0, 0, 0}},
        {"no walkable area in the mask", {2, 1, 3}, 2, 0, false, {}},
        {"not a number", {NAN, 0, 0}, 2, NavMesh::AllAreas, false, {}},
        {"negative distance", {2, 0, 3}, -1, NavMesh::AllAreas, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NavMeshHit hit;
        EXPECT_EQ(NavMesh::SamplePosition(c.source, hit, c.maxDistance, c.areaMask), c.found);
        // The flag in the hit has to agree with the return value, both for finds and for misses.
        EXPECT_EQ(hit.hit, c.found);
        if (c.found) {
            EXPECT_NEAR(hit.position.x, c.expected.x, 0.2f);
            EXPECT_NEAR(hit.position.y, c.expected.y, 0.1f);
            EXPECT_NEAR(hit.position.z, c.expected.z, 0.2f);
            // The distance is taken in three dimensions from the source to the snapped point, so
            // (2, 1, 3) gives about 1.
            EXPECT_NEAR(hit.distance, Vector3::Distance(hit.position, c.source), 1e-3f);
        } else {
            // A miss reports infinity in position and distance, so code that ignores the return
            // value does not read a plausible point.
            EXPECT_TRUE(std::isinf(hit.position.x));
            EXPECT_TRUE(std::isinf(hit.distance));
        }
    }
}

TEST_F(NavMeshTest, OnlyStaticCollidersOnTheMaskedLayersAreWalkable)
{
    // The three floors are 20 wide with centres 40 apart. With a search distance of 1, each query
    // below can only be answered by its own floor.
    Box("Default floor", {0, -0.5f, 0}, {20, 1, 20}, 0);
    Box("Ground floor", {40, -0.5f, 0}, {20, 1, 20});
    // A kinematic body keeps a collider out of the mesh as well, although the layer matches and
    // nothing moves it.
    Box("Moving floor", {80, -0.5f, 0}, {20, 1, 20}).gameObject().AddComponent<Rigidbody>().isKinematic =
        true;
    NavMesh::Build(LayerMask::GetMask({"Ground"}));
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 1, NavMesh::AllAreas));
    EXPECT_TRUE(NavMesh::SamplePosition({40, 0, 0}, hit, 1, NavMesh::AllAreas));
    EXPECT_FALSE(NavMesh::SamplePosition({80, 0, 0}, hit, 1, NavMesh::AllAreas));
}

TEST_F(NavMeshTest, FirstQueryBuildsFromAllLayersWhenTheSceneDidNotBuild)
{
    Box("Default floor", {0, -0.5f, 0}, {20, 1, 20}, 0);
    NavMeshHit hit;
    // No Build call came before, so the query itself triggers one. The floor is on layer 0, which
    // shows that this build is not limited to the ground layer.
    EXPECT_TRUE(NavMesh::SamplePosition({0, 0.5f, 0}, hit, 1, NavMesh::AllAreas));
}

TEST_F(NavMeshTest, NothingWalkableGivesNoMeshAndFailedQueries)
{
    NavMesh::Build();
    EXPECT_TRUE(log.Contains("NavMesh: no walkable surface to build on."));
    NavMeshHit hit;
    NavMeshPath path;
    // The search distance is unlimited, so the failure can only come from there being no mesh.
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, FLT_MAX, NavMesh::AllAreas));
    EXPECT_FALSE(NavMesh::CalculatePath({0, 0, 0}, {1, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);
}

TEST_F(NavMeshTest, PathAroundAWallIsCompleteAndTurnsPastItsEnd)
{
    Floor();
    // The wall reaches from z = -6 to 6 on a floor that ends at 10, which leaves a passage at both
    // ends.
    Box("Wall", {0, 1, 0}, {1, 2, 12});
    NavMesh::Build(LayerMask::GetMask({"Ground"}));
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-5, 0, 0}, {5, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    // Start, at least one turn and end; a straight path would have only two corners.
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_NEAR(Vector3::Distance(path.corners.front(), {-5, 0, 0}), 0.0f, 0.1f);
    EXPECT_NEAR(Vector3::Distance(path.corners.back(), {5, 0, 0}), 0.0f, 0.1f);
    // The wall reaches to |z| = 6; the agent's centre keeps its radius from it.
    bool pastTheEnd = false;
    // Only inner corners are examined, as the first and last are the end points. The agent's
    // centre should pass at 6 + 0.5 = 6.5; the bound of 6.4 leaves 0.1 for the coarseness of the
    // mesh.
    for (size_t i = 1; i + 1 < path.corners.size(); ++i)
        pastTheEnd = pastTheEnd || std::fabs(path.corners[i].z) >= 6.4f;
    EXPECT_TRUE(pastTheEnd);

    // The same query on the same mesh must repeat every corner exactly, so x and z are compared as
    // plain floats.
    NavMeshPath again;
    NavMesh::CalculatePath({-5, 0, 0}, {5, 0, 0}, NavMesh::AllAreas, again);
    ASSERT_EQ(again.corners.size(), path.corners.size());
    for (size_t i = 0; i < path.corners.size(); ++i) {
        EXPECT_EQ(again.corners[i].x, path.corners[i].x);
        EXPECT_EQ(again.corners[i].z, path.corners[i].z);
    }
}

TEST_F(NavMeshTest, EveryColliderShapeIsAnObstacleToWalkAround)
{
    struct Case
    {
        const char* name;
        // Adds one collider to an object that the loop has already given its layer and position.
        std::function<void(GameObject&)> make;
    };
    const Case cases[] = {
        {"sphere", [](GameObject& o) { o.AddComponent<SphereCollider>().radius = 2; }},
        {"capsule", [](GameObject& o) { o.AddComponent<CapsuleCollider>().radius = 2; }},
        {"lying capsule",
         [](GameObject& o) {
             auto& capsule = o.AddComponent<CapsuleCollider>();
             capsule.direction = 2;
             capsule.height = 6;
         }},
        {"convex mesh",
         [](GameObject& o) {
             auto& mesh = o.AddComponent<MeshCollider>();
             mesh.convex = true;
             // A pyramid with a square base and its tip at 3. The object sits at height 1, so the
             // base hangs 1 above the floor; the path must still bend round it rather than pass
             // beneath.
             mesh.SetMesh({{-2, 0, -2}, {2, 0, -2}, {2, 0, 2}, {-2, 0, 2}, {0, 3, 0}},
                          {0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0, 4, 0, 2, 1, 0, 3, 2});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh engine for each shape, as the previous obstacle would otherwise still stand in
        // the way and could cause the detour by itself.
        Restart();
        Floor();
        GameObject& obstacle = GameObject::Create("Obstacle", nullptr);
        obstacle.SetLayer(kGroundLayer);
        obstacle.transform().SetPosition({0, 1, 0});
        c.make(obstacle);
        NavMesh::Build(LayerMask::GetMask({"Ground"}));
        NavMeshPath path;
        ASSERT_TRUE(NavMesh::CalculatePath({-6, 0, 0}, {6, 0, 0}, NavMesh::AllAreas, path));
        EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
        // A third corner proves that the path bends, so the shape was not ignored.
        EXPECT_GE(path.corners.size(), 3u);
    }
}

TEST_F(NavMeshTest, GroundMeshIsWalkableWhicheverWayItsTrianglesWind)
{
    for (const bool clockwise : {false, true}) {
        SCOPED_TRACE(clockwise ? "clockwise" : "counter-clockwise");
        Restart();
        GameObject& ground = GameObject::Create("Ground", nullptr);
        ground.SetLayer(kGroundLayer);
        auto& mesh = ground.AddComponent<MeshCollider>();
        // Both lists describe the same square. By the right-hand rule the triangles of the first
        // face +y and those of the second -y.
        const std::vector<int> up{0, 2, 1, 0, 3, 2};
        const std::vector<int> down{0, 1, 2, 0, 2, 3};
        mesh.SetMesh({{-10, 0, -10}, {10, 0, -10}, {10, 0, 10}, {-10, 0, 10}}, clockwise ? down : up);
        NavMesh::Build(LayerMask::GetMask({"Ground"}));
        NavMeshHit hit;
        EXPECT_TRUE(NavMesh::SamplePosition({3, 0.5f, 3}, hit, 1, NavMesh::AllAreas));
    }
}

TEST_F(NavMeshTest, UnreachableTargetsGivePartialOrInvalidPaths)
{
    Floor();
    // The first floor ends at x = 10 and this one begins at x = 30, so nothing connects them.
    Floor({40, 0, 0});
    NavMesh::Build(LayerMask::GetMask({"Ground"}));
    // `found` and `status` are separate because a partial path also counts as found: a caller that
    // needs to arrive must look at the status.
    struct Case
    {
        const char* name;
        Vector3 source;
        Vector3 target;
        bool found;
        NavMeshPathStatus status;
    };
    const Case cases[] = {
        {"on another floor", {0, 0, 0}, {40, 0, 0}, true, NavMeshPathStatus::PathPartial},
        {"off the mesh", {0, 0, 0}, {0, 0, 30}, false, NavMeshPathStatus::PathInvalid},
        {"from off the mesh", {0, 10, 0}, {5, 0, 0}, false, NavMeshPathStatus::PathInvalid},
        {"not a number", {0, 0, 0}, {NAN, 0, 0}, false, NavMeshPathStatus::PathInvalid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NavMeshPath path;
        // A leftover corner is planted so that the check below shows a failed calculation empties
        // the path.
        path.corners.push_back({1, 2, 3});
        EXPECT_EQ(NavMesh::CalculatePath(c.source, c.target, NavMesh::AllAreas, path), c.found);
        EXPECT_EQ(path.status, c.status);
        EXPECT_EQ(path.corners.empty(), !c.found);
    }
    NavMeshPath partial;
    NavMesh::CalculatePath({0, 0, 0}, {40, 0, 0}, NavMesh::AllAreas, partial);
    // It ends at the reachable point nearest to the target: the first floor's far edge.
    EXPECT_NEAR(partial.corners.back().x, 9.5f, 0.2f);
}
} // namespace

TEST_F(NavMeshTest, BuildVolumeLeavesOutWhatLiesOutsideIt)
{
    Floor();
    // A seabed below and beside the floor, under the volume's bottom.
    Box("Seabed", {0, -3.5f, 0}, {60, 1, 60});
    NavMeshBuildSettings settings;
    // Centre and size: the volume spans y from -1 to 9. The floor's top at 0 is inside, the
    // seabed's top at -3 is below it.
    settings.volume = Bounds({0, 4, 0}, {40, 10, 40});
    NavMesh::Build(LayerMask::GetMask({"Ground"}), settings);
    NavMeshHit hit;
    // The point lies right on the seabed's top, yet the hit is the floor's edge nearly 11 units
    // away, so the seabed gave no mesh.
    ASSERT_TRUE(NavMesh::SamplePosition({20, -3, 0}, hit, 100, NavMesh::AllAreas));
    ExpectOnSpot(hit.position, {9.5f, 0, 0});
    NavMeshPath path;
    EXPECT_FALSE(NavMesh::CalculatePath({0, 0, 0}, {15, -3, 0}, NavMesh::AllAreas, path));

    // This volume starts at y = 45, above every collider. The new build replaces the earlier mesh,
    // so a query that would have reached the floor now fails.
    settings.volume = Bounds({0, 50, 0}, {40, 10, 40});
    NavMesh::Build(LayerMask::GetMask({"Ground"}), settings);
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 100, NavMesh::AllAreas));
}

TEST_F(NavMeshTest, SurfaceBuildsOnceTheSceneIsAwake)
{
    GameObject& surfaceObject = GameObject::Create("Surface", nullptr);
    // Adding the component must not fix the mesh yet: its mask and volume are set on the following
    // lines and the colliders are created after that.
    auto& surface = surfaceObject.AddComponent<NavMeshSurface>();
    surface.layerMask = LayerMask::GetMask({"Ground"});
    surface.settings.volume = Bounds({0, 4, 0}, {40, 10, 40});
    // Made after the surface, in the same frame, and outside the volume.
    Floor();
    Box("Seabed", {0, -3.5f, 0}, {60, 1, 60});
    // The surface builds during this frame, when everything made above is in place.
    Step();
    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition({20, -3, 0}, hit, 100, NavMesh::AllAreas));
    // Landing on the floor's edge and not on the seabed shows that the surface's own volume was
    // applied.
    ExpectOnSpot(hit.position, {9.5f, 0, 0});
}
