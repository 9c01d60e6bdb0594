/*
 * Checks the IK pass on a full skeleton: goals for feet and hands, knee hints, look-at, and body
 * or bone changes made inside the pass. Each test stores a callback in the GoalSetter, runs a
 * frame, and then reads bone positions and rotations, which by then hold the solved pose. The
 * callback runs during Tick, after the animated pose is known. It captures local variables by
 * reference, so they have to live until the last Tick of the test.
 */
#include "tests/engine_anim/SkeletonFixture.h"

#include <functional>

namespace {
using Bones = HumanBodyBones;

// Sets IK goals in the pass through a callback the test gives.
class GoalSetter : public Behaviour
{
public:
    // May be empty, as it is until a test sets it. Calling an empty std::function throws, hence
    // the check before the call.
    std::function<void(Animator&)> onIK;
    void OnAnimatorIK(int) override
    {
        if (onIK)
            onIK(*GetComponent<Animator>());
    }
};

class AnimatorIKTest : public SkeletonFixture
{
protected:
    AnimatorIKTest()
    {
        // A clip that holds the spine at 0 gives the layer a motion and a still pose, so each
        // change in the bones comes from the IK pass. Without the ikPass flag the callback would
        // not be called.
        AnimatorController controller =
            OneLayer({{.name = "Stand", .motion = {.clip = Hold(Bones::Spine, 0)}}});
        controller.layers[0].ikPass = true;
        animator = &Rig(controller);
        setter = &model.AddComponent<GoalSetter>();
    }

    // World position, the space in which the goals are given.
    Vector3 At(Bones bone) const { return BoneOf(bone).position(); }

    Animator* animator = nullptr;
    GoalSetter* setter = nullptr;
};

TEST_F(AnimatorIKTest, AFootGoalInReachPutsTheFootThereAndKeepsTheLegsLengths)
{
    const Vector3 target{-0.2f, 0.3f, 0.3f};
    setter->onIK = [&](Animator& a) {
        // Position and weight are separate settings, and the weight starts at 0, so a position
        // alone would move nothing.
        a.SetIKPosition(AvatarIKGoal::LeftFoot, target);
        a.SetIKPositionWeight(AvatarIKGoal::LeftFoot, 1.0f);
    };
    Tick();
    EXPECT_NEAR(Vector3::Distance(At(Bones::LeftFoot), target), 0.0f, 1e-3f);
    // Solving may only turn the joints. Both leg segments have to keep their length of 0.45.
    EXPECT_NEAR(Vector3::Distance(At(Bones::LeftUpperLeg), At(Bones::LeftLowerLeg)), 0.45f, 1e-4f);
    EXPECT_NEAR(Vector3::Distance(At(Bones::LeftLowerLeg), At(Bones::LeftFoot)), 0.45f, 1e-4f);
    // Without a hint the knee bends forward.
    EXPECT_GT(At(Bones::LeftLowerLeg).z, At(Bones::LeftUpperLeg).z);
    // The other foot keeps its animated place.
    EXPECT_NEAR(Vector3::Distance(At(Bones::RightFoot), {0.1f, 0.1f, 0.0f}), 0.0f, 1e-4f);
}

TEST_F(AnimatorIKTest, GoalsStartEachPassAtTheAnimatedPoseAndWeightsBlendTowardThem)
{
    Vector3 startedAt;
    // The goal is read before it is set, to see where it starts: at the hand's animated place,
    // with weight 0.
    setter->onIK = [&](Animator& a) {
        startedAt = a.GetIKPosition(AvatarIKGoal::RightHand);
        EXPECT_EQ(a.GetIKPositionWeight(AvatarIKGoal::RightHand), 0.0f);
        a.SetIKPosition(AvatarIKGoal::RightHand, startedAt + Vector3{0, 0.2f, 0.2f});
        a.SetIKPositionWeight(AvatarIKGoal::RightHand, 0.5f);
    };
    Tick();
    EXPECT_NEAR(Vector3::Distance(startedAt, {0.2f, 0.95f, 0.0f}), 0.0f, 1e-4f);
    // The goal lies (0, 0.2, 0.2) away from the start and has weight 0.5, so the hand covers half
    // of that, (0, 0.1, 0.1).
    EXPECT_NEAR(Vector3::Distance(At(Bones::RightHand), startedAt + Vector3{0, 0.1f, 0.1f}), 0.0f, 1e-3f);
    // The elbow bends backward.
    EXPECT_LT(At(Bones::RightLowerArm).z, 0.0f);
}

TEST_F(AnimatorIKTest, AGoalOutOfReachStretchesTheLimbTowardIt)
{
    // Far beyond the leg's full reach of 0.45 + 0.45 = 0.9. The leg should be straight, 0.9 from
    // hip to foot, and point at the goal.
    const Vector3 far{-0.1f, 1.0f, 5.0f};
    setter->onIK = [&](Animator& a) {
        a.SetIKPosition(AvatarIKGoal::LeftFoot, far);
        a.SetIKPositionWeight(AvatarIKGoal::LeftFoot, 1.0f);
    };
    Tick();
    const Vector3 hip = At(Bones::LeftUpperLeg);
    EXPECT_NEAR(Vector3::Distance(hip, At(Bones::LeftFoot)), 0.9f, 1e-3f);
    EXPECT_NEAR(Vector3::Angle(At(Bones::LeftFoot) - hip, far - hip), 0.0f, 0.5f);
}

TEST_F(AnimatorIKTest, AHintTurnsTheKneeTowardIt)
{
    setter->onIK = [&](Animator& a) {
        // Lifts the foot from its animated height of 0.1 to 0.4, which leaves the knee room to
        // bend. The hint lies far out along X, so the knee must move sideways, with z staying near
        // 0 instead of going forward.
        a.SetIKPosition(AvatarIKGoal::RightFoot, {0.1f, 0.4f, 0.0f});
        a.SetIKPositionWeight(AvatarIKGoal::RightFoot, 1.0f);
        a.SetIKHintPosition(AvatarIKHint::RightKnee, {2.0f, 0.7f, 0.0f});
        a.SetIKHintPositionWeight(AvatarIKHint::RightKnee, 1.0f);
    };
    Tick();
    EXPECT_GT(At(Bones::RightLowerLeg).x, 0.2f);
    EXPECT_NEAR(At(Bones::RightLowerLeg).z, 0.0f, 1e-3f);
}

TEST_F(AnimatorIKTest, ARotationGoalTurnsTheLimbEnd)
{
    const Quaternion flat = Quaternion::Euler(0, 0, 40);
    setter->onIK = [&](Animator& a) {
        // No position is given, so this shows that rotation works with its own weight.
        a.SetIKRotation(AvatarIKGoal::LeftHand, flat);
        a.SetIKRotationWeight(AvatarIKGoal::LeftHand, 1.0f);
    };
    Tick();
    EXPECT_NEAR(Quaternion::Angle(BoneOf(Bones::LeftHand).rotation(), flat), 0.0f, 0.1f);
}

TEST_F(AnimatorIKTest, LookAtFacesTheHeadTowardThePointWithinTheClamp)
{
    // Equal steps along X and Z put the point 45 degrees to the side. The clamp, the last argument
    // of the weights, is 0 here and does not limit the turn.
    const Vector3 point = At(Bones::Head) + Vector3{3.0f, 0.0f, 3.0f};
    setter->onIK = [&](Animator& a) {
        a.SetLookAtPosition(point);
        a.SetLookAtWeight(1.0f, 0.3f, 1.0f, 0.0f);
    };
    Tick();
    const Vector3 facing = BoneOf(Bones::Head).forward();
    // Measured from where the head is after the frame, because the body weight of 0.3 may have
    // moved it.
    EXPECT_NEAR(Vector3::Angle(facing, point - At(Bones::Head)), 0.0f, 0.5f);
    // A clamp of 0.5 allows a quarter turn of the half turn asked.
    setter->onIK = [&](Animator& a) {
        // Directly behind the head, a turn of 180 degrees. With a clamp of 0.5 the head should
        // stop at 90; the angle has no sign, so either side passes.
        a.SetLookAtPosition(At(Bones::Head) + Vector3{0.0f, 0.0f, -3.0f});
        a.SetLookAtWeight(1.0f, 0.0f, 1.0f, 0.5f);
    };
    Tick();
    EXPECT_NEAR(Vector3::Angle(BoneOf(Bones::Head).forward(), Vector3::forward()), 90.0f, 0.5f);
}

TEST_F(AnimatorIKTest, BodyPositionAndBoneRotationsSetInThePassHoldForTheFrame)
{
    setter->onIK = [&](Animator& a) {
        // The pass sees the animated body position before changing it. Both changes are then read
        // after the frame, to show that nothing later in it writes the animated pose back.
        EXPECT_NEAR(Vector3::Distance(a.bodyPosition(), {0, 1.0f, 0}), 0.0f, 1e-5f);
        a.SetBodyPosition({0, 0.8f, 0});
        a.SetBoneLocalRotation(Bones::Neck, Quaternion::Euler(20, 0, 0));
    };
    Tick();
    EXPECT_NEAR(At(Bones::Hips).y, 0.8f, 1e-5f);
    EXPECT_NEAR(PitchOf(Bones::Neck), 20.0f, 1e-3f);
}
} // namespace
