/*
 * Checks the pose that the animator writes to a skeleton and the blend trees that feed it. Each
 * frame begins at the bind pose, layers are applied in their order, and the tests then read the
 * pitch of single bones. Clips either hold one pitch or swing between two, so an expected angle
 * follows directly from elapsed time, fade progress or weight. The 1D and 2D weight tests call the
 * tree directly, without a skeleton; the last two tests run a tree inside an animator again.
 */
#include "tests/engine_anim/SkeletonFixture.h"

#include <vector>

namespace {
using Bones = HumanBodyBones;
using State = AnimatorController::State;
using Layer = AnimatorController::Layer;
using Type = AnimatorControllerParameterType;

// Adds nothing to the skeleton fixture; it only gives these tests a suite name of their own.
class AnimatorPoseTest : public SkeletonFixture
{};

TEST_F(AnimatorPoseTest, AClipTurnsItsBonesAlongItsKeysAndLeavesTheOthersInTheBindPose)
{
    Rig(OneLayer({{.name = "Walk", .motion = {.clip = Swing(Bones::LeftUpperLeg, 0, 80)}}}));
    // The clip has no track for this leg, so the 30 degrees set here must be gone after the next
    // frame.
    BoneOf(Bones::RightUpperLeg).SetLocalEulerAngles({30, 0, 0});
    // Two frames are a quarter of the one-second swing from 0 to 80, hence 20. Five more make
    // seven eighths, hence 70, and two more wrap to one eighth of the second pass, hence 10.
    Tick(2);
    EXPECT_NEAR(PitchOf(Bones::LeftUpperLeg), 20.0f, 1e-3f);
    // Every frame starts again from the bind pose.
    EXPECT_NEAR(PitchOf(Bones::RightUpperLeg), 0.0f, 1e-3f);
    Tick(5);
    EXPECT_NEAR(PitchOf(Bones::LeftUpperLeg), 70.0f, 1e-3f);
    // A looping clip wraps.
    Tick(2);
    EXPECT_NEAR(PitchOf(Bones::LeftUpperLeg), 10.0f, 1e-3f);
}

TEST_F(AnimatorPoseTest, AStateTakesItsLengthAndLoopingFromItsClip)
{
    // The state's own length of 9 and its loop flag contradict the clip on purpose. Half a second
    // is 0.25 of the clip's 2 seconds; with the length of 9 it would be about 0.06.
    Animator& animator = Rig(OneLayer({{.name = "Jump",
                                        .motion = {.clip = Swing(Bones::Spine, 0, 40, 2.0f, false)},
                                        .length = 9.0f,
                                        .loop = true}}));
    Tick(4);
    const AnimatorStateInfo info = animator.GetCurrentAnimatorStateInfo(0);
    EXPECT_EQ(info.length, 2.0f);
    EXPECT_FALSE(info.loop);
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.25f);
    // A clip that does not loop holds its last key.
    Tick(20);
    EXPECT_NEAR(PitchOf(Bones::Spine), 40.0f, 1e-3f);
}

TEST_F(AnimatorPoseTest, ACrossFadeBlendsTheTwoPosesByItsProgress)
{
    Animator& animator = Rig(OneLayer({{.name = "Stand", .motion = {.clip = Hold(Bones::Spine, 0)}},
                                       {.name = "Bow", .motion = {.clip = Hold(Bones::Spine, 80)}}}));
    Tick();
    animator.CrossFadeInFixedTime("Bow", 0.5f, 0);
    // The fade of 0.5 seconds lasts four frames. After two, the spine is halfway between 0 and 80.
    Tick(2);
    EXPECT_NEAR(PitchOf(Bones::Spine), 40.0f, 1e-2f);
    Tick(2);
    EXPECT_NEAR(PitchOf(Bones::Spine), 80.0f, 1e-2f);
}

// A state without motion gives no pose, not the bind pose. The upper layer therefore loses weight
// during the fade and the layer below shows through: 90 * 0.5 + 10 * 0.5 = 50 halfway, then 10
// from the base alone.
TEST_F(AnimatorPoseTest, FadingIntoAStateWithoutMotionFadesTheLayerOut)
{
    AnimatorController controller = OneLayer({{.name = "Stand", .motion = {.clip = Hold(Bones::Spine, 10)}}});
    controller.layers.push_back({.name = "Fishing",
                                 .defaultState = "Fishing_1",
                                 .states = {{.name = "Fishing_1", .motion = {.clip = Hold(Bones::Spine, 90)}},
                                            {.name = "New State", .length = 0.0f}}});
    Animator& animator = Rig(controller);
    Tick();
    EXPECT_NEAR(PitchOf(Bones::Spine), 90.0f, 1e-2f);
    animator.CrossFadeInFixedTime("New State", 0.5f, 1);
    Tick(2);
    EXPECT_NEAR(PitchOf(Bones::Spine), 50.0f, 1e-2f);
    Tick(2);
    EXPECT_NEAR(PitchOf(Bones::Spine), 10.0f, 1e-2f);
}

TEST_F(AnimatorPoseTest, AnOverrideLayerTurnsOnlyTheBonesOfItsMaskByItsWeight)
{
    AnimatorController controller = OneLayer({{.name = "Walk", .motion = {.clip = Hold(Bones::Spine, 20)}}});
    // Has tracks for a bone outside the mask and for one inside it. The spine's 60 must be
    // ignored, so it keeps the 20 of the base layer.
    auto upperBody = std::make_shared<AnimationClip>();
    upperBody->tracks = {{Bones::Spine, {{0, Quaternion::Euler(60, 0, 0)}}},
                         {Bones::RightUpperArm, {{0, Quaternion::Euler(-90, 0, 0)}}}};
    controller.layers.push_back({.name = "Carry",
                                 .weight = 0.5f,
                                 .mask = {Bones::RightUpperArm},
                                 .states = {{.name = "Carry", .motion = {.clip = upperBody}}}});
    Rig(controller);
    Tick();
    EXPECT_NEAR(PitchOf(Bones::Spine), 20.0f, 1e-2f);
    // The base layer does not move the arm, so the blend starts from the bind pose: half of the
    // way from 0 to -90.
    EXPECT_NEAR(PitchOf(Bones::RightUpperArm), -45.0f, 1e-2f);
}

TEST_F(AnimatorPoseTest, AnAdditiveLayerAddsItsClipsChangeFromTheirFirstKey)
{
    AnimatorController controller = OneLayer({{.name = "Walk", .motion = {.clip = Hold(Bones::Chest, 20)}}});
    controller.layers.push_back(
        {.name = "Breathe",
         .blending = AnimatorController::Blending::Additive,
         .states = {{.name = "Breathe", .motion = {.clip = Swing(Bones::Chest, 5, 15)}}}});
    Rig(controller);
    // Half a second into the swing from 5 to 15 the clip stands at 10. Its change from the first
    // key is 5, and only that is added to the base layer's 20. Adding the whole value would give
    // 30.
    Tick(4);
    EXPECT_NEAR(PitchOf(Bones::Chest), 25.0f, 1e-2f);
}

TEST_F(AnimatorPoseTest, ADisabledAnimatorLeavesTheBonesAlone)
{
    Animator& animator = Rig(OneLayer({{.name = "Walk", .motion = {.clip = Hold(Bones::Spine, 30)}}}));
    Tick();
    animator.SetEnabled(false);
    // An animator still running would turn this back to 30 in the next frame.
    BoneOf(Bones::Spine).SetLocalEulerAngles({-10, 0, 0});
    Tick();
    EXPECT_NEAR(PitchOf(Bones::Spine), -10.0f, 1e-3f);
}

TEST_F(AnimatorPoseTest, RootMotionMovesTheModelByTheHipsAndKeepsTheHipsOverIt)
{
    auto stride = std::make_shared<AnimationClip>();
    stride->loop = true;
    // The hips move 2 units forward in a pass and jump back to 0 when the clip wraps. The model
    // must take over the forward movement but not the jump.
    stride->hipsPosition = {{0.0f, {0, 1.0f, 0}}, {1.0f, {0, 1.0f, 2.0f}}};
    AnimatorController controller = OneLayer({{.name = "Walk", .motion = {.clip = stride}}});
    controller.rootMotion = true;
    model.transform().SetEulerAngles({0, 90, 0});
    Rig(controller);
    // Twelve frames include one wrap, so the test also shows that the distance adds up across
    // passes.
    Tick(12);
    // A pass and a half at 2 units a pass, along the model's turned forward (+X).
    EXPECT_NEAR(model.transform().position().x, 3.0f, 1e-3f);
    EXPECT_NEAR(model.transform().position().z, 0.0f, 1e-3f);
    // The forward movement has gone to the model. If the hips kept it too, the body would travel
    // twice.
    EXPECT_NEAR(BoneOf(Bones::Hips).localPosition().z, 0.0f, 1e-4f);
}

// Blend trees.

struct Weights1DCase
{
    float value;
    std::vector<float> weights;
};

class BlendTree1DTest : public testing::TestWithParam<Weights1DCase>
{};

TEST_P(BlendTree1DTest, WeightsSplitBetweenTheTwoThresholdsAroundTheValue)
{
    // The type is left out, so the tree blends in one dimension by threshold, and the second
    // argument of ComputeWeights plays no part.
    BlendTree tree{.children = {{.threshold = 0.0f}, {.threshold = 1.0f}, {.threshold = 2.0f}}};
    const BlendTree::Weights weights = tree.ComputeWeights(GetParam().value, 0.0f);
    for (size_t i = 0; i < GetParam().weights.size(); ++i)
        EXPECT_NEAR(weights[i], GetParam().weights[i], 1e-6f) << "child " << i;
}

// Values below the first or above the last threshold give that end child alone. Between two, the
// nearer one gets more: 0.25 gives 0.75 to the child at 0 and 0.25 to the child at 1. NaN must not
// spread into the pose, so it falls to the first child.
INSTANTIATE_TEST_SUITE_P(Values, BlendTree1DTest,
                         testing::Values(Weights1DCase{-1.0f, {1, 0, 0}}, Weights1DCase{0.0f, {1, 0, 0}},
                                         Weights1DCase{0.25f, {0.75f, 0.25f, 0}},
                                         Weights1DCase{1.0f, {0, 1, 0}}, Weights1DCase{1.5f, {0, 0.5f, 0.5f}},
                                         Weights1DCase{7.0f, {0, 0, 1}},
                                         Weights1DCase{std::nanf(""), {1, 0, 0}}));

TEST(BlendTree2DTest, APointOnAChildGivesThatChildAloneAndWeightsSumToOne)
{
    BlendTree tree{.type = BlendTree::Type::Freeform2D,
                   .children = {{.position = {0, 0}},
                                {.position = {0, 1}},
                                {.position = {0, -1}},
                                {.position = {1, 0}},
                                {.position = {-1, 0}}}};
    const BlendTree::Weights onForward = tree.ComputeWeights(0.0f, 1.0f);
    EXPECT_NEAR(onForward[1], 1.0f, 1e-6f);
    // Halfway between the centre child and the forward child, so these two share the weight
    // equally.
    const BlendTree::Weights between = tree.ComputeWeights(0.0f, 0.5f);
    EXPECT_NEAR(between[0], 0.5f, 1e-6f);
    EXPECT_NEAR(between[1], 0.5f, 1e-6f);
    // Includes a point far outside all the children. The sum still has to be 1, since other sums
    // would scale the blended pose.
    for (const Vector2 point : {Vector2{0.3f, 0.6f}, Vector2{-0.7f, -0.2f}, Vector2{3.0f, 3.0f}}) {
        const BlendTree::Weights weights = tree.ComputeWeights(point.x, point.y);
        float sum = 0.0f;
        for (const float weight : weights)
            sum += weight;
        EXPECT_NEAR(sum, 1.0f, 1e-5f);
    }
}

TEST_F(AnimatorPoseTest, ABlendTreeMixesItsChildrenAndTheirLengthsByTheParameter)
{
    auto tree = std::make_shared<BlendTree>();
    tree->parameter = "Move";
    // Both clips hold a constant pitch, so time does not matter and only the weights decide. They
    // differ in length, 1 and 3 seconds.
    tree->children = {{.motion = {.clip = Swing(Bones::Spine, 0, 0, 1.0f)}, .threshold = 0.0f},
                      {.motion = {.clip = Swing(Bones::Spine, 40, 40, 3.0f)}, .threshold = 1.0f}};
    Animator& animator =
        Rig(OneLayer({{.name = "Grounded", .motion = {.tree = tree}}}, {{"Move", Type::Float}}));
    animator.SetFloat("Move", 0.25f);
    Tick();
    // A normalised weighted sum, a little short of the spherical quarter for a 40 degree spread.
    EXPECT_NEAR(PitchOf(Bones::Spine), 10.0f, 0.1f);
    // With "Move" at 0.25 the lengths mix like the pose: 0.75 * 1 + 0.25 * 3 = 1.5.
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).length, 1.5f);
}

TEST_F(AnimatorPoseTest, CurvesOfATreesClipsBlendByTheChildWeights)
{
    auto walk = Swing(Bones::Spine, 0, 0);
    // A copy of the first clip, so that adding the curve leaves the original without one. The
    // poses are equal and only the curve tells the children apart.
    auto withCurve = std::make_shared<AnimationClip>(*walk);
    withCurve->curves = {{"LeftFootCurve", {{0.0f, 1.0f}}}};
    auto tree = std::make_shared<BlendTree>();
    tree->parameter = "Move";
    tree->children = {{.motion = {.clip = walk}, .threshold = 0.0f},
                      {.motion = {.clip = withCurve}, .threshold = 1.0f}};
    Animator& animator = Rig(OneLayer({{.name = "Grounded", .motion = {.tree = tree}}},
                                      {{"Move", Type::Float}, {"LeftFootCurve", Type::Float, 0.5f}}));
    animator.SetFloat("Move", 0.75f);
    Tick();
    // A child without the curve counts with the parameter's default.
    EXPECT_NEAR(animator.GetFloat("LeftFootCurve"), 0.25f * 0.5f + 0.75f * 1.0f, 1e-5f);
}
} // namespace
