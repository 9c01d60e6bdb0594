/*
 * Runs the transform tweens (punch, jump, rotate, relative and world moves) and compares the mover
 * with positions worked out by hand. Each test sets a start pose, creates the tween, then steps
 * frames to chosen points of its path. Middle points may use a tolerance, but finished jumps are
 * compared exactly, component by component.
 */
#include "TweenFixture.h"

namespace {
class TransformTweenTest : public TweenFixture
{};

TEST_F(TransformTweenTest, PunchScaleSwingsOutBackAndEndsOnTheStart)
{
    mover.SetLocalScale({1.0f, 2.0f, 1.0f});
    // 8 swings per second over 3/8 s: out by the punch, back by half of it, then home.
    Tween punch = Tweens::PunchScale(mover, {0.4f, 0.4f, 0.4f}, 0.375f, 8, 1.0f).SetEase(Ease::Linear);
    Step(1, 0.125f);
    // The punch is added to the start scale, not multiplied: y goes 2 + 0.4 = 2.4, then 2 - 0.2 =
    // 1.8.
    EXPECT_EQ(mover.localScale(), Vector3(1.4f, 2.4f, 1.4f));
    Step(1, 0.125f);
    EXPECT_EQ(mover.localScale(), Vector3(0.8f, 1.8f, 0.8f));
    Step(1, 0.125f);
    EXPECT_EQ(mover.localScale().x, 1.0f);
    EXPECT_EQ(mover.localScale().y, 2.0f);
    EXPECT_FALSE(punch.IsActive());
}

TEST_F(TransformTweenTest, PunchWithoutElasticityNeverSwingsPastTheStart)
{
    Tweens::PunchScale(mover, {0.4f, 0.4f, 0.4f}, 0.375f, 8, 0.0f).SetEase(Ease::Linear);
    // Two swings in, the previous test would be at 0.8; with elasticity 0 the back swing stops at
    // the start scale.
    Step(2, 0.125f);
    EXPECT_EQ(mover.localScale(), Vector3::one());
}

TEST_F(TransformTweenTest, JumpHopsOverTheStraightWayAndLandsExactlyOnTheEnd)
{
    mover.SetPosition({0.1f, 0.3f, 0.7f});
    const Vector3 end(1.7f, 0.5f, -2.3f);
    Tweens::Jump(mover, end, 2.0f, 2, 1.0f).SetEase(Ease::Linear);
    Quarters(1);
    // Two hops in 1 s put the first peak at 0.25 s. The straight way is then at 0.3 + 0.25 * 0.2 =
    // 0.35, with the height of 2 on top; at 0.5 s the mover touches down between hops at 0.4.
    EXPECT_NEAR(mover.position().y, 0.35f + 2.0f, 1e-5f);
    Quarters(1);
    EXPECT_NEAR(mover.position().y, 0.4f, 1e-5f);
    Quarters(2);
    EXPECT_EQ(mover.position().x, end.x);
    EXPECT_EQ(mover.position().y, end.y);
    EXPECT_EQ(mover.position().z, end.z);
}

TEST_F(TransformTweenTest, JumpWithItsEaseStillEndsOnTheEnd)
{
    mover.SetPosition({0.3f, 0.1f, 0.0f});
    Tweens::Jump(mover, {-1.3f, 0.9f, 2.7f}, 2.0f, 1, 1.0f).SetEase(Ease::OutQuad);
    // Sixty rounded steps need not add up to exactly 1 s, yet the jump must have landed by the
    // last one.
    Step(60, 1.0f / 60.0f);
    EXPECT_EQ(mover.position().x, -1.3f);
    EXPECT_EQ(mover.position().y, 0.9f);
    EXPECT_EQ(mover.position().z, 2.7f);
}

TEST_F(TransformTweenTest, LocalRotateTurnsTheShortWayToTheEulerAngles)
{
    Tweens::LocalRotate(mover, Vector3(0.0f, 90.0f, 0.0f), 1.0f).SetEase(Ease::Linear);
    Quarters(2);
    EXPECT_NEAR(Quaternion::Angle(mover.localRotation(), Quaternion::Euler(0.0f, 45.0f, 0.0f)), 0.0f, 1e-2f);
    Quarters(2);
    EXPECT_EQ(mover.localRotation(), Quaternion::Euler(0.0f, 90.0f, 0.0f));
}

TEST_F(TransformTweenTest, RelativeMoveIsAnOffsetFromTheStart)
{
    mover.SetPosition({1.0f, 5.0f, 0.0f});
    // SetRelative turns 50 from a target into an offset, so y ends on 5 + 50 = 55.
    Tweens::LocalMoveY(mover, 50.0f, 0.5f).SetRelative();
    Quarters(2);
    EXPECT_EQ(mover.position(), Vector3(1.0f, 55.0f, 0.0f));
}

TEST_F(TransformTweenTest, WorldMoveOfAChildFollowsWorldSpace)
{
    Transform& parent = GameObject::Create("parent").transform();
    parent.SetPosition({10.0f, 0.0f, 0.0f});
    mover.SetParent(&parent, false);
    Tweens::Move(mover, {2.0f, 0.0f, 0.0f}, 0.5f);
    Quarters(2);
    EXPECT_EQ(mover.position(), Vector3(2.0f, 0.0f, 0.0f));
    // World x 2 under a parent at x 10 is local 2 - 10 = -8.
    EXPECT_EQ(mover.localPosition(), Vector3(-8.0f, 0.0f, 0.0f));
}
} // namespace
