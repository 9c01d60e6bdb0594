#include "engine/physics/Physics.h"
#include "kit/player/HumanoidSwim.h"
#include "tests/kit/HumanoidFixture.h"

namespace {
using Gaitwerk::Player::HumanoidSwim;

// The add-on on the humanoid's root, with the core's own swimming kept out of the water (its ray
// sees only the ground).
class SwimAddOnTest : public HumanoidFixture
{
protected:
    SwimAddOnTest()
    {
        core.detectableLayers = 1 << TestLayers::kGround;
        swim = &humanoid.core->gameObject().AddComponent<HumanoidSwim>();
        swim->waterLayerMasker = (1 << TestLayers::kWater) | (1 << 0);
        swim->floatHeight = 0.5f;
        swim->bounceDamp = 0.0f;
        Settle();
    }

    HumanoidSwim* swim = nullptr;
};

TEST_F(SwimAddOnTest, WaterWellOverTheModelSwimsShrinksTheCapsuleAndSwitchesGravityOff)
{
    body.isKinematic = true;
    Water(1.3f);
    swim->waterLevel = 1.3f;
    Frames();
    EXPECT_TRUE(swim->isSwimming);
    EXPECT_FALSE(core.playerFeatures.useGravity);
    Frames(100);
    // The core, which swims on its own here, keeps its capsule at its crouch height each step.
    EXPECT_LT(humanoid.capsule->height, 1.5f);

    humanoid.model->transform().SetPosition({0, 0.1f, 0});
    Frames();
    EXPECT_FALSE(swim->isSwimming) << "the surface is now within 1.25 above the model";
    EXPECT_TRUE(core.playerFeatures.useGravity);
}

TEST_F(SwimAddOnTest, ShallowWaterOrAnotherLayersHitIsNoWater)
{
    const float standing = humanoid.capsule->height;
    BoxCollider& water = Water(1.25f);
    Frames(5);
    EXPECT_FALSE(swim->isSwimming) << "the surface must lie more than 1.25 above the model";
    EXPECT_TRUE(core.playerFeatures.useGravity);
    EXPECT_FALSE(animator.GetBool("Swimming"));

    water.gameObject().SetLayer(0);
    water.transform().SetPosition({0, 2, 0});
    Frames(5);
    EXPECT_FALSE(swim->isSwimming) << "not on the water layer";
    EXPECT_NEAR(humanoid.capsule->height, standing, 0.01f);
}

TEST_F(SwimAddOnTest, LiftBalancesGravityWithTheCentreAtTheSurfaceAndNoneFloatHeightAbove)
{
    struct Case
    {
        float surfaceBelowCentre;
        float expectedAcceleration;
    };
    // The model's origin is the lift's centre; the water object is deep enough to swim in, and the
    // lift takes its surface from the add-on's own setting.
    const Case cases[] = {{0.0f, 0.0f}, {-0.5f, -9.81f}, {0.25f, 9.81f * 0.5f}};
    Water(8.0f);
    // The core's extra gravity goes off from the step after the first test.
    humanoid.model->transform().SetPosition({0, 5, 0});
    Frames();
    for (const Case& c : cases) {
        body.SetVelocity(Vector3::zero());
        humanoid.model->transform().SetPosition({0, 5, 0});
        swim->waterLevel = 5.0f + c.surfaceBelowCentre;
        Frames();
        EXPECT_NEAR(body.velocity().y, c.expectedAcceleration * kStep, 1e-3f) << c.surfaceBelowCentre;
    }
}

TEST_F(SwimAddOnTest, SwimmersMoveAlongTheInputAtTheNormalOrTheFastSpeed)
{
    Water(2.0f);
    swim->waterLevel = 2.0f;
    swim->fastSpeed = 4.0f;
    Frames();
    core.moveAxis = {3, 0, 4};
    Frames();
    EXPECT_NEAR(body.velocity().x, 0.6f * 2.3f, 1e-3f);
    EXPECT_NEAR(body.velocity().z, 0.8f * 2.3f, 1e-3f);
    core.isRunning = true;
    Frames();
    EXPECT_NEAR(body.velocity().z, 0.8f * 4.0f, 1e-3f);
}

} // namespace
