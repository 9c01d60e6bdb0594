/*
 * Builds small scenes, steps them at 0.02 s a step and checks how bodies land, slide, ignore each
 * other and wake. Tests that run several cases call Restart() before each, so references from one
 * case must not be used in the next. Most scenes stand on Ground(), whose top is at height 0: a
 * resting body's centre then lies half its own height up, and a centre below -0.5 means it went
 * through. Messages are read through ContactLog, which has to be attached before the steps whose
 * contacts it should record.
 */
#include "tests/engine_physics/PhysicsFixture.h"

#include <functional>

namespace {
class PhysicsCollisionTest : public PhysicsTest
{};

TEST_F(PhysicsCollisionTest, BodyDroppedOnABoxSettlesAtItsHeightAndStays)
{
    struct Case
    {
        const char* name;
        // Runs after Restart(), so that the collider belongs to the engine that the case then
        // steps.
        std::function<Collider&()> make;
        float restHeight;
    };
    const Case cases[] = {
        {"box",
         []() -> Collider& {
             return Box("Body", {0, 2, 0});
         },
         0.5f},
        {"sphere",
         []() -> Collider& {
             return Sphere("Body", {0, 2, 0}, 0.5f);
         },
         0.5f},
        {"upright capsule",
         []() -> Collider& {
             auto& capsule = Object("Body", {0, 3, 0}).AddComponent<CapsuleCollider>();
             // Without frozen rotation the capsule could topple off its round end and come to rest
             // lower than 1.0.
             capsule.gameObject().AddComponent<Rigidbody>().constraints =
                 RigidbodyConstraints::FreezeRotation;
             return capsule;
         },
         1.0f},
        {"convex mesh",
         []() -> Collider& {
             auto& mesh = Object("Body", {0, 2, 0}).AddComponent<MeshCollider>();
             MakeCubeMesh(mesh, 0.5f);
             mesh.convex = true;
             return mesh;
         },
         0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Ground();
        Collider& collider = c.make();
        // The capsule case already added a body with its constraints; the other cases get a plain
        // one here.
        Rigidbody* body = collider.GetComponent<Rigidbody>();
        if (body == nullptr)
            body = &collider.gameObject().AddComponent<Rigidbody>();
        StepPhysics(150);
        EXPECT_NEAR(body->position().y, c.restHeight, 0.02f);
        EXPECT_LT(body->velocity().magnitude(), 0.05f);
        const Vector3 settled = body->position();
        // A slow creep would pass the speed check: 0.05 over these 3 s would be 0.15, thirty times
        // the drift allowed here.
        StepPhysics(150);
        EXPECT_LT(Vector3::Distance(body->position(), settled), 0.005f);
    }
}

TEST_F(PhysicsCollisionTest, ContactMessagesReachBothSides)
{
    auto& groundLog = Ground().gameObject().AddComponent<ContactLog>();
    BoxCollider& box = Box("Crate", {0, 1, 0});
    box.gameObject().AddComponent<Rigidbody>();
    auto& crateLog = box.gameObject().AddComponent<ContactLog>();
    StepPhysics(100);

    // Changes() leaves out the stays, so a list of exactly one enter also proves that the crate
    // did not bounce off and land again.
    EXPECT_EQ(crateLog.Changes(), std::vector<std::string>{"CollisionEnter Ground"});
    EXPECT_EQ(groundLog.Changes(), std::vector<std::string>{"CollisionEnter Crate"});
    // The crate falls 0.5, which takes about 16 of the 100 steps. Some 84 remain for stays, so
    // more than 80 means that a stay comes in nearly each step of rest.
    EXPECT_GT(crateLog.Count("CollisionStay Ground"), 80);
    EXPECT_EQ(crateLog.Count("CollisionStay Ground"), groundLog.Count("CollisionStay Crate"));

    const Collision& hit = crateLog.firstEnter;
    ASSERT_FALSE(hit.contacts.empty());
    EXPECT_GT(hit.contacts.front().normal.y, 0.99f);
    EXPECT_EQ(hit.contacts.front().thisCollider, &box);
    // The ground has a collider but no Rigidbody, so the crate's side of the collision carries
    // none.
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_EQ(hit.gameObject->name(), "Ground");
    // The ground moves up toward the falling crate.
    EXPECT_GT(hit.relativeVelocity.y, 1.0f);
    // Both sides get the same contact seen from their own end, so normal and relative velocity
    // change sign.
    EXPECT_LT(groundLog.firstEnter.contacts.front().normal.y, -0.99f);
    EXPECT_LT(groundLog.firstEnter.relativeVelocity.y, -1.0f);
    EXPECT_EQ(groundLog.firstEnter.rigidbody, box.GetComponent<Rigidbody>());

    // Lifted off, the crate leaves the contact.
    box.GetComponent<Rigidbody>()->SetVelocity({0, 5, 0});
    // Ten steps take about 2 off the upward speed of 5, so the crate is still rising, roughly 0.8
    // above its rest, when the exit is checked.
    StepPhysics(10);
    EXPECT_EQ(crateLog.Changes().back(), "CollisionExit Ground");
    EXPECT_EQ(groundLog.Changes().back(), "CollisionExit Crate");
}

TEST_F(PhysicsCollisionTest, KinematicBodiesReportNoCollisionWithStaticOnes)
{
    auto& groundLog = Ground().gameObject().AddComponent<ContactLog>();
    // The box reaches from -0.1 to 0.9 and so overlaps the ground. The silence comes from the
    // kinds of body, not from a gap.
    BoxCollider& box = Box("Kinematic", {0, 0.4f, 0});
    box.gameObject().AddComponent<Rigidbody>().isKinematic = true;
    StepPhysics(5);
    EXPECT_TRUE(groundLog.events.empty());
}

TEST_F(PhysicsCollisionTest, IgnoredPairsAndLayersLetBodiesPassThrough)
{
    struct Case
    {
        const char* name;
        std::function<void(Collider& ground, Collider& ball)> ignore;
        std::function<void(Collider& ground, Collider& ball)> restore;
    };
    const Case cases[] = {
        {"collider pair", [](Collider& g, Collider& b) { Physics::IgnoreCollision(g, b); },
         [](Collider& g, Collider& b) { Physics::IgnoreCollision(g, b, false); }},
        {"layers",
         [](Collider&, Collider& b) {
             // The ground stays on layer 0. Restoring clears only the layer pair and leaves the
             // ball on layer 8, so ignoring a second time works the same way.
             b.gameObject().SetLayer(8);
             Physics::IgnoreLayerCollision(8, 0);
         },
         [](Collider&, Collider&) { Physics::IgnoreLayerCollision(8, 0, false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Collider& ground = Ground();
        SphereCollider& ball = Sphere("Ball", {0, 2, 0});
        Rigidbody& body = ball.gameObject().AddComponent<Rigidbody>();
        auto& log = ball.gameObject().AddComponent<ContactLog>();
        c.ignore(ground, ball);
        // Each case sets one of the two kinds of ignoring, so either answer will do.
        EXPECT_TRUE(Physics::GetIgnoreCollision(ground, ball) || Physics::GetIgnoreLayerCollision(8, 0));
        StepPhysics(50);
        EXPECT_LT(body.position().y, -0.5f);
        EXPECT_TRUE(log.events.empty());

        c.restore(ground, ball);
        // After 1 s of falling the ball is about 3 below the floor and moving at nearly 10. Both
        // position and speed have to be reset for a fresh landing.
        body.SetPosition({0, 2, 0});
        body.SetVelocity(Vector3::zero());
        StepPhysics(100);
        EXPECT_NEAR(body.position().y, 0.5f, 0.02f);
        EXPECT_EQ(log.Count("CollisionEnter Ground"), 1);

        // Ignored while resting, the contact it already had no longer holds it up.
        c.ignore(ground, ball);
        StepPhysics(50);
        EXPECT_LT(body.position().y, -0.5f);
        EXPECT_EQ(log.Changes().back(), "CollisionExit Ground");
    }
}

TEST_F(PhysicsCollisionTest, CollidersOfOneBodyNeverTouchEachOther)
{
    Ground();
    GameObject& root = Object("Body", {0, 2, 0});
    Rigidbody& body = root.AddComponent<Rigidbody>();
    auto& rootLog = root.AddComponent<ContactLog>();
    root.AddComponent<BoxCollider>();
    // The position is in world space, 0.3 from the box's centre, so the sphere starts inside its
    // sibling collider. If the two collided, they would push at once and log an enter under one of
    // the two names checked below.
    Object("Overlapping", {0.3f, 2, 0}, &root.transform()).AddComponent<SphereCollider>();
    StepPhysics(100);
    // No push between the parts; resting on the lower of them.
    EXPECT_NEAR(body.position().y, 0.5f, 0.02f);
    EXPECT_EQ(rootLog.Count("CollisionEnter Body"), 0);
    EXPECT_EQ(rootLog.Count("CollisionEnter Overlapping"), 0);
    // Box and sphere may each touch the ground and log their own enter, hence at least one.
    EXPECT_GE(rootLog.Count("CollisionEnter Ground"), 1);
}

TEST_F(PhysicsCollisionTest, MaterialsDecideBounceAndFriction)
{
    const auto drop = [&](float bounciness) {
        Restart();
        // Both materials get the same value, so the result does not depend on how the pair is
        // combined.
        Ground().material().bounciness = bounciness;
        SphereCollider& ball = Sphere("Ball", {0, 2, 0});
        ball.material().bounciness = bounciness;
        Rigidbody& body = ball.gameObject().AddComponent<Rigidbody>();
        float highest = 0.0f;
        bool landed = false;
        for (int i = 0; i < 150; ++i) {
            StepPhysics();
            // Heights count only after the ball first moves upwards; otherwise the start at 2
            // would be the highest. A ball that never rises returns 0.
            landed = landed || body.velocity().y > 0.0f;
            if (landed)
                highest = std::max(highest, body.position().y);
        }
        return highest;
    };
    // A full bounce should come back close to 2, with room for losses. Without bounce the centre
    // may rise at most 0.05 above its rest at 0.5.
    EXPECT_GT(drop(1.0f), 1.5f);
    EXPECT_LT(drop(0.0f), 0.55f);

    const auto slide = [&](float friction) {
        Restart();
        PhysicMaterial& floor = Ground().material();
        floor.staticFriction = floor.dynamicFriction = friction;
        BoxCollider& crate = Box("Crate", {0, 0.5f, 0});
        crate.material().staticFriction = crate.material().dynamicFriction = friction;
        Rigidbody& body = crate.gameObject().AddComponent<Rigidbody>();
        // Lets the crate settle into contact before the push, so that friction acts from the start
        // of the slide.
        StepPhysics(5);
        body.SetVelocity({3, 0, 0});
        StepPhysics(50);
        return body.velocity().x;
    };
    // With friction 1 the crate slows by about 9.8 per second and stops from 3 in about 0.3 s,
    // well within the 1 s of sliding.
    EXPECT_GT(slide(0.0f), 2.9f);
    EXPECT_LT(slide(1.0f), 0.05f);
}

TEST_F(PhysicsCollisionTest, SharedMaterialIsCopiedOnFirstOwnUse)
{
    auto shared = std::make_shared<PhysicMaterial>();
    shared->dynamicFriction = 0.2f;
    BoxCollider& a = Box("A", {});
    BoxCollider& b = Box("B", {5, 0, 0});
    a.sharedMaterial = b.sharedMaterial = shared;
    // The first call to material() gives this collider its own copy and points sharedMaterial at
    // it. The write therefore misses the object that b still holds, and later calls return the
    // same copy.
    a.material().dynamicFriction = 0.9f;
    EXPECT_FLOAT_EQ(b.sharedMaterial->dynamicFriction, 0.2f);
    EXPECT_FLOAT_EQ(a.material().dynamicFriction, 0.9f);
    EXPECT_EQ(a.sharedMaterial.get(), &a.material());
    // The two sides ask for different modes: the average would be 0.55, but the maximum wins with
    // 0.9.
    EXPECT_FLOAT_EQ(
        PhysicMaterial::Combine(PhysicMaterialCombine::Average, PhysicMaterialCombine::Maximum, 0.2f, 0.9f),
        0.9f);
}
} // namespace

namespace {
TEST_F(PhysicsCollisionTest, SleepingBodiesWakeWhenWhatHoldsThemChanges)
{
    struct Case
    {
        const char* name;
        std::function<void(BoxCollider& ground, SphereCollider& ball)> change;
    };
    const Case cases[] = {
        {"support switched off", [](BoxCollider& g, SphereCollider&) { g.gameObject().SetActive(false); }},
        {"support moved away",
         [](BoxCollider& g, SphereCollider&) {
             g.transform().SetPosition({0, -0.5f, 30});
         }},
        {"support shrunk",
         [](BoxCollider& g, SphereCollider&) {
             // The slab now ends at x = 0.05, while the ball spans 1.5 to 2.5. This is why the
             // ball is placed off centre.
             g.size = {0.1f, 1, 0.1f};
         }},
        {"pair ignored", [](BoxCollider& g, SphereCollider& b) { Physics::IgnoreCollision(g, b); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        BoxCollider& ground = Ground();
        SphereCollider& ball = Sphere("Ball", {2, 0.5f, 0});
        Rigidbody& body = ball.gameObject().AddComponent<Rigidbody>();
        StepPhysics(300);
        // If the ball were still awake, its fall would prove nothing about waking.
        ASSERT_TRUE(body.IsSleeping());
        c.change(ground, ball);
        // The changes above leave the ball's body untouched, so a ball that is not woken would
        // stay at 0.5.
        StepPhysics(50);
        EXPECT_LT(body.position().y, -0.5f);
    }
}
} // namespace
