/*
 * Places water boxes around the humanoid, or sets the swimming flag by hand, and checks what the
 * core makes of it after a frame: events, cleared crouch, aim and weapon, sounds and lift. The
 * constructor supplies the clips and counts three of the core's events. Tests that depend on an
 * exact water level or on steady swimming make the body kinematic, so that it does not drift
 * between frames.
 */
#include "tests/kit/HumanoidFixture.h"

namespace {
using Gaitwerk::Player::RagdollHelper;

class HumanoidSwimTest : public HumanoidFixture
{
protected:
    HumanoidSwimTest()
    {
        core.advancedSettings.splashAudio = TestHumanoid::Clip("splash");
        core.advancedSettings.swimAudio = TestHumanoid::Clip("swim");
        core.OnSwimEnter.Add([this] { ++entered; });
        core.OnSwimExit.Add([this] { ++left; });
        core.OnWeaponSwitch.Add([this] { ++switched; });
    }

    // Counters instead of flags, so that an event raised again on a later frame is noticed.
    int entered = 0;
    int left = 0;
    int switched = 0;
};

TEST_F(HumanoidSwimTest, WaterDeepOverTheModelStartsSwimmingAndClearsCrouchAimAndWeapon)
{
    Settle();
    core.crouch = true;
    core.isAiming = true;
    core.equippedWeapon = true;
    // The surface lies 1.3 above the model, just past the 1.25 at which swimming starts.
    Water(1.3f);
    Frames();

    EXPECT_TRUE(core.isSwimming);
    EXPECT_FLOAT_EQ(core.advancedSettings.swimWaterLevel, 1.3f);
    EXPECT_EQ(entered, 1);
    EXPECT_FALSE(core.crouch);
    EXPECT_FALSE(core.isAiming);
    EXPECT_FALSE(core.equippedWeapon);
    EXPECT_EQ(switched, 1);
    EXPECT_FALSE(animator.GetBool("Swimming")) << "the animator step comes before the swim step";

    Frames();
    EXPECT_EQ(entered, 1) << "entering once";
    EXPECT_TRUE(animator.GetBool("Swimming"));
}

TEST_F(HumanoidSwimTest, ShallowWaterEndsSwimmingAndNoWaterAtAllChangesNothing)
{
    Settle();
    BoxCollider& water = Water(1.2f);
    Frames();
    EXPECT_FALSE(core.isSwimming) << "the surface must lie more than 1.25 above the model";

    // Keeps gravity and buoyancy from moving the model, whose height the water level is measured
    // against.
    body.isKinematic = true;
    water.transform().SetPosition({0, 1.3f, 0});
    Frames();
    ASSERT_TRUE(core.isSwimming);
    // A surface at exactly 1.25 already ends the swim: the limit itself counts as shallow.
    water.transform().SetPosition({0, 1.25f, 0});
    Frames();
    EXPECT_FALSE(core.isSwimming);
    EXPECT_EQ(left, 1);

    water.transform().SetPosition({0, 1.3f, 0});
    Frames();
    ASSERT_TRUE(core.isSwimming);
    // With just the ground layer left, the water is no longer found. That must not be taken for
    // shallow water, so no exit event follows.
    core.detectableLayers = 1 << TestLayers::kGround;
    Frames(5);
    EXPECT_TRUE(core.isSwimming) << "frames without a water hit change nothing";
    EXPECT_EQ(left, 1);
}

TEST_F(HumanoidSwimTest, OnlyFallingInFasterThanSixSplashes)
{
    struct Case
    {
        float fallSpeed;
        int splashes;
    };
    for (const Case c : {Case{-8.0f, 1}, Case{-5.0f, 0}}) {
        // A fresh scene per case; the fixture's own humanoid goes with the old one.
        engine.reset();
        // The old engine is reset first because a plain assignment would build the new one while
        // the old still lived. From here on the case works on its own diver, not on the fixture's
        // humanoid.
        engine = std::make_unique<Engine>();
        TestLayers::Install();
        TestHumanoid diver(Vector3::zero());
        diver.core->advancedSettings.splashAudio = TestHumanoid::Clip("splash");
        Step(1, kStep);
        diver.model->transform().SetPosition({0, 20, 0});
        diver.body->SetVelocity({0, c.fallSpeed, 0});
        // The model was moved to 20, so this surface is again 1.3 above it.
        Water(21.3f);
        Step(1, kStep);
        ASSERT_TRUE(diver.core->isSwimming);
        EXPECT_EQ(TimesPlayed("splash"), c.splashes) << "falling at " << c.fallSpeed;
    }
}

TEST_F(HumanoidSwimTest, RagdollFallingIntoWaterSplashesAndGetsUpHoweverFastItMoves)
{
    Settle();
    core.ToggleRagdoll();
    ASSERT_TRUE(humanoid.ragdoll->ragdolled());
    humanoid.HipsBody().SetVelocity({5, 0, 0});
    core.ToggleRagdoll();
    ASSERT_EQ(humanoid.ragdoll->state, RagdollHelper::RagdollState::ragdolled)
        << "too fast to get up on land";

    // The hips were too fast for the toggle on land. The water gets the same body up without
    // waiting for it to slow down.
    Water(2.5f);
    Frames();
    EXPECT_TRUE(core.isSwimming);
    EXPECT_EQ(humanoid.ragdoll->state, RagdollHelper::RagdollState::blendToAnim);
    EXPECT_EQ(TimesPlayed("splash"), 1);
}

TEST_F(HumanoidSwimTest, SwimLoopPlaysWhileMovingAndPlaysOutWhenStopping)
{
    body.isKinematic = true;
    // Set by hand with no water placed. It lasts because frames without a water hit leave the flag
    // alone.
    core.isSwimming = true;
    core.moveAxis = {1, 0, 0};
    Frames();
    AudioSource& source = *humanoid.audio;
    EXPECT_TRUE(source.isPlaying());
    EXPECT_TRUE(source.loop);
    EXPECT_FLOAT_EQ(source.pitch, 0.9f);
    ASSERT_EQ(Sound().played.size(), 1u);
    EXPECT_EQ(Sound().played[0].clip, "swim");

    core.isRunning = true;
    Frames();
    EXPECT_FLOAT_EQ(source.pitch, 1.15f);
    EXPECT_EQ(Sound().played.size(), 1u) << "a playing loop is not restarted";

    core.moveAxis = Vector3::zero();
    Frames();
    EXPECT_FALSE(source.loop);
    EXPECT_FALSE(Sound().played[0].loop) << "the playing voice plays out its pass";

    core.moveAxis = {1, 0, 0};
    // Starts the loop again, so that leaving the water has something to stop.
    Frames();
    core.isSwimming = false;
    Frames();
    EXPECT_FALSE(source.loop) << "out of the water the loop stops";
}

TEST_F(HumanoidSwimTest, BuoyancyGrowsWithDepthAndIsDampedByRisingSpeed)
{
    constexpr float kOneStep = 9.81f * kStep;
    Frames();
    struct Case
    {
        const char* where;
        float levelAboveModel;
        float riseSpeed;
        float floatHeight;
        float riseAfter;
    };
    // Lift is gravity times one plus depth over float height, so 0.45 deep gives twice gravity and
    // 0.45 above gives none. A rise of 0.5 takes one gravity off, which leaves no lift at the
    // level. With a float height of 0 there is no lift at all.
    const Case cases[] = {
        // At the level the lift cancels gravity; 0.45 below it, it is twice gravity.
        {"at the level", 0.0f, 0.0f, 0.45f, 0.0f},
        {"a float height deep", 0.45f, 0.0f, 0.45f, kOneStep},
        {"a float height above", -0.45f, 0.0f, 0.45f, -kOneStep},
        {"rising at the level", 0.0f, 0.5f, 0.45f, 0.5f - kOneStep},
        {"with no float height", 0.45f, 0.0f, 0.0f, -kOneStep},
    };
    for (const Case& c : cases) {
        humanoid.model->transform().SetPosition({0, 20, 0});
        body.SetVelocity({0, c.riseSpeed, 0});
        core.isSwimming = true;
        // The level is a world height: 20.45 for a model at 20 that lies 0.45 deep.
        core.advancedSettings.swimWaterLevel = 20 + c.levelAboveModel;
        core.advancedSettings.swimFloatHeight = c.floatHeight;
        Frames();
        EXPECT_NEAR(body.velocity().y, c.riseAfter, 1e-4f) << c.where;
    }
}

} // namespace
