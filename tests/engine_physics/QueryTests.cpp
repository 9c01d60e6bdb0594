/*
 * Asks the physics queries about small scenes and checks which colliders they report and what the
 * hits contain. No test here runs a physics step, so each answer depends on the query itself
 * taking in objects just created, moved or changed. Most rays start at the origin and run along
 * +z, where a unit box at z = d shows its near face at d - 0.5. Several tests query once before a
 * change and again after it, so that the first result is known to be out of date.
 */
#include "tests/engine_physics/PhysicsFixture.h"

#include <cmath>
#include <functional>
#include <limits>

namespace {
class PhysicsQueryTest : public PhysicsTest
{};

// A collider of each kind around the origin, about 1 across.
struct Enclosure
{
    const char* kind;
    std::function<Collider&()> make;
};

TEST_F(PhysicsQueryTest, CastsDoNotReportTheColliderTheyStartInside)
{
    const Enclosure enclosures[] = {
        {"sphere", []() -> Collider& { return Sphere("Inside", {}, 1.0f); }},
        {"box",
         []() -> Collider& {
             return Box("Inside", {}, {2, 2, 2});
         }},
        {"capsule",
         []() -> Collider& {
             auto& capsule = Object("Inside", {}).AddComponent<CapsuleCollider>();
             // Lays the capsule along z, the direction of the casts, so that they leave through
             // its rounded end.
             capsule.direction = 2;
             return capsule;
         }},
        {"convex mesh",
         []() -> Collider& {
             auto& mesh = Object("Inside", {}).AddComponent<MeshCollider>();
             MakeCubeMesh(mesh, 1.0f);
             mesh.convex = true;
             return mesh;
         }},
    };
    for (const Enclosure& enclosure : enclosures) {
        SCOPED_TRACE(enclosure.kind);
        Restart();
        Collider& inside = enclosure.make();
        Box("Beyond", {0, 0, 5});

        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit));
        EXPECT_EQ(hit.collider->name(), "Beyond");
        // The box at z = 5 has its near face at 4.5.
        EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
        const auto all = Physics::RaycastAll(Vector3::zero(), Vector3::forward());
        ASSERT_EQ(all.size(), 1u);
        EXPECT_EQ(all[0].collider->name(), "Beyond");
        ASSERT_TRUE(Physics::SphereCast(Vector3::zero(), 0.25f, Vector3::forward(), hit));
        EXPECT_EQ(hit.collider->name(), "Beyond");
        // The distance is how far the sphere's centre travels: it touches the face at 4.5 when the
        // centre is 0.25 short of it.
        EXPECT_NEAR(hit.distance, 4.25f, 2e-2f);

        // From outside, the same collider is hit.
        ASSERT_TRUE(Physics::Raycast({0, 0, -5}, Vector3::forward(), hit));
        // Proves that the collider was skipped above because of the starting point, and not
        // because it cannot be hit at all.
        EXPECT_EQ(hit.collider, &inside);
    }
}

TEST_F(PhysicsQueryTest, RayHitDescribesSurfaceAndBody)
{
    GameObject& body = Object("Body", {0, 0, 3});
    body.AddComponent<Rigidbody>().isKinematic = true;
    auto& part = Object("Part", {0, 0, 3}, &body.transform()).AddComponent<BoxCollider>();

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit, 10.0f));
    EXPECT_EQ(hit.point, Vector3(0, 0, 2.5f));
    EXPECT_EQ(hit.normal, Vector3::back());
    EXPECT_FLOAT_EQ(hit.distance, 2.5f);
    EXPECT_EQ(hit.collider, &part);
    EXPECT_EQ(hit.rigidbody, body.GetComponent<Rigidbody>());
    // The collider sits on the child, but the hit names the transform of the body that owns it.
    EXPECT_EQ(hit.transform, &body.transform());
}

TEST_F(PhysicsQueryTest, CastsThatCannotHitLeaveTheHitEmpty)
{
    Box("Wall", {0, 0, 3});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case
    {
        const char* name;
        Vector3 origin;
        Vector3 direction;
        float maxDistance;
    };
    const Case cases[] = {
        {"too short", {}, Vector3::forward(), 2.0f},
        {"zero length", {}, Vector3::forward(), 0.0f},
        {"negative length", {}, Vector3::forward(), -5.0f},
        {"zero direction", {}, Vector3::zero(), 10.0f},
        {"not a number", {nan, 0, 0}, Vector3::forward(), 10.0f},
        {"away from it", {}, Vector3::back(), Mathf::Infinity},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RaycastHit hit;
        // Fills the hit with stale values, so that the checks below show a miss clears it and does
        // not just leave it alone.
        hit.distance = 7.0f;
        hit.point = Vector3::one();
        EXPECT_FALSE(Physics::Raycast(c.origin, c.direction, hit, c.maxDistance));
        EXPECT_EQ(hit.collider, nullptr);
        EXPECT_EQ(hit.point, Vector3::zero());
        EXPECT_EQ(hit.distance, 0.0f);
        EXPECT_FALSE(Physics::SphereCast(c.origin, 0.1f, c.direction, hit, c.maxDistance));
    }
    EXPECT_TRUE(Physics::Raycast({}, Vector3::forward(), Mathf::Infinity));
    EXPECT_TRUE(Physics::Linecast({}, {0, 0, 4}));
    // The wall's near face is at 2.5: a line ending at 2 stops short of it, and one ending at 4
    // crosses it.
    EXPECT_FALSE(Physics::Linecast({}, {0, 0, 2}));
}

TEST_F(PhysicsQueryTest, LayerMaskAndTriggerInteractionChooseWhatIsHit)
{
    constexpr int kIgnoreRaycast = 2;
    // The three boxes stand in one line, so the name of the first hit tells which of them the mask
    // and the trigger setting let through.
    Box("Unraycastable", {0, 0, 2}).gameObject().SetLayer(kIgnoreRaycast);
    Box("Trigger", {0, 0, 4}).isTrigger = true;
    Box("Solid", {0, 0, 6});
    struct Case
    {
        int mask;
        QueryTriggerInteraction triggers;
        bool globalHitsTriggers;
        const char* expected;
        bool overlapSeesTrigger;
    };
    // UseGlobal follows the global switch, while Ignore and Collide override it whichever way it
    // is set. The default mask leaves out layer 2; a mask of only layer 2 finds the first box but
    // not the trigger, and layer 8 holds nothing.
    const Case cases[] = {
        {Physics::kDefaultRaycastLayers, QueryTriggerInteraction::UseGlobal, true, "Trigger", true},
        {Physics::kDefaultRaycastLayers, QueryTriggerInteraction::UseGlobal, false, "Solid", false},
        {Physics::kDefaultRaycastLayers, QueryTriggerInteraction::Ignore, true, "Solid", false},
        {Physics::kDefaultRaycastLayers, QueryTriggerInteraction::Collide, false, "Trigger", true},
        {Physics::kAllLayers, QueryTriggerInteraction::UseGlobal, true, "Unraycastable", true},
        {1 << kIgnoreRaycast, QueryTriggerInteraction::UseGlobal, true, "Unraycastable", false},
        {1 << 8, QueryTriggerInteraction::Collide, true, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mask " << c.mask << " triggers " << static_cast<int>(c.triggers)
                                        << " global " << c.globalHitsTriggers);
        // The scene is shared by the cases with no restart between them, so each one has to set
        // the global switch itself.
        Physics::SetQueriesHitTriggers(c.globalHitsTriggers);
        RaycastHit hit;
        const bool found = Physics::Raycast({}, Vector3::forward(), hit, 100.0f, c.mask, c.triggers);
        // Has to stop the test on a mismatch, because a hit without a collider would be
        // dereferenced below.
        ASSERT_EQ(found, c.expected != nullptr);
        if (found) {
            EXPECT_EQ(hit.collider->name(), c.expected);
        }
        // The box spans z from 1.1 to 6.9 and so reaches all three colliders; only the filters
        // decide whether the trigger is in the result.
        const auto overlap =
            Physics::OverlapBox({0, 0, 4}, {0.5f, 0.5f, 2.9f}, Quaternion::identity(), c.mask, c.triggers);
        const bool overlapFindsTrigger =
            std::any_of(overlap.begin(), overlap.end(), [](Collider* x) { return x->name() == "Trigger"; });
        EXPECT_EQ(overlapFindsTrigger, c.overlapSeesTrigger);
    }
}

TEST_F(PhysicsQueryTest, RaycastAllReportsEveryColliderOnce)
{
    Box("Near", {0, 0, 2});
    auto& mesh = Object("Mesh", {0, 0, 5}).AddComponent<MeshCollider>();
    // The ray meets the front face on the diagonal shared by its two triangles and then leaves
    // through the back face. The mesh must still be listed just once.
    MakeCubeMesh(mesh, 0.5f);
    Sphere("Far", {0, 0, 8});
    Sphere("Aside", {3, 0, 5});

    const auto hits = Physics::RaycastAll({}, Vector3::forward(), 20.0f);
    std::vector<std::string> names;
    for (const RaycastHit& hit : hits)
        names.push_back(hit.collider->name());
    // Sorted so that the test does not depend on the order in which hits are returned.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Far", "Mesh", "Near"}));
    // The two-sided mesh reports its nearest face.
    for (const RaycastHit& hit : hits) {
        if (hit.collider == &mesh) {
            EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
        }
    }
}

TEST_F(PhysicsQueryTest, OverlapBoxIsTurnedByItsOrientation)
{
    const Quaternion turn = Quaternion::Euler(0, 45, 0);
    // At 45 degrees this sphere lies about 1.06 from the centre along both x and z, well outside
    // the unturned box, which is only 0.2 deep. The other sphere misses the turned box in the same
    // way.
    Sphere("AlongTurnedAxis", turn * Vector3(1.5f, 0, 0), 0.1f);
    Sphere("AlongWorldAxis", {1.5f, 0, 0}, 0.1f);
    const Vector3 half(2.0f, 0.2f, 0.2f);

    const auto names = [](const std::vector<Collider*>& found) {
        std::vector<std::string> out;
        for (Collider* c : found)
            out.push_back(c->name());
        return out;
    };
    EXPECT_EQ(names(Physics::OverlapBox({}, half)), std::vector<std::string>{"AlongWorldAxis"});
    EXPECT_EQ(names(Physics::OverlapBox({}, half, turn)), std::vector<std::string>{"AlongTurnedAxis"});
}

TEST_F(PhysicsQueryTest, OverlapSphereNonAllocFillsAtMostItsCapacity)
{
    for (int i = 0; i < 5; ++i)
        Sphere("Ball" + std::to_string(i), {0.1f * static_cast<float>(i), 0, 0}, 0.2f);
    // Covers an empty buffer, one that is too small, one that fits exactly and one with room to
    // spare, for counts of 0, 3, 5 and 5.
    for (const size_t capacity : {0u, 3u, 5u, 8u}) {
        SCOPED_TRACE(capacity);
        std::vector<Collider*> results(capacity, nullptr);
        const int count = Physics::OverlapSphereNonAlloc({}, 1.0f, results);
        EXPECT_EQ(count, static_cast<int>(std::min<size_t>(capacity, 5)));
        // The caller's vector is filled in place and never resized.
        EXPECT_EQ(results.size(), capacity);
        // Results are packed at the front, and slots past the count keep the null they were given.
        for (size_t i = 0; i < results.size(); ++i)
            EXPECT_EQ(results[i] != nullptr, static_cast<int>(i) < count);
    }
    EXPECT_TRUE(Physics::CheckSphere({0.9f, 0, 0}, 0.3f));
    EXPECT_FALSE(Physics::CheckSphere({0, 2, 0}, 0.3f));
}

TEST_F(PhysicsQueryTest, QueriesSeeTransformsMovedThisFrame)
{
    BoxCollider& box = Box("Mover", {0, 0, 3});
    // Makes sure the box was found at its old place, so that the next query has to notice the
    // move.
    ASSERT_TRUE(Physics::Raycast({}, Vector3::forward(), 10.0f));
    box.transform().SetPosition({5, 0, 3});
    EXPECT_FALSE(Physics::Raycast({}, Vector3::forward(), 10.0f));
    EXPECT_TRUE(Physics::Raycast({5, 0, 0}, Vector3::forward(), 10.0f));
}

TEST_F(PhysicsQueryTest, QueriesSeeAnAncestorsMoveAReparentingAndABodyAddedAbove)
{
    GameObject& top = Object("Top", {0, 0, 3});
    GameObject& middle = Object("Middle", {0, 0, 3}, &top.transform());
    BoxCollider& box = Object("Box", {0, 0, 3}, &middle.transform()).AddComponent<BoxCollider>();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({}, Vector3::forward(), hit, 10.0f));
    EXPECT_EQ(hit.rigidbody, nullptr);

    // Only the topmost transform is set; the box moves because its world position is derived
    // through the middle object.
    top.transform().SetPosition({5, 0, 3});
    EXPECT_FALSE(Physics::Raycast({}, Vector3::forward(), 10.0f)) << "moved with its grandparent";
    ASSERT_TRUE(Physics::Raycast({5, 0, 0}, Vector3::forward(), hit, 10.0f));

    // The collider was already known without a body, so adding one above it has to change its
    // owner without touching the collider.
    Rigidbody& body = top.AddComponent<Rigidbody>();
    body.isKinematic = true;
    ASSERT_TRUE(Physics::Raycast({5, 0, 0}, Vector3::forward(), hit, 10.0f));
    EXPECT_EQ(hit.rigidbody, &body) << "a body above takes the collider in";

    GameObject& other = Object("Other", {-5, 0, 3});
    // With false the box keeps its local pose, which is zero here, and so lands on its new parent
    // at (-5, 0, 3). Leaving the old hierarchy also takes it away from the body on top.
    box.transform().SetParent(&other.transform(), false);
    EXPECT_TRUE(Physics::Raycast({-5, 0, 0}, Vector3::forward(), hit, 10.0f)) << "moved with its new parent";
    EXPECT_EQ(hit.rigidbody, nullptr);
}

// Each change turns a probe at (1.5, 0, 0) from outside the collider to inside it.
TEST_F(PhysicsQueryTest, ColliderChangesAtRunTimeReachTheQueries)
{
    struct Case
    {
        const char* name;
        std::function<Collider&()> make;
        std::function<void(Collider&)> change;
    };
    const Case cases[] = {
        {"sphere radius", []() -> Collider& { return Sphere("C", {}, 0.5f); },
         [](Collider& c) { static_cast<SphereCollider&>(c).radius = 2.0f; }},
        {"box size", []() -> Collider& { return Box("C", {}); },
         [](Collider& c) {
             // Half of 4 reaches x = 2, past the probe at 1.5, where the unit box ended at 0.5.
             static_cast<BoxCollider&>(c).size = {4, 1, 1};
         }},
        {"box centre", []() -> Collider& { return Box("C", {}); },
         [](Collider& c) {
             static_cast<BoxCollider&>(c).center = {1.5f, 0, 0};
         }},
        {"capsule height",
         []() -> Collider& {
             auto& capsule = Object("C", {}).AddComponent<CapsuleCollider>();
             // Direction 0 is the x axis, so the height grows towards the probe: from an end at
             // 0.5 to one at 2.
             capsule.direction = 0;
             capsule.height = 1.0f;
             return capsule;
         },
         [](Collider& c) { static_cast<CapsuleCollider&>(c).height = 4.0f; }},
        {"capsule direction",
         []() -> Collider& {
             auto& capsule = Object("C", {}).AddComponent<CapsuleCollider>();
             // Already long enough to reach the probe, but not yet lying along x; only the change
             // of direction brings it there.
             capsule.height = 4.0f;
             return capsule;
         },
         [](Collider& c) { static_cast<CapsuleCollider&>(c).direction = 0; }},
        {"transform scale", []() -> Collider& { return Box("C", {}); },
         [](Collider& c) {
             c.transform().SetLocalScale({4, 1, 1});
         }},
        {"mesh made convex",
         []() -> Collider& {
             // The cube is centred on the probe with its walls 1 away. As a triangle mesh it is a
             // hollow surface that the probe does not touch; made convex, it is solid.
             auto& mesh = Object("C", {1.5f, 0, 0}).AddComponent<MeshCollider>();
             MakeCubeMesh(mesh, 1.0f);
             return mesh;
         },
         [](Collider& c) { static_cast<MeshCollider&>(c).convex = true; }},
        {"enabled",
         []() -> Collider& {
             auto& box = Box("C", {}, {4, 1, 1});
             // The box already covers the probe, so only its being disabled keeps it out of the
             // first check.
             box.SetEnabled(false);
             return box;
         },
         [](Collider& c) { c.SetEnabled(true); }},
        {"layer",
         []() -> Collider& {
             auto& box = Box("C", {}, {4, 1, 1});
             // The check is made without a mask, and its default leaves this layer out.
             box.gameObject().SetLayer(LayerMask::NameToLayer("Ignore Raycast"));
             return box;
         },
         [](Collider& c) { c.gameObject().SetLayer(0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Collider& collider = c.make();
        // Besides proving the starting state, this makes the queries take in the collider before
        // it is changed.
        EXPECT_FALSE(Physics::CheckSphere({1.5f, 0, 0}, 0.1f));
        c.change(collider);
        EXPECT_TRUE(Physics::CheckSphere({1.5f, 0, 0}, 0.1f));
    }
}

TEST_F(PhysicsQueryTest, BoundsAndClosestPointFollowTheShape)
{
    BoxCollider& box = Box("Box", {1, 0, 0}, {2, 2, 2});
    box.transform().SetEulerAngles({0, 45, 0});
    const Bounds bounds = box.bounds();
    EXPECT_EQ(bounds.center, Vector3(1, 0, 0));
    // Bounds stay aligned with the world: turned 45 degrees about y, half sides of 1 reach cos 45
    // + sin 45 = 1.414 along x, while y keeps its 1.
    EXPECT_NEAR(bounds.extents.x, std::sqrt(2.0f), 1e-5f);
    EXPECT_NEAR(bounds.extents.y, 1.0f, 1e-5f);

    SphereCollider& sphere = Sphere("Sphere", {0, 5, 0}, 1.0f);
    const Vector3 closest = sphere.ClosestPoint({0, 8, 0});
    EXPECT_NEAR(closest.y, 6.0f, 1e-3f);
    // A point inside the shape is its own closest point and is not pushed out to the surface.
    EXPECT_EQ(sphere.ClosestPoint({0, 5.5f, 0}), Vector3(0, 5.5f, 0));
}
} // namespace
