/*
 * Checks how HumanoidCore gathers its parts, senses ground, water and walls, and passes its state
 * on to the capsule's friction and the animator. Tests write the core's public fields or move the
 * model, run frames of one 0.02 s physics step, and read the results back. Several expected
 * numbers are one step of an exponential approach, where the share covered is a rate times the
 * frame length. Where the model has to hang in the air, the body is made kinematic so that gravity
 * leaves it there.
 */
#include "engine/physics/Physics.h"
#include "tests/kit/HumanoidFixture.h"

#include <memory>

namespace {
using Gaitwerk::Player::HumanoidCore;
using Gaitwerk::Player::RagdollHelper;

class HumanoidCoreTest : public HumanoidFixture
{
protected:
    float Friction() { return humanoid.capsule->material().staticFriction; }
};

TEST_F(HumanoidCoreTest, StartTakesTheModelsPartsAndIgnoresItsBoneColliders)
{
    auto shared = std::make_shared<PhysicMaterial>();
    // Assigned before the first frame, so that it's in place when the core starts and first writes
    // friction.
    humanoid.capsule->sharedMaterial = shared;
    Frames();

    EXPECT_EQ(core.rb.get(), &body);
    EXPECT_EQ(core.capsuleCollider.get(), humanoid.capsule);
    EXPECT_EQ(core.pathMaker.get(), humanoid.pathMaker);
    EXPECT_EQ(core.humanoidInventory.get(), humanoid.inventory);
    EXPECT_EQ(humanoid.inventory->WeaponCount(), 0);
    const Collider& hipsBox = *humanoid.hips->GetComponent<BoxCollider>();
    const Collider& headSphere = *humanoid.head->GetComponent<SphereCollider>();
    EXPECT_TRUE(Physics::GetIgnoreCollision(*humanoid.capsule, hipsBox));
    EXPECT_TRUE(Physics::GetIgnoreCollision(*humanoid.capsule, headSphere));
    // The ground check writes the capsule's own copy; the shared material stays as it was.
    EXPECT_FLOAT_EQ(Friction(), 3.0f);
    EXPECT_FLOAT_EQ(shared->staticFriction, 0.6f);
}

TEST_F(HumanoidCoreTest, StartingAgainOnReviveResetsAimAndCrouchButKeepsStatusAndSwimming)
{
    // The first start has to be over before the fields are changed; otherwise the explicit call
    // below wouldn't be a second one.
    Frames();
    core.transform().SetRotation(Quaternion::Euler(0, 90, 0));
    core.rotationAux = Quaternion::identity();
    core.crouch = true;
    core.halfSwitchingWeapons = false;
    core.humanoidStatus = HumanoidCore::Status::Dead;
    core.isSwimming = true;

    core.Start();

    // All three helper rotations are taken again from the core's own transform, which was turned
    // by 90 degrees above.
    EXPECT_EQ(core.rotationAux, Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(core.aimRotationAux, Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(core.aimRotationSpineAux, Quaternion::Euler(0, 90, 0));
    EXPECT_FALSE(core.crouch);
    EXPECT_TRUE(core.halfSwitchingWeapons);
    EXPECT_EQ(core.humanoidStatus, HumanoidCore::Status::Dead);
    EXPECT_TRUE(core.isSwimming);
    EXPECT_EQ(core.rb.get(), &body);
}

TEST_F(HumanoidCoreTest, HumanoidWithoutItsPartsSaysWhatIsMissingAndStaysStill)
{
    GameObject& bare = GameObject::Create("Bare");
    HumanoidCore& lonely = bare.AddComponent<HumanoidCore>();
    lonely.moveAxis = {1, 0, 0};
    Frames(3);
    // With no parts to work on, these calls must return without effect instead of using the absent
    // animator, body or ragdoll helper.
    lonely.Jump();
    lonely.SetCrouch();
    lonely.ToggleRagdoll();

    EXPECT_TRUE(log.Contains(LogType::Error,
                             "[HumanoidCore] Bare lacks playerAnimator, a rigid body on the model, a capsule "
                             "collider on the model, transformToRotate, ragdollHelper; it stays still"));
    EXPECT_FALSE(lonely.crouch);
}

TEST_F(HumanoidCoreTest, FrictionGripsOnlyWhileStandingStillOnGroundOrGettingUp)
{
    Settle();
    ASSERT_TRUE(core.grounded);
    EXPECT_FLOAT_EQ(Friction(), 3.0f);
    EXPECT_FLOAT_EQ(humanoid.capsule->material().dynamicFriction, 3.0f);

    core.moveAxis = {0, 0, 1};
    Frames();
    EXPECT_FLOAT_EQ(Friction(), 0.0f) << "moving slides";

    // The forward input is still set here, so the grip comes from the ragdoll state alone.
    humanoid.ragdoll->state = RagdollHelper::RagdollState::blendToAnim;
    Frames();
    EXPECT_FLOAT_EQ(Friction(), 3.0f) << "getting up grips whatever the input";

    // Ragdoll state and input go back to their resting values, which leaves being airborne as the
    // one reason for zero friction.
    humanoid.ragdoll->state = RagdollHelper::RagdollState::animated;
    core.moveAxis = Vector3::zero();
    body.isKinematic = true;
    humanoid.model->transform().SetPosition({0, 5, 0});
    Frames();
    EXPECT_FALSE(core.grounded);
    EXPECT_FLOAT_EQ(Friction(), 0.0f) << "in the air";
}

TEST_F(HumanoidCoreTest, GroundCastFollowsTheModelsDownAxis)
{
    // A wall of ground to the model's right, high above the slab.
    Block("Wall", {0.4f, 10, 0}, {0.2f, 4, 4}, TestLayers::kGround);
    body.isKinematic = true;
    Transform& model = humanoid.model->transform();
    model.SetPosition({0, 10, 0});
    Frames();
    EXPECT_FALSE(core.grounded);

    // Turned on its side, the model's down points at the wall.
    model.SetRotation(Quaternion::Euler(0, 0, 90));
    Frames();
    EXPECT_TRUE(core.grounded);
}

TEST_F(HumanoidCoreTest, WaterRayReachesFromFiveAboveTheModelToJustBelowIt)
{
    body.isKinematic = true;
    humanoid.model->transform().SetPosition({0, 10, 0});
    BoxCollider& water = Water(0);
    struct Case
    {
        float surface;
        bool seen;
    };
    // The model is at 10, so the ray starts at 15 and ends between 9.6 and 9.7. With the surface
    // at 15.1 the ray starts inside the volume, which is 20 deep, and doesn't report it.
    for (const Case c : {Case{14.9f, true}, Case{15.1f, false}, Case{9.7f, true}, Case{9.6f, false}}) {
        water.transform().SetPosition({0, c.surface, 0});
        Frames();
        // The collider is compared too, because the ray may hit something else when it misses the
        // water.
        const bool seen = core.hasDetectableHit && core.detectableHit.collider == &water;
        EXPECT_EQ(seen, c.seen) << "surface at " << c.surface;
    }
}

TEST_F(HumanoidCoreTest, AnimatorFollowsTheCoresStateEveryFrame)
{
    Settle();
    core.equippedWeapon = true;
    Frames();
    EXPECT_TRUE(animator.GetBool("Grounded"));
    EXPECT_TRUE(animator.GetBool("HoldingWeapon"));
    EXPECT_FALSE(animator.GetBool("Swimming"));
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), core.runKeyPressed);
    EXPECT_TRUE(core.inMoveState);

    animator.Play("Airborne");
    Frames();
    EXPECT_FALSE(core.inMoveState) << "only the \"Grounded\" state counts as moving";
}

TEST_F(HumanoidCoreTest, StanceValueSettlesOnItsTargetWithinALongFrame)
{
    struct Case
    {
        const char* stance;
        bool crouch;
        bool aiming;
        bool weapon;
        bool melee;
        float state;
    };
    // Crouching gives 0 and standing 1. Aiming gives 2, or 3 when the hands are empty and melee is
    // allowed; a held weapon therefore takes precedence over melee.
    const Case cases[] = {
        {"crouched", true, false, false, true, 0.0f},
        {"aiming bare-handed to fight", false, true, false, true, 3.0f},
        {"standing", false, false, false, true, 1.0f},
        {"aiming a weapon", false, true, true, true, 2.0f},
        {"aiming bare-handed without melee", false, true, false, false, 2.0f},
    };
    body.isKinematic = true;
    Frames();
    float before = animator.GetFloat("State");
    for (const Case& c : cases) {
        core.crouch = c.crouch;
        core.isAiming = c.aiming;
        core.equippedWeapon = c.weapon;
        core.playerFeatures.canMeleeAttack = c.melee;
        // A fifth of a second moves the value all the way (5 per second).
        Step(1, 0.2f);
        EXPECT_FLOAT_EQ(animator.GetFloat("State"), c.state) << c.stance;
        // currentMovementState holds the animator value read before this frame's change, so it
        // trails by one case.
        EXPECT_FLOAT_EQ(core.currentMovementState, before) << c.stance;
        before = c.state;
    }
}

TEST_F(HumanoidCoreTest, WalkingIntoAWallStopsTheLegsAndAimingIntoItOnlyStepsBack)
{
    Settle();
    // The near face is 0.4 ahead of the model.
    Block("Wall", {0, 1, 0.5f}, {2, 2, 0.2f});
    animator.SetFloat("Move", 1);
    animator.SetFloat("AxisX", 1);
    animator.SetFloat("AxisY", 1);
    core.SetXAxis(1);
    core.SetYAxis(1);
    Frames();
    EXPECT_TRUE(core.SomethingInFront());
    // In 0.02 s Move covers 0.1 of its way to zero and the axes cover 0.2 of theirs, although both
    // inputs are still 1.
    EXPECT_FLOAT_EQ(animator.GetFloat("Move"), 0.9f);
    EXPECT_FLOAT_EQ(animator.GetFloat("AxisX"), 0.8f);
    EXPECT_FLOAT_EQ(animator.GetFloat("AxisY"), 0.8f);

    core.isAiming = true;
    Frames();
    // The forward input is cancelled; the sideways one stays.
    EXPECT_FLOAT_EQ(animator.GetFloat("AxisY"), 0.64f);
    EXPECT_FLOAT_EQ(animator.GetFloat("AxisX"), 0.84f);

    core.SetYAxis(-1);
    const float axisY = animator.GetFloat("AxisY");
    Frames();
    // From 0.64 towards -1 this gives 0.64 - 1.64 x 0.2 = 0.312.
    EXPECT_FLOAT_EQ(animator.GetFloat("AxisY"), axisY + (-1 - axisY) * 0.2f) << "stepping back is kept";
}

TEST_F(HumanoidCoreTest, RecoilFadesAtTenPerSecond)
{
    core.recoil = 0.2f;
    Step(1, 0.05f);
    // The fade is proportional: 10 x 0.05 = 0.5 removes half of the recoil, and 0.1 s removes all
    // of it. A constant 10 units per second would already have reached zero here.
    EXPECT_FLOAT_EQ(core.recoil, 0.1f);
    core.recoil = 0.2f;
    Step(1, 0.1f);
    EXPECT_FLOAT_EQ(core.recoil, 0.0f);
}

TEST_F(HumanoidCoreTest, DeadHumanoidKeepsSensingButIsNotMoved)
{
    Settle();
    core.humanoidStatus = HumanoidCore::Status::Dead;
    core.moveAxis = {1, 0, 0};
    // Set wrong on purpose: it turns true again only if the dead core still updates the animator.
    animator.SetBool("Grounded", false);
    Frames(5);

    EXPECT_TRUE(animator.GetBool("Grounded"));
    EXPECT_TRUE(core.hasDetectableHit);
    EXPECT_NEAR(body.velocity().x, 0.0f, 1e-4f);
}

} // namespace
