/*
 * Writes the core's input and state fields directly, advances frames and reads back the velocity,
 * run blend, capsule and jump triggers. Speeds and gravity are measured high in the air, where
 * ground contact cannot disturb them, while jumping, crouching and blocking are tested on the
 * settled body. Cases of a table share one humanoid, so each test puts position, velocity or flags
 * back between them. Obstacles are boxes placed around the model and moved away when a step needs
 * open space again.
 */
#include "tests/kit/HumanoidFixture.h"

namespace {
using Gaitwerk::Player::RagdollHelper;

class HumanoidMovementTest : public HumanoidFixture
{
protected:
    // Falling freely high above the slab, where nothing but gravity changes the velocity.
    void Lift()
    {
        humanoid.model->transform().SetPosition({0, 20, 0});
        body.SetVelocity(Vector3::zero());
    }
    void ResetJump()
    {
        // Velocity and triggers outlast a jump. Left alone, the previous jump's values could pass
        // for those of the next one.
        body.SetVelocity(Vector3::zero());
        animator.ResetTrigger("Jump Standing");
        animator.ResetTrigger("Jump Forward");
    }
};

TEST_F(HumanoidMovementTest, SpeedComesFromTheStanceValueAndTheRunBlend)
{
    struct Case
    {
        float state;
        float runBlend;
        bool swimming;
        float speed;
    };
    // Rows lie on both sides of the limits: 0.4 and 0.5, 1.49 and 1.5, 3.49 and 3.5 for the
    // stance, 1.5 and 1.6 for the run blend. Stance 1.0 moves at 2.3 up to blend 1.5 and at 4.6
    // with 1.6, or at 2.0 and 3.0 when swimming. From stance 1.5 on, a blend of 2.0 no longer adds
    // speed.
    const Case cases[] = {
        {0.4f, 1.0f, false, 1.0f},  {0.5f, 1.0f, false, 2.3f}, {1.0f, 1.5f, false, 2.3f},
        {1.0f, 1.6f, false, 4.6f},  {1.0f, 1.0f, true, 2.0f},  {1.0f, 1.6f, true, 3.0f},
        {1.49f, 2.0f, false, 4.6f}, {1.5f, 2.0f, false, 1.5f}, {3.49f, 1.0f, false, 1.5f},
        {3.5f, 1.0f, false, 0.0f},
    };
    // The first physics step does not count as moving, so it is used up before the table starts.
    Frames();
    for (const Case& c : cases) {
        Lift();
        // The axis has length 3 on purpose: the first row still expects a speed of 1.0, so the
        // length of the input must not multiply it.
        core.moveAxis = {0, 0, 3};
        core.currentMovementState = c.state;
        core.runKeyPressed = c.runBlend;
        core.isSwimming = c.swimming;
        Frames();
        EXPECT_NEAR(body.velocity().z, c.speed, 1e-4f)
            << "state " << c.state << ", run blend " << c.runBlend << (c.swimming ? ", swimming" : "");
    }
}

TEST_F(HumanoidMovementTest, NoInputStopsAtOnceAndBlendsTowardWalking)
{
    Settle();
    core.isRunning = true;
    core.runKeyPressed = 2.0f;
    body.SetVelocity({3, 0, 0});
    Frames();
    EXPECT_NEAR(body.velocity().x, 0.0f, 1e-4f);
    // A fifth of the gap closes per frame. Without input 2.0 heads for 1 and reaches 1.8; with
    // input and isRunning it heads back for 2 and reaches 1.84.
    EXPECT_FLOAT_EQ(core.runKeyPressed, 1.8f) << "running needs an input as well";

    core.moveAxis = {0, 0, 1};
    Frames();
    EXPECT_FLOAT_EQ(core.runKeyPressed, 1.84f);
}

TEST_F(HumanoidMovementTest, BlockedFrontWritesNoVelocityUnlessAimingOnTheGround)
{
    Settle();
    // The wall stands ahead on z while the input points along x, so a free path to the side does
    // not lift the block.
    Block("Wall", {0, 1, 0.5f}, {2, 2, 0.2f});
    core.moveAxis = {1, 0, 0};
    core.runKeyPressed = 1.0f;
    Frames();
    EXPECT_NEAR(body.velocity().x, 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(core.runKeyPressed, 1.0f);

    core.isAiming = true;
    // The humanoid is not running, so an open front would pull this value down toward 1. Aiming
    // brings back the velocity but not the blend.
    core.runKeyPressed = 2.0f;
    Frames();
    EXPECT_GT(body.velocity().x, 1.0f);
    EXPECT_FLOAT_EQ(core.runKeyPressed, 2.0f) << "no run blend while blocked";
}

TEST_F(HumanoidMovementTest, RootMotionLeavesTheVelocityToTheClips)
{
    // A second humanoid, because root motion is chosen by the controller handed over at
    // construction. It hangs in the air to one side, away from the fixture's own.
    TestHumanoid driven({5, 20, 0}, TestHumanoid::Controller(true));
    Frames();
    driven.core->moveAxis = {0, 0, 1};
    Frames();
    EXPECT_NEAR(driven.body->velocity().z, 0.0f, 1e-4f);
}

TEST_F(HumanoidMovementTest, ExtraGravityActsOnTopOfTheEnginesOnlyWhileAnimatedOnLand)
{
    // The fall speed that the engine's gravity alone adds in one step. Twice this means that the
    // core added its own share.
    constexpr float kOneStep = -9.81f * kStep;
    Frames();
    struct Case
    {
        const char* when;
        bool useGravity;
        bool swimming;
        RagdollHelper::RagdollState state;
        float fall;
    };
    const Case cases[] = {
        {"animated", true, false, RagdollHelper::RagdollState::animated, 2 * kOneStep},
        {"switched off", false, false, RagdollHelper::RagdollState::animated, kOneStep},
        {"swimming", true, true, RagdollHelper::RagdollState::animated, kOneStep},
        {"ragdolled", true, false, RagdollHelper::RagdollState::ragdolled, kOneStep},
    };
    for (const Case& c : cases) {
        // Starting each case at rest makes the reading the gain of exactly one step.
        Lift();
        core.playerFeatures.useGravity = c.useGravity;
        core.isSwimming = c.swimming;
        humanoid.ragdoll->state = c.state;
        Frames();
        EXPECT_NEAR(body.velocity().y, c.fall, 1e-4f) << c.when;
    }
}

TEST_F(HumanoidMovementTest, JumpReplacesTheVelocityByHowTheHumanoidStands)
{
    Settle();
    core.Jump();
    // On the spot the jump rises at 7 / 1.1, about 6.36. With input it rises at the full 7 and
    // gets 4 forward.
    EXPECT_TRUE(Near(body.velocity(), {0, 7.0f / 1.1f, 0}));
    EXPECT_TRUE(animator.GetBool("Jump Standing"));
    EXPECT_FALSE(animator.GetBool("Jump Forward"));

    ResetJump();
    core.moveAxis = {0, 0, 1};
    core.Jump();
    EXPECT_TRUE(Near(body.velocity(), {0, 7, 4}));
    EXPECT_TRUE(animator.GetBool("Jump Forward"));

    ResetJump();
    // The input still points forward from the step above, so the wall alone turns this into a
    // standing jump.
    BoxCollider& wall = Block("Wall", {0, 1, 0.5f}, {2, 2, 0.2f});
    core.Jump();
    EXPECT_TRUE(Near(body.velocity(), {0, 7.0f / 1.1f, 0})) << "a blocked front jumps on the spot";
    EXPECT_TRUE(animator.GetBool("Jump Standing"));
    wall.transform().SetPosition({0, 1, 10});

    ResetJump();
    // Water lifts the need for ground: the jump goes through with grounded false, rises at 8.4 and
    // sets neither trigger.
    core.grounded = false;
    core.isSwimming = true;
    core.Jump();
    EXPECT_TRUE(Near(body.velocity(), {0, 8.4f, 0}));
    EXPECT_FALSE(animator.GetBool("Jump Standing") || animator.GetBool("Jump Forward"));
}

TEST_F(HumanoidMovementTest, JumpIsRefusedOffTheGroundAndWhileBusy)
{
    Settle();
    struct Case
    {
        const char* when;
        // Each lambda spoils one condition. They capture nothing, which is what lets them convert
        // to a plain function pointer.
        void (*set)(TestHumanoid&);
    };
    const Case cases[] = {
        {"jumping switched off", [](TestHumanoid& h) { h.core->playerFeatures.canJump = false; }},
        {"in the air", [](TestHumanoid& h) { h.core->grounded = false; }},
        {"in another state", [](TestHumanoid& h) { h.core->inMoveState = false; }},
        {"crouched", [](TestHumanoid& h) { h.core->crouch = true; }},
        {"aiming", [](TestHumanoid& h) { h.core->isAiming = true; }},
        {"climbing", [](TestHumanoid& h) { h.core->isClimbing = true; }},
        {"ragdolled", [](TestHumanoid& h) { h.ragdoll->state = RagdollHelper::RagdollState::blendToAnim; }},
    };
    for (const Case& c : cases) {
        Frames();
        // Comes after the frame, so that whatever velocity the frame left is gone and any speed
        // found below is the jump's.
        ResetJump();
        c.set(humanoid);
        core.Jump();
        EXPECT_TRUE(Near(body.velocity(), Vector3::zero())) << c.when;
        EXPECT_FALSE(animator.GetBool("Jump Standing")) << c.when;
        core.playerFeatures.canJump = true;
        core.crouch = core.isAiming = core.isClimbing = false;
        humanoid.ragdoll->state = RagdollHelper::RagdollState::animated;
    }
}

TEST_F(HumanoidMovementTest, LowCeilingOverTheModelCrouchesItUntilItStandsUpInTheOpen)
{
    Settle();
    Transform& model = humanoid.model->transform();
    // Walked away from where the humanoid was placed: a roof over that spot is not over the body.
    model.SetPosition({5, 0, 0});
    Block("Roof over the start", {0, 1.9f, 0}, {1, 0.1f, 1});
    Settle();
    EXPECT_FALSE(core.crouch);
    EXPECT_NEAR(humanoid.capsule->height, 1.8f, 1e-3f);
    EXPECT_NEAR(humanoid.capsule->center.get().y, 0.9f, 1e-3f);

    // The box is 0.1 thick, so its underside lies at 1.85, just clear of the 1.8 capsule. The room
    // overhead decides here, not contact.
    BoxCollider& roof = Block("Low roof", {5, 1.9f, 0}, {1, 0.1f, 1});
    Frames(120);
    EXPECT_TRUE(core.crouch);
    // Crouched, the capsule has three quarters of 1.8. Its centre sits at half of that, so its
    // lower end stays at the model's origin.
    EXPECT_NEAR(humanoid.capsule->height, 1.35f, 1e-3f);
    EXPECT_NEAR(humanoid.capsule->center.get().y, 0.675f, 1e-3f);

    core.SetStand();
    EXPECT_TRUE(core.crouch) << "no standing up under the roof";
    roof.transform().SetPosition({5, 1.9f, 10});
    Settle();
    EXPECT_TRUE(core.crouch) << "leaving the roof does not stand the humanoid up";
    core.SetStand();
    EXPECT_FALSE(core.crouch);
    Frames(120);
    EXPECT_NEAR(humanoid.capsule->height, 1.8f, 1e-3f);
}

TEST_F(HumanoidMovementTest, CapsuleGrowsFromNothingToStandingHeight)
{
    // The first physics step comes before the first animator step, so it does not count as moving.
    Frames();
    EXPECT_FLOAT_EQ(humanoid.capsule->height, 2.0f) << "the capsule's own default";
    Frames();
    // The height blends up from 0, not from the default 2.0, and the first step covers a tenth:
    // 0.18 high with the centre at 0.09.
    EXPECT_NEAR(humanoid.capsule->height, 1.8f * 0.1f, 1e-5f);
    EXPECT_NEAR(humanoid.capsule->center.get().y, 0.9f * 0.1f, 1e-5f);
}

TEST_F(HumanoidMovementTest, SetCrouchTogglesInTheOpenAndAlwaysCrouchesUnderCover)
{
    Settle();
    core.SetCrouch();
    EXPECT_TRUE(core.crouch);
    core.SetCrouch();
    EXPECT_FALSE(core.crouch);

    // The underside at 4.9 is far above the head, yet it counts as cover. In the open the two
    // calls below would cancel each other out.
    Block("High roof", {0, 5.0f, 0}, {2, 0.2f, 2});
    core.SetCrouch();
    core.SetCrouch();
    EXPECT_TRUE(core.crouch);

    core.crouch = false;
    core.isSwimming = true;
    core.SetCrouch();
    EXPECT_FALSE(core.crouch) << "swimmers do not crouch";
}

TEST_F(HumanoidMovementTest, StandingUpFromTheRagdollNeedsGroundBelowTheBody)
{
    Settle();
    core.ToggleRagdoll();
    ASSERT_TRUE(humanoid.ragdoll->ragdolled());
    core.SetStand();
    EXPECT_EQ(humanoid.ragdoll->state, RagdollHelper::RagdollState::blendToAnim);

    // Lets the blend finish, so that the toggle below starts from the animated state and drops the
    // body again.
    Frames(30);
    ASSERT_EQ(humanoid.ragdoll->state, RagdollHelper::RagdollState::animated);
    humanoid.model->transform().SetPosition({0, 30, 0});
    core.ToggleRagdoll();
    core.SetStand();
    EXPECT_EQ(humanoid.ragdoll->state, RagdollHelper::RagdollState::ragdolled) << "nothing within 3 below";
}

} // namespace
