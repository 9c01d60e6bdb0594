#include "engine/physics/Physics.h"
#include "kit/core/helpers/WaterPhysics.h"
#include "tests/kit/HumanoidFixture.h"

namespace {
using Gaitwerk::Core::Helpers::WaterPhysics;

// A crate over the sea, whose object's origin is its surface.
class WaterPhysicsTest : public HumanoidFixture
{
protected:
    WaterPhysicsTest()
    {
        ground->gameObject().SetActive(false);
        GameObject& object = GameObject::Create("Crate");
        object.transform().SetPosition({5, 0, 0});
        object.AddComponent<BoxCollider>().size = {0.5f, 0.5f, 0.5f};
        crate = &object.AddComponent<Rigidbody>();
        crate->mass = 2.0f;
        floater = &object.AddComponent<WaterPhysics>();
        floater->waterLayer = 1 << TestLayers::kWater;
        floater->floatHeight = 0.5f;
        floater->bounceDamp = 0.2f;
    }

    Rigidbody* crate = nullptr;
    WaterPhysics* floater = nullptr;
};

TEST_F(WaterPhysicsTest, LiftGrowsWithDepthFromNothingAFloatHeightAboveTheSurface)
{
    struct Case
    {
        float height;
        // Per unit of mass, with the engine's gravity.
        float expectedAcceleration;
    };
    const Case cases[] = {
        {0.5f, -9.81f},
        {0.0f, -9.81f + 9.81f / 2.0f},
        {-0.5f, -9.81f + 2.0f * 9.81f / 2.0f},
        {3.0f, -9.81f},
    };
    Water(0.0f);
    for (const Case& c : cases) {
        crate->transform().SetPosition({5, c.height, 0});
        crate->SetVelocity(Vector3::zero());
        Frames();
        EXPECT_NEAR(crate->velocity().y, c.expectedAcceleration * kStep, 1e-3f) << c.height;
    }
}

TEST_F(WaterPhysicsTest, SurfaceIsTheWaterObjectsOriginAndRisingFastIsPushedBack)
{
    BoxCollider& water = Water(0.0f);
    // The visible top lies a metre above the origin; the crate floats by the origin.
    water.center = {0, -9, 0};
    crate->transform().SetPosition({5, 0.5f, 0});
    Frames();
    EXPECT_NEAR(crate->velocity().y, -9.81f * kStep, 1e-3f);

    // Deep down but rising faster than k / damping: 1 - (-0.5 / 0.5) = 2, so faster than 10.
    crate->transform().SetPosition({5, -0.5f, 0});
    crate->SetVelocity({0, 12, 0});
    Frames();
    EXPECT_LT(crate->velocity().y, 12.0f - 9.81f * kStep);
}

TEST_F(WaterPhysicsTest, DroppedCrateBobsToRestWhereTheLiftCarriesItsWeight)
{
    Water(0.0f);
    crate->transform().SetPosition({5, 2, 0});
    floater->bounceDamp = 0.5f;
    Frames(600);
    // The lift does not grow with the mass: two kilograms need twice gravity's lift, which the
    // anchor finds one float height lower, half a metre under the surface.
    EXPECT_NEAR(crate->position().y, -0.5f, 0.02f);
    EXPECT_NEAR(crate->velocity().y, 0.0f, 0.02f);
}

} // namespace
