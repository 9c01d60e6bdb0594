/*
 * Follows a humanoid from animated to ragdolled and back through blendToAnim, on two levels. The
 * core's ToggleRagdoll also deals with the body, capsule, weapon and path state, while the
 * helper's SetRagdolled only switches bones and animator and starts the blend. Tests lay the hips
 * by hand between falling and getting up, and give the get-up clip a known pose, so that the
 * blended hips and the placed root can be computed.
 */
#include "engine/anim/AnimationClip.h"
#include "tests/kit/HumanoidFixture.h"

namespace {
using Gaitwerk::Player::RagdollHelper;
using State = RagdollHelper::RagdollState;

// Stands in for the animation: every frame, before the animator's step, it poses the hips.
class RagdollTest : public HumanoidFixture
{
protected:
    RagdollHelper& helper = *humanoid.ragdoll;

    bool IsPlaying(const char* state) const { return animator.GetCurrentAnimatorStateInfo(0).IsName(state); }
    // The get-up animation holds the hips at this local pose.
    void AnimateGetUpAs(const Vector3& localPosition,
                        const Quaternion& localRotation = Quaternion::identity())
    {
        // A single key at time 0 holds the same pose for the whole clip, so the expected hips do
        // not depend on how far the animation has played.
        auto clip = std::make_shared<AnimationClip>();
        clip->tracks = {{HumanBodyBones::Hips, {{0.0f, localRotation}}}};
        clip->hipsPosition = {{0.0f, localPosition}};
        // The animator receives a const controller, so a fresh one is edited before it is handed
        // over. Front and back get-up states both take the clip, whichever is chosen later. This
        // has to happen before the get-up starts.
        AnimatorController controller = TestHumanoid::Controller();
        for (AnimatorController::State& state : controller.layers[0].states)
            if (state.name.starts_with("Get Up"))
                state.motion = {.clip = clip};
        animator.SetRuntimeAnimatorController(
            std::make_shared<const AnimatorController>(std::move(controller)));
    }
    // Lays the ragdoll's hips at a world pose; the other bones follow as children.
    void Lay(const Vector3& hips, const Quaternion& rotation)
    {
        humanoid.hips->SetPosition(hips);
        humanoid.hips->SetRotation(rotation);
    }
};

// ---- The core's toggle ------------------------------------------------------------------------------

TEST_F(RagdollTest, FallingIntoTheRagdollHandsTheBodysSpeedToTheBones)
{
    Settle();
    // Everything the fall must reset is switched on first, so that the checks below cannot pass on
    // default values.
    core.crouch = true;
    core.isAiming = true;
    core.equippedWeapon = true;
    humanoid.pathMaker->play = true;
    animator.SetFloat("Move", 1);
    body.SetVelocity({4, 0, 0});

    core.ToggleRagdoll();

    EXPECT_EQ(helper.state, State::ragdolled);
    for (const Ref<Rigidbody>& bone : core.boneRb) {
        EXPECT_FALSE(bone->isKinematic) << bone->name();
        // The bones start with 1.5 times the body's speed: 4 becomes 6.
        EXPECT_TRUE(Near(bone->velocity(), {6, 0, 0})) << bone->name();
    }
    EXPECT_TRUE(body.isKinematic);
    EXPECT_FALSE(body.useGravity);
    EXPECT_TRUE(Near(body.velocity(), Vector3::zero()));
    EXPECT_FALSE(humanoid.capsule->enabled());
    EXPECT_FALSE(animator.enabled());
    EXPECT_FLOAT_EQ(animator.GetFloat("Move"), 0.0f);
    // While lying, the hips hang under no parent, so the model can be moved without dragging the
    // bones along. Getting up puts them back under the armature.
    EXPECT_EQ(humanoid.hips->parent(), nullptr);
    EXPECT_FALSE(core.crouch);
    EXPECT_FALSE(core.isAiming);
    EXPECT_FALSE(core.equippedWeapon);
    EXPECT_FALSE(humanoid.pathMaker->play);
}

TEST_F(RagdollTest, GettingUpWaitsForTheHipsToSlowDown)
{
    Settle();
    core.ToggleRagdoll();
    // At a speed of 3 the toggle is refused and the ragdoll stays; at 0.5 it goes through. The
    // limit lies between the two.
    humanoid.HipsBody().SetVelocity({3, 0, 0});
    core.ToggleRagdoll();
    EXPECT_EQ(helper.state, State::ragdolled);

    humanoid.HipsBody().SetVelocity({0.5f, 0, 0});
    const Vector3 lying = humanoid.hips->position();
    core.ToggleRagdoll();
    EXPECT_EQ(helper.state, State::blendToAnim);
    EXPECT_TRUE(humanoid.capsule->enabled());
    EXPECT_TRUE(animator.enabled());
    for (const Ref<Rigidbody>& bone : core.boneRb) {
        EXPECT_TRUE(bone->isKinematic) << bone->name();
        EXPECT_TRUE(Near(bone->velocity(), Vector3::zero())) << bone->name();
    }
    EXPECT_EQ(humanoid.hips->parent(), humanoid.armature);
    // The parent changes but the world position must not, or the body would jump at the start of
    // the blend.
    EXPECT_TRUE(Near(humanoid.hips->position(), lying));
}

TEST_F(RagdollTest, FallingFasterThanFifteenRagdollsOnceAndOnlyWhenAllowed)
{
    Frames();
    // High enough that the ground does not interfere during the few frames of the fall.
    humanoid.model->transform().SetPosition({0, 100, 0});
    core.playerFeatures.ragdollWhenFall = false;
    // Just past the limit of 15, so only the switched-off feature can keep the humanoid animated.
    body.SetVelocity({0, -16, 0});
    Frames();
    EXPECT_EQ(helper.state, State::animated);

    core.playerFeatures.ragdollWhenFall = true;
    Frames();
    ASSERT_EQ(helper.state, State::ragdolled);

    // A second toggle would get the slow hips up.
    body.SetVelocity({0, -20, 0});
    // Slow hips make a get-up possible, so a fall check that toggled again would show up as
    // blendToAnim.
    humanoid.HipsBody().SetVelocity(Vector3::zero());
    Frames();
    EXPECT_EQ(helper.state, State::ragdolled);
}

TEST_F(RagdollTest, ModelFollowsTheLyingHips)
{
    Settle();
    core.ToggleRagdoll();
    humanoid.hips->SetPosition({3, 0.2f, 1});
    Frames();
    EXPECT_TRUE(Near(humanoid.model->transform().position(), humanoid.hips->position()));
}

TEST_F(RagdollTest, ModelSwitchedOffInABoatSeatNeitherFallsNorRagdollsWhenItIsBack)
{
    Settle();
    humanoid.model->SetActive(false);
    Frames(150);
    EXPECT_GT(body.velocity().y, -1.0f) << "no extra gravity piles up while the body is out of the world";
    humanoid.model->SetActive(true);
    Frames();
    // A fall speed above 15 gathered while the model was off would have started the ragdoll in
    // this first frame back.
    EXPECT_EQ(helper.state, State::animated);
}

TEST_F(RagdollTest, HumanoidWithoutHipsBodySaysSoInsteadOfRagdolling)
{
    core.boneRb.clear();
    Frames();
    core.ToggleRagdoll();
    // The refusal comes before any switching: the state stays animated and the reason goes to the
    // error log.
    EXPECT_EQ(helper.state, State::animated);
    EXPECT_TRUE(log.Contains(LogType::Error,
                             "[HumanoidCore] Humanoid has no hips body in boneRb; it cannot ragdoll"));
}

// ---- The helper ---------------------------------------------------------------------------------

TEST_F(RagdollTest, RagdolledSwitchFollowsOnlyItsStateTable)
{
    Frames();
    // Set against the usual value, so that the later check can tell that the helper leaves this
    // body untouched.
    body.isKinematic = true;
    // The table in full: animated ignores false and falls on true; ragdolled starts the blend on
    // false; blendToAnim ignores both and ends only with time.
    helper.SetRagdolled(false);
    EXPECT_EQ(helper.state, State::animated);
    EXPECT_FALSE(helper.ragdolled());

    helper.SetRagdolled(true);
    EXPECT_EQ(helper.state, State::ragdolled);
    EXPECT_FALSE(animator.enabled());
    EXPECT_FALSE(humanoid.HipsBody().isKinematic);
    EXPECT_TRUE(body.isKinematic) << "the model's own body is the core's";

    helper.SetRagdolled(false);
    EXPECT_EQ(helper.state, State::blendToAnim);
    EXPECT_TRUE(helper.ragdolled()) << "blending back still counts";
    EXPECT_TRUE(animator.enabled());
    EXPECT_TRUE(humanoid.HipsBody().isKinematic);

    helper.SetRagdolled(true);
    EXPECT_EQ(helper.state, State::blendToAnim) << "no fall while blending back";
    helper.SetRagdolled(false);
    EXPECT_EQ(helper.state, State::blendToAnim);
}

TEST_F(RagdollTest, BonesHoldTheRagdollPoseThenFadeIntoTheAnimation)
{
    // 0.0625 s, longer than the 0.05 s in which the root is still placed, and exact in binary, so
    // the summed times below carry no rounding.
    constexpr float kFrame = 1.0f / 16.0f;
    Settle();
    const Vector3 animatedHips{0, TestHumanoid::kHipsHeight, 0};
    AnimateGetUpAs(animatedHips);
    helper.SetRagdolled(true);
    const Vector3 lying(2, 0.2f, 0);
    Lay(lying, Quaternion::Euler(90, 0, 0));
    helper.SetRagdolled(false);
    // Both are set to the opposite of what a blend frame should leave, so the checks on them mean
    // something.
    body.isKinematic = true;
    body.useGravity = false;

    // A first frame later than 0.05 s leaves the root where it is and starts the fade part of the way in.
    const Vector3 model = humanoid.model->transform().position();
    Step(1, kFrame);
    EXPECT_TRUE(Near(humanoid.model->transform().position(), model));
    const Vector3 animated = model + animatedHips;
    // (0.0625 - 0.05) / 0.3 is about 0.04, so the hips keep about 96 percent of the ragdoll pose
    // in this frame.
    const float amount = 1.0f - (kFrame - 0.05f) / 0.3f;
    EXPECT_TRUE(Near(humanoid.hips->position(), Vector3::Lerp(animated, lying, amount)));
    EXPECT_FALSE(body.isKinematic) << "every blend frame holds the body still, dynamic and with gravity";
    EXPECT_TRUE(body.useGravity);

    // Five frames make 0.3125 s: 1 - 0.2625 / 0.3 = 0.125.
    Step(4, kFrame);
    EXPECT_EQ(helper.state, State::blendToAnim) << "at 0.3125 s an eighth of the ragdoll pose is left";
    // The sixth frame reaches 0.375 s, past the end at 0.05 + 0.3 = 0.35 s.
    Step(1, kFrame);
    EXPECT_EQ(helper.state, State::animated);
    EXPECT_TRUE(Near(humanoid.hips->position(), humanoid.model->transform().position() + animatedHips));
}

TEST_F(RagdollTest, RootIsTurnedAndPlacedUnderTheLyingBodyOnWhatIsBelowIt)
{
    // Shorter than 0.05 s, so the first frame still turns and places the root.
    constexpr float kFrame = 0.025f;
    Settle();
    // The platform's top is at 0.5 + 0.5 = 1.
    Block("Platform", {3, 0.5f, 2}, {2, 1, 2});
    // The animation's first pose lies along the model's right, as the ragdoll does along the world's back.
    const Quaternion onItsSide = Quaternion::Euler(0, 0, -90);
    AnimateGetUpAs({0, 0.1f, 0}, onItsSide);
    helper.SetRagdolled(true);
    // The lying pose is the clip's pose turned by 90 degrees about the vertical, so the root has
    // to take up just that turn.
    Lay({3, 1.15f, 2}, Quaternion::Euler(0, 90, 0) * onItsSide);
    helper.SetRagdolled(false);

    Step(1, kFrame);
    // The hips' height less the clip's would give 1.15 - 0.1 = 1.05; the root goes to the surface
    // at 1 instead.
    EXPECT_TRUE(Near(humanoid.model->transform().position(), {3, 1, 2}));
    EXPECT_LT(Quaternion::Angle(humanoid.model->transform().rotation(), Quaternion::Euler(0, 90, 0)), 0.5f);
}

TEST_F(RagdollTest, RootPlacementIgnoresTheHumanoidsOwnCollidersAndNeverGoesBelowZero)
{
    constexpr float kFrame = 0.025f;
    Settle();
    AnimateGetUpAs({0, 0.1f, 0});
    // Lying right above the model's own capsule.
    helper.SetRagdolled(true);
    // The own capsule lies between the hips and the ground. Were it counted as ground, the root
    // would end up on top of it and not at 0.
    Lay({0, 3, 0}, Quaternion::identity());
    helper.SetRagdolled(false);
    Step(1, kFrame);
    EXPECT_NEAR(humanoid.model->transform().position().y, 0.0f, 1e-4f);

    // The blend has to finish first, because a fall is ignored while blending back.
    Frames(30);
    // The pit's floor is at -2.5 + 0.5 = -2 and the hips lie just above it, yet the root stays at
    // 0.
    Block("Pit floor", {30, -2.5f, 0}, {4, 1, 4});
    helper.SetRagdolled(true);
    Lay({30, -1.8f, 0}, Quaternion::identity());
    helper.SetRagdolled(false);
    Step(1, kFrame);
    EXPECT_NEAR(humanoid.model->transform().position().y, 0.0f, 1e-4f);
}

TEST_F(RagdollTest, GetUpStateIsChosenByWhatLiesAlongTheAimDirection)
{
    Settle();
    helper.SetRagdolled(true);
    helper.SetRagdolled(false);
    EXPECT_TRUE(IsPlaying("Get Up Front")) << "level, the cast drops onto the ground";

    // Lets the first get-up finish, so that the next SetRagdolled(true) is accepted.
    Frames(30);
    // A pitch of -90 points the aim straight up, away from the ground.
    humanoid.aimHelper->SetRotation(Quaternion::Euler(-90, 0, 0));
    helper.SetRagdolled(true);
    helper.SetRagdolled(false);
    EXPECT_TRUE(IsPlaying("Get Up Back")) << "looking up, the cast finds nothing";
}

TEST_F(RagdollTest, ModelWithoutTheBonesItNeedsIsReportedAndStillSwitches)
{
    GameObject& model = GameObject::Create("Bare model");
    model.AddComponent<Animator>(std::make_shared<const AnimatorController>(TestHumanoid::Controller()));
    auto& bare = model.AddComponent<RagdollHelper>();
    Frames();
    EXPECT_TRUE(log.Contains(
        LogType::Error,
        "[RagdollHelper] Bare model: the avatar maps no Hips bone; the model's origin stands in"));
    // The missing bone only costs the pose: the fall, the get-up and the end of the blend must
    // still run through to animated.
    bare.SetRagdolled(true);
    bare.SetRagdolled(false);
    Frames(30);
    EXPECT_EQ(bare.state, State::animated);
}

} // namespace
