/*
 * Checks that the IK step pulls the hands to the weapon's grips and the feet to the ground, and
 * that it lets go again when it should. The base fixture adds the IK component and links it with
 * the core; one derived class puts a weapon in the hands and the other stands the humanoid on a
 * slope. Since the weights ease in and out, most checks come after enough frames for them to
 * arrive. Expected places are worked out from the bind pose, as no animation moves the limbs.
 */
#include "engine/physics/Physics.h"
#include "tests/kit/HumanoidFixture.h"
#include "tests/kit/TestWeapon.h"

namespace {
using Gaitwerk::Player::IKControl;
using Gaitwerk::Weapon::WeaponBase;

class IKControlTest : public HumanoidFixture
{
protected:
    IKControlTest()
    {
        ik = &humanoid.model->AddComponent<IKControl>();
        ik->humanoidCore = core;
        ik->head = humanoid.head;
        // The feet look for ground on this layer, so the slope and the ledge below are created on
        // it.
        ik->environmentLayer = 1 << TestLayers::kGround;
        // The link goes both ways: the component knows the core and the core knows the component.
        core.ikControl = ik;
    }

    // Where the hand's end of the arm lies in the bind pose, as the animation (none here) leaves it.
    Vector3 AnimatedHand(const Transform& hand) const
    {
        const Transform& model = humanoid.model->transform();
        // The arms mirror each other, so the left hand lies at -0.2 and the right at 0.2.
        const float side = &hand == humanoid.leftHand ? -1.0f : 1.0f;
        return model.TransformPoint({0.2f * side, 1.0f, 0});
    }

    IKControl* ik = nullptr;
};

// ---- Hands ----------------------------------------------------------------------------------------

class HandsTest : public IKControlTest
{
protected:
    HandsTest()
    {
        // Set before the weapon is taken up, so that the left hand is not drawn to its grip from
        // the start.
        weapon.useLeftHand = WeaponBase::UseLeftHand::No;
        Settle();
        core.SwitchWeapon(0);
    }

    TestWeapon pistol{humanoid, "Pistol"};
    WeaponBase& weapon = *pistol.weapon;
};

TEST_F(HandsTest, RightHandTakesItsGripAndTheLeftOnlyWhileTheWeaponWantsIt)
{
    Frames(60);
    EXPECT_TRUE(Near(humanoid.rightHand->position(), weapon.rightHand->position(), 0.01f));
    EXPECT_TRUE(Near(humanoid.rightHand->rotation() * Vector3::forward(),
                     weapon.rightHand->rotation() * Vector3::forward(), 0.01f));
    EXPECT_TRUE(Near(humanoid.leftHand->position(), AnimatedHand(*humanoid.leftHand), 0.01f));

    // Aiming, a weapon that grips with the left hand only then takes it too.
    core.SetAim(true);
    Frames(60);
    EXPECT_TRUE(Near(humanoid.leftHand->position(), weapon.leftHand->position(), 0.01f));
}

TEST_F(HandsTest, PuttingTheWeaponAwayEasesTheHandsBackAtSixPerSecond)
{
    Frames(100);
    // Read before the toggle, because putting the weapon away moves it and its grips at once.
    const Vector3 grip = weapon.rightHand->position();
    core.ToggleWeapon();
    Frames();
    // The hundred frames brought the weight to 1, and one frame takes off six times the step. The
    // hand must lie that far along the line from its animated place to the old grip.
    const float weight = 1.0f - 6.0f * kStep;
    EXPECT_TRUE(Near(humanoid.rightHand->position(),
                     Vector3::Lerp(AnimatedHand(*humanoid.rightHand), grip, weight), 0.005f));
    Frames(100);
    EXPECT_TRUE(Near(humanoid.rightHand->position(), AnimatedHand(*humanoid.rightHand), 0.005f));
}

// ---- Feet -----------------------------------------------------------------------------------------

// The humanoid on a slope falling toward +x by 20 degrees.
class FeetTest : public IKControlTest
{
protected:
    static constexpr float kSlope = 20.0f;
    // The bind pose's ankle height over the model's origin.
    static constexpr float kAnkleHeight = 0.1f;

    FeetTest()
    {
        // The flat slab would otherwise carry the feet wherever it lies above the slope.
        ground->gameObject().SetActive(false);
        const Quaternion tilt = Quaternion::Euler(0, 0, -kSlope);
        // The box is 1 thick, so moving its centre half of that along the tilted down direction
        // makes its upper face pass through the origin.
        BoxCollider& slope = Block("Slope", tilt * Vector3(0, -0.5f, 0), {40, 1, 40}, TestLayers::kGround);
        slope.transform().SetRotation(tilt);
        normal = tilt * Vector3::up();
        ik->enableFeetIkPelvisAdjustment = true;
        Frames(150);
    }

    // How far the ankle stands over the ground right below it.
    static float OverGround(const Transform& foot)
    {
        RaycastHit hit;
        // Starts 1 above the ankle so as not to begin inside the ground, and reaches 2 below it.
        // The foot must have ground within that reach.
        Physics::Raycast(foot.position() + Vector3::up(), Vector3::down(), hit, 3.0f,
                         1 << TestLayers::kGround);
        return foot.position().y - hit.point.y;
    }

    Vector3 normal;
};

TEST_F(FeetTest, FeetStandOnTheSlopeTiltedToItWithThePelvisLowered)
{
    for (const Transform* foot : {humanoid.leftFoot, humanoid.rightFoot}) {
        EXPECT_NEAR(OverGround(*foot), kAnkleHeight, 0.01f) << foot->name();
        EXPECT_LT(Vector3::Angle(foot->up(), normal), 2.0f) << foot->name();
    }
    const float hipsOverModel = humanoid.hips->position().y - humanoid.model->transform().position().y;
    // At 0.1 to the side, a slope of 20 degrees lies about 0.036 lower, so the hips have to sink
    // by at least 0.03.
    EXPECT_LT(hipsOverModel, TestHumanoid::kHipsHeight - 0.03f) << "sunk to the lower foot";
}

TEST_F(FeetTest, ZeroCurveLeavesThatFootToTheAnimationUnlessTheCurvesAreOff)
{
    animator.SetFloat("RightFootCurve", 0.0f);
    Frames(60);
    const Transform& model = humanoid.model->transform();
    // The pelvis is still lowered for the other foot, so the bind pose's ankle is shifted by as
    // much as the hips have moved.
    const Vector3 animated = model.TransformPoint({0.1f, 0.1f, 0}) +
                             (humanoid.hips->position() - model.TransformPoint({0, 1.0f, 0}));
    EXPECT_TRUE(Near(humanoid.rightFoot->position(), animated, 0.005f));
    EXPECT_NEAR(OverGround(*humanoid.leftFoot), kAnkleHeight, 0.01f);

    // The curve is still 0 but is no longer read, so the foot goes back to the ground.
    ik->useAnimationCurve = false;
    Frames(60);
    EXPECT_NEAR(OverGround(*humanoid.rightFoot), kAnkleHeight, 0.01f);
}

TEST_F(FeetTest, WithoutTheRotationWeightTheFeetAreNotTiltedToTheSlope)
{
    // Turns off the tilt alone; the feet still have to keep their height over the slope.
    ik->enableFeetIkRotation = false;
    Frames(30);
    // The foot turns only with the shin that the leg's bend moves.
    EXPECT_GT(Vector3::Angle(humanoid.leftFoot->up(), normal), 5.0f);
    EXPECT_NEAR(OverGround(*humanoid.leftFoot), kAnkleHeight, 0.01f);
}

TEST_F(IKControlTest, FootOverAGapKeepsItsAnimatedPlaceAndThePelvisStays)
{
    ik->enableFeetIkPelvisAdjustment = true;
    // Ground only left of the body's centre; the right foot hangs over a deep drop.
    ground->gameObject().SetActive(false);
    // Centred at -10 and 20.04 wide, the ledge ends at x = 0.02. It carries the body's centre but
    // not the right foot at 0.1.
    Block("Ledge", {-10, -0.5f, 0}, {20.04f, 1, 40}, TestLayers::kGround);
    Settle();
    Frames(60);
    const Transform& model = humanoid.model->transform();
    EXPECT_TRUE(Near(humanoid.rightFoot->position(), model.TransformPoint({0.1f, 0.1f, 0}), 0.005f));
    EXPECT_TRUE(
        Near(humanoid.hips->position(), model.TransformPoint({0, TestHumanoid::kHipsHeight, 0}), 0.005f));
}

TEST_F(IKControlTest, HumanoidWithoutAnimatorOrCoreIsLeftAlone)
{
    // Two gaps in one run: this object has neither animator nor core, while the fixture's humanoid
    // loses just its core. Neither may log anything or move a hand.
    GameObject& bare = GameObject::Create("Bare");
    bare.AddComponent<IKControl>();
    ik->humanoidCore = nullptr;
    Frames(10);
    EXPECT_TRUE(log.entries().empty());
    EXPECT_TRUE(Near(humanoid.rightHand->position(), AnimatedHand(*humanoid.rightHand)));
}

} // namespace
