/*
 * Checks the path that carries a model through a climb, point by point, relative to a reference
 * transform. Play makes the body kinematic and fixes a target, each frame moves the model toward
 * it, and NextState goes on to the next point or ends the move and frees the body again. The last
 * test drives the same calls by name, as animation events do.
 */
#include "engine/core/CallableRegistry.h"
#include "tests/kit/HumanoidFixture.h"

namespace {
using Gaitwerk::Player::TransformPathMaker;

// A model moved along a climb path: the reference sits at (10, 3, 0) turned to face the world's right.
class PathMakerTest : public HumanoidFixture
{
protected:
    PathMakerTest()
    {
        reference.SetPosition({10, 3, 0});
        reference.SetRotation(Quaternion::Euler(0, 90, 0));
        path.reference = reference;
        // In each point x runs along the reference's right, z along its forward, and y is a world
        // height that ignores the reference's own 3.
        path.points = {{1, 2, 2}, {0, 4, 3}};
        path.pointsTime = {50, 50};
        Frames();
    }

    Transform& Model() const { return humanoid.model->transform(); }

    Transform& reference = GameObject::Create("Ledge").transform();
    TransformPathMaker& path = *humanoid.pathMaker;
};

TEST_F(PathMakerTest, PointsAreOffsetsAlongTheReferenceAtAnAbsoluteHeight)
{
    path.Play();
    EXPECT_TRUE(path.play);
    EXPECT_TRUE(body.isKinematic);
    // Right of the reference is the world's back, its forward the world's right.
    EXPECT_TRUE(Near(path.correctPosition, {12, 2, -1}));
    // At 50 per second a step of 0.02 s covers the whole way.
    Frames();
    EXPECT_TRUE(Near(Model().position(), {12, 2, -1}));

    path.NextState();
    EXPECT_EQ(path.state, 1);
    // Point 1 has no sideways part and 3 forward, which is the world's x here: 10 + 3 = 13, at
    // height 4.
    EXPECT_TRUE(Near(path.correctPosition, {13, 4, 0}));
}

TEST_F(PathMakerTest, PlayDuringAMoveKeepsItsTarget)
{
    path.Play();
    // If the target were worked out again, it would now be (2, 2, -1).
    reference.SetPosition({0, 0, 0});
    path.Play();
    EXPECT_TRUE(Near(path.correctPosition, {12, 2, -1}));
}

TEST_F(PathMakerTest, StageRateIsTheShareOfTheWayPerSecond)
{
    path.pointsTime = {10, 10};
    const Vector3 start = Model().position();
    path.Play();
    Frames();
    // A rate of 10 per second over a step of 0.02 s covers 10 * 0.02 = 0.2 of the way.
    EXPECT_TRUE(Near(Model().position(), Vector3::Lerp(start, {12, 2, -1}, 0.2f)));

    // The first move must end here, because Play during a move does not start a new one.
    path.Reset();
    path.pointsTime = {0, 0};
    const Vector3 still = Model().position();
    path.Play();
    Frames(5);
    EXPECT_TRUE(Near(Model().position(), still)) << "a rate of 0 never moves";
}

TEST_F(PathMakerTest, NextStateAfterTheLastPointEndsTheMove)
{
    path.Play();
    path.NextState();
    // With two points, the first call goes to state 1 and this one runs past the end.
    path.NextState();
    EXPECT_FALSE(path.play);
    EXPECT_EQ(path.state, 0);
    EXPECT_FALSE(body.isKinematic);
}

TEST_F(PathMakerTest, PlayWithoutAPointToGoToSaysSoAndStaysIdle)
{
    path.points.clear();
    path.Play();
    EXPECT_FALSE(path.play);
    EXPECT_FALSE(body.isKinematic);
    EXPECT_TRUE(
        log.Contains(LogType::Error, "[TransformPathMaker] Model has no reference or no point 0 to move to"));
}

TEST_F(PathMakerTest, AnimationEventsDriveThePathAndTheJumpByName)
{
    GameObject& model = *humanoid.model;
    // The names are plain strings, so renaming a registered method without changing the events
    // breaks the link with no error from the compiler.
    CallableRegistry::Deliver(model, "PlayPathMaker");
    EXPECT_TRUE(path.play);
    CallableRegistry::Deliver(model, "NextClimbState");
    EXPECT_EQ(path.state, 1);
    CallableRegistry::Deliver(model, "ResetPathMaker");
    EXPECT_FALSE(path.play);
    EXPECT_EQ(path.state, 0);

    Settle();
    CallableRegistry::Deliver(model, "Jump");
    EXPECT_TRUE(animator.GetBool("Jump Standing"));
    CallableRegistry::Deliver(model, "ResetJumpTrigger");
    EXPECT_FALSE(animator.GetBool("Jump Standing"));
    EXPECT_FALSE(animator.GetBool("Jump Forward"));
}

} // namespace
