/*
 * Checks how a Rigidbody answers forces, torque, drag, gravity, kinematic moves, teleports and
 * constraints. The tests build bodies through the PhysicsTest fixture, set a force, velocity or
 * target, run StepPhysics and compare velocity and position with values worked out from kStep.
 * FreeBody supplies a body with nothing else acting on it, so the expected numbers are plain
 * arithmetic. The order matters throughout: what is set before a step shows in the readings after
 * it.
 */
#include "tests/engine_physics/PhysicsFixture.h"

#include <functional>

namespace {
class PhysicsRigidbodyTest : public PhysicsTest
{
protected:
    // A free unit sphere without gravity, far from everything.
    Rigidbody& FreeBody(float mass = 1.0f)
    {
        // Each call puts its sphere at the same point, so a test that makes two bodies has to move
        // one away before the first step, or they would overlap and push each other.
        SphereCollider& sphere = Sphere("Free", {0, 50, 0});
        Rigidbody& body = sphere.gameObject().AddComponent<Rigidbody>();
        body.mass = mass;
        body.useGravity = false;
        body.angularDrag = 0.0f;
        return body;
    }
};

TEST_F(PhysicsRigidbodyTest, ForceModesChangeTheVelocityOfOneStep)
{
    // mass 2, step 0.02 s, push 10 along x.
    struct Case
    {
        ForceMode mode;
        float expected;
    };
    // With these numbers the four results are 0.1, 0.2, 5 and 10. Force and Impulse divide by the
    // mass; Force and Acceleration are spread over the step.
    const Case cases[] = {
        {ForceMode::Force, 10.0f / 2.0f * kStep},
        {ForceMode::Acceleration, 10.0f * kStep},
        {ForceMode::Impulse, 10.0f / 2.0f},
        {ForceMode::VelocityChange, 10.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // Each mode starts with a new body at rest, so no speed carries over from the mode before.
        Restart();
        Rigidbody& body = FreeBody(2.0f);
        body.AddForce({10, 0, 0}, c.mode);
        StepPhysics();
        EXPECT_NEAR(body.velocity().x, c.expected, 1e-5f);
        // The position already moves with the new velocity in the same step: for Force that is 0.1
        // * 0.02 = 0.002, where moving with the old velocity would give 0.
        EXPECT_NEAR(body.position().x, c.expected * kStep, 1e-5f);
        // Forces act in one step only.
        StepPhysics();
        EXPECT_NEAR(body.velocity().x, c.expected, 1e-5f);

        body.SetAngularVelocity(Vector3::zero());
        body.AddTorque({0, 10, 0}, c.mode);
        StepPhysics();
        // Only these two modes leave the inertia out, so only they share the linear expectation.
        // The next test covers torque that goes through the inertia.
        if (c.mode == ForceMode::Acceleration || c.mode == ForceMode::VelocityChange) {
            EXPECT_NEAR(body.angularVelocity().y, c.expected, 1e-5f);
        }
    }
}

TEST_F(PhysicsRigidbodyTest, TorqueThroughInertiaTurnsAHeavierBodySlower)
{
    Rigidbody& light = FreeBody(1.0f);
    Rigidbody& heavy = FreeBody(2.0f);
    heavy.transform().SetPosition({10, 50, 0});
    light.AddTorque({0, 1, 0}, ForceMode::Impulse);
    heavy.AddTorque({0, 1, 0}, ForceMode::Impulse);
    StepPhysics();
    ASSERT_GT(light.angularVelocity().y, 0.0f);
    // For the same shape the inertia grows in proportion to the mass, so twice the mass gives half
    // the turning speed.
    EXPECT_NEAR(heavy.angularVelocity().y, light.angularVelocity().y / 2.0f, 1e-5f);

    // Off the centre, a force also turns the body.
    light.SetAngularVelocity(Vector3::zero());
    // The torque is offset x impulse = (1, 0, 0) x (0, 0, 1) = (0, -1, 0), hence the negative turn
    // about y. The full impulse still goes into the linear velocity: 1 / mass 1 = 1.
    light.AddForceAtPosition({0, 0, 1}, light.worldCenterOfMass() + Vector3(1, 0, 0), ForceMode::Impulse);
    StepPhysics();
    EXPECT_NEAR(light.velocity().z, 1.0f, 1e-5f);
    EXPECT_LT(light.angularVelocity().y, 0.0f);
}

TEST_F(PhysicsRigidbodyTest, DragDampsByOneOverOnePlusDragTimesStep)
{
    Rigidbody& body = FreeBody();
    body.drag = 1.0f;
    body.SetVelocity({10, 0, 0});
    StepPhysics();
    // 10 / 1.02 is about 9.80392. The simpler 10 * (1 - 0.02) = 9.8 lies outside the tolerance, so
    // this pins down the formula.
    EXPECT_NEAR(body.velocity().x, 10.0f / (1.0f + kStep), 1e-5f);
}

TEST_F(PhysicsRigidbodyTest, GravityFollowsTheSettingAndUseGravity)
{
    Physics::SetGravity({0, -5, 0});
    Rigidbody& falling = FreeBody();
    falling.useGravity = true;
    Rigidbody& floating = FreeBody();
    floating.transform().SetPosition({10, 50, 0});
    StepPhysics();
    EXPECT_NEAR(falling.velocity().y, -5.0f * kStep, 1e-5f);
    EXPECT_EQ(floating.velocity(), Vector3::zero());
    EXPECT_EQ(Physics::gravity(), Vector3(0, -5, 0));
}

TEST_F(PhysicsRigidbodyTest, KinematicVelocityReadsBackWhatWasSet)
{
    BoxCollider& box = Box("Kinematic", {0, 2, 0});
    Rigidbody& body = box.gameObject().AddComponent<Rigidbody>();
    body.isKinematic = true;
    body.SetVelocity({1, 2, 3});
    StepPhysics(5);
    EXPECT_EQ(body.velocity(), Vector3(1, 2, 3));
    // The velocity set on a kinematic body is only stored; five steps with it do not move the
    // body.
    EXPECT_EQ(body.position(), Vector3(0, 2, 0));

    for (int i = 1; i <= 5; ++i) {
        box.transform().SetPosition({0.5f * static_cast<float>(i), 2, 0});
        StepPhysics();
    }
    // The transform moved 0.5 per step, which is 25 units a second, yet the reading stays at the
    // value that was set.
    EXPECT_EQ(body.velocity(), Vector3(1, 2, 3));
    body.SetVelocity(Vector3::zero());
    EXPECT_EQ(body.velocity(), Vector3::zero());
}

TEST_F(PhysicsRigidbodyTest, KinematicMovePositionArrivesInTheNextStepAndPushes)
{
    Ground();
    BoxCollider& pusher = Box("Pusher", {-2, 0.5f, 0});
    Rigidbody& body = pusher.gameObject().AddComponent<Rigidbody>();
    body.isKinematic = true;
    BoxCollider& crate = Box("Crate", {0, 0.5f, 0});
    crate.gameObject().AddComponent<Rigidbody>();
    StepPhysics(10);

    for (int i = 1; i <= 25; ++i) {
        body.MovePosition({-2.0f + 0.05f * static_cast<float>(i), 0.5f, 0});
        // MovePosition only sets a target, so before the step the body still reports the place of
        // the previous round.
        EXPECT_NEAR(body.position().x, -2.0f + 0.05f * static_cast<float>(i - 1), 1e-5f);
        StepPhysics();
    }
    EXPECT_NEAR(body.position().x, -0.75f, 1e-5f);
    // The pusher ends at -0.75 with its right face at -0.25, so the crate's centre has to be near
    // 0.25 or beyond. The bound of 0.2 allows for a little penetration.
    EXPECT_GT(crate.transform().position().x, 0.2f);
}

TEST_F(PhysicsRigidbodyTest, MovingTheTransformTeleportsADynamicBody)
{
    Rigidbody& body = FreeBody();
    body.SetVelocity({1, 0, 0});
    StepPhysics();
    body.transform().SetPosition({-5, 20, 0});
    StepPhysics();
    // The jump is not turned into speed: the body goes on from the new place with its old
    // velocity, 1 * 0.02 further along x.
    EXPECT_NEAR(body.position().x, -5.0f + kStep, 1e-5f);
    EXPECT_NEAR(body.position().y, 20.0f, 1e-5f);
    EXPECT_NEAR(body.velocity().x, 1.0f, 1e-5f);
}

TEST_F(PhysicsRigidbodyTest, FrozenAxesKeepTheirPositionAndRotation)
{
    Rigidbody& body = FreeBody();
    body.useGravity = true;
    body.constraints = RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation;
    body.SetVelocity({1, 1, 0});
    body.AddTorque({3, 3, 3}, ForceMode::VelocityChange);
    StepPhysics(10);
    // Neither gravity nor the upward velocity of 1 may move the frozen axis, while x travels
    // freely for 10 * 0.02 = 0.2.
    EXPECT_NEAR(body.position().y, 50.0f, 1e-5f);
    EXPECT_NEAR(body.position().x, 10 * kStep, 1e-4f);
    EXPECT_EQ(body.rotation(), Quaternion::identity());
}
} // namespace
