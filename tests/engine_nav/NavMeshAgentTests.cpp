/*
 * Sends agents across a flat floor and checks, frame by frame, how they speed up, turn, halt, warp
 * and replan. The fixture lays the floor and builds the mesh before a test places its agent; a
 * test then sets a destination, advances time with Step() and reads the agent and its transform.
 * Tests that add colliders build the mesh again, since the first build knows only the floor.
 */
#include "tests/engine_nav/NavFixture.h"

#include "engine/math/Quaternion.h"
#include "engine/physics/MeshCollider.h"

#include <algorithm>
#include <cmath>

#include <vector>

namespace {
class NavMeshAgentTest : public NavTest
{
protected:
    void SetUp() override
    {
        // The floor has to exist before the build, which works from the colliders present in the
        // scene.
        Floor();
        NavMesh::Build(LayerMask::GetMask({"Ground"}));
    }
};

TEST_F(NavMeshAgentTest, WalksAtMostItsSpeedAfterSpeedingUpAndHaltsOnTheDestination)
{
    NavMeshAgent& agent = Agent({-5, 0, -5});
    ASSERT_TRUE(agent.SetDestination({5, 0, 5}));
    // The path is there as soon as SetDestination returns, before any frame has run.
    EXPECT_TRUE(agent.hasPath());
    EXPECT_FALSE(agent.pathPending());
    EXPECT_NEAR(agent.remainingDistance(), Vector3::Distance({-5, 0, -5}, {5, 0, 5}), 0.1f);

    Step();
    const float firstSpeed = agent.velocity().magnitude();
    // From rest, one frame of acceleration gives acceleration * kFrame, so the agent does not
    // start at full speed.
    EXPECT_NEAR(firstSpeed, agent.acceleration * kFrame, 1e-3f);
    float fastest = 0;
    Vector3 last = agent.transform().position();
    for (int frame = 0; frame < 600 && agent.remainingDistance() > 0; ++frame) {
        Step();
        // Speed is measured from how far the transform really moved, independently of what
        // velocity() reports.
        fastest = std::max(fastest, Vector3::Distance(last, agent.transform().position()) / kFrame);
        last = agent.transform().position();
    }
    EXPECT_NEAR(fastest, agent.speed, 0.01f);
    ExpectOnSpot(agent.transform().position(), {5, 0, 5});
    EXPECT_FLOAT_EQ(agent.remainingDistance(), 0.0f);
    EXPECT_EQ(agent.velocity(), Vector3::zero());
    // Arrival does not clear the path, so hasPath() cannot be used to tell that the agent is still
    // walking.
    EXPECT_TRUE(agent.hasPath());
    Step(30);
    ExpectOnSpot(agent.transform().position(), {5, 0, 5});
}

TEST_F(NavMeshAgentTest, StopsWithinItsStoppingDistance)
{
    NavMeshAgent& agent = Agent({-5, 0, 0});
    agent.stoppingDistance = 2;
    agent.SetDestination({5, 0, 0});
    ASSERT_GT(WalkToEnd(agent), 0);
    EXPECT_LE(agent.remainingDistance(), 2.0f + 1e-3f);
    // The lower bound shows that the agent halts at the edge of its stopping distance instead of
    // walking further in.
    EXPECT_GT(agent.remainingDistance(), 1.9f);
    EXPECT_EQ(agent.steeringTarget(), agent.destination());
    const Vector3 stopped = agent.transform().position();
    Step(30);
    EXPECT_EQ(agent.transform().position(), stopped);
}

TEST_F(NavMeshAgentTest, AnArrivedAgentIsAtMostItsStoppingDistanceFromTheEnd)
{
    for (const float stop : {0.1f, 0.3f, 1.7f}) {
        NavMeshAgent& agent = Agent({-4, 0, 3});
        agent.stoppingDistance = stop;
        agent.SetDestination({3.9f, 0, -2.3f});
        ASSERT_GT(WalkToEnd(agent), 0) << stop;
        // WalkToEnd accepts up to 1e-3 beyond the stopping distance; this check allows no such
        // slack.
        EXPECT_LE(agent.remainingDistance(), stop) << stop;
        // The agent is destroyed and a frame is run before the next round places a new one on the
        // same spot.
        Object::Destroy(agent.gameObject());
        Step();
    }
}

TEST_F(NavMeshAgentTest, IsStoppedFreezesTheAgentOnItsPath)
{
    NavMeshAgent& agent = Agent({-5, 0, 0});
    agent.SetDestination({5, 0, 0});
    Step(30);
    agent.isStopped = true;
    // One frame passes with the flag set before the reference position is taken, so only later
    // movement would count as a failure.
    Step();
    const Vector3 frozen = agent.transform().position();
    Step(30);
    EXPECT_EQ(agent.transform().position(), frozen);
    EXPECT_EQ(agent.velocity(), Vector3::zero());
    // The path survives the stop, which is why clearing the flag below is enough to go on without
    // a new SetDestination.
    EXPECT_TRUE(agent.hasPath());
    agent.isStopped = false;
    Step(10);
    EXPECT_GT(agent.transform().position().x, frozen.x);
}

TEST_F(NavMeshAgentTest, WarpMovesOntoTheMeshAndDropsThePath)
{
    NavMeshAgent& agent = Agent({-5, 0, 0});
    agent.SetDestination({5, 0, 0});
    Step(10);
    // The target hangs 0.5 above the floor; Warp puts the agent on the mesh below it, at height 0.
    ASSERT_TRUE(agent.Warp({3, 0.5f, 3}));
    ExpectOnSpot(agent.transform().position(), {3, 0, 3});
    EXPECT_FALSE(agent.hasPath());
    Step(10);
    ExpectOnSpot(agent.transform().position(), {3, 0, 3});

    const Vector3 before = agent.transform().position();
    // The floor ends at x = 10, so there is no mesh near x = 50. A failed warp leaves the agent
    // where it was.
    EXPECT_FALSE(agent.Warp({50, 0, 0}));
    EXPECT_EQ(agent.transform().position(), before);
    EXPECT_TRUE(agent.isOnNavMesh());
}

TEST_F(NavMeshAgentTest, AgentOffTheMeshCannotBeSent)
{
    NavMeshAgent& agent = Agent({0, 20, 0});
    EXPECT_FALSE(agent.isOnNavMesh());
    // A refused destination returns false and logs an error, and the agent is not pulled down onto
    // the floor.
    EXPECT_FALSE(agent.SetDestination({5, 0, 0}));
    EXPECT_TRUE(log.Contains(LogType::Error,
                             "\"SetDestination\" can only be called on an active agent that has "
                             "been placed on a NavMesh."));
    EXPECT_EQ(agent.transform().position(), (Vector3{0, 20, 0}));
}

TEST_F(NavMeshAgentTest, WithoutPositionUpdatesTheAgentWalksOnAndTheTransformStays)
{
    NavMeshAgent& agent = Agent({-5, 0, 0});
    // This separates the simulated position from the transform: nextPosition() walks on while the
    // transform keeps its exact starting place.
    agent.updatePosition = false;
    agent.SetDestination({5, 0, 0});
    Step(30);
    EXPECT_EQ(agent.transform().position(), (Vector3{-5, 0, 0}));
    EXPECT_GT(agent.nextPosition().x, -4.5f);
    EXPECT_GT(agent.remainingDistance(), 0.0f);
    agent.updatePosition = true;
    // Once updating is on again, a single frame brings the transform and the agent together.
    Step();
    EXPECT_EQ(agent.transform().position(), agent.nextPosition());
}

TEST_F(NavMeshAgentTest, MovingTheTransformMovesTheAgentAndItPlansAnew)
{
    NavMeshAgent& agent = Agent({-5, 0, 0});
    agent.SetDestination({5, 0, 0});
    Step(10);
    // The agent notices the move in its next frame and keeps its destination: the remaining way is
    // then measured from (0, 0, 5) to (5, 0, 0), about 7.07.
    agent.transform().SetPosition({0, 0, 5});
    Step();
    EXPECT_NEAR(agent.nextPosition().z, 5.0f, 0.1f);
    EXPECT_NEAR(agent.remainingDistance(), Vector3::Distance({0, 0, 5}, {5, 0, 0}), 0.2f);
    ASSERT_GT(WalkToEnd(agent), 0);
    ExpectOnSpot(agent.transform().position(), {5, 0, 0});
}

TEST_F(NavMeshAgentTest, TurnsTowardItsWalkAtItsAngularSpeed)
{
    NavMeshAgent& agent = Agent({-5, 0, 0});
    agent.SetDestination({5, 0, 0});
    Step();
    // The agent starts unrotated and has a quarter turn to make, so the first frame uses the full
    // angularSpeed * kFrame.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), agent.transform().rotation()),
                agent.angularSpeed * kFrame, 0.01f);
    Step(60);
    EXPECT_NEAR(Vector3::Dot(agent.transform().forward(), Vector3::right()), 1.0f, 1e-4f);

    NavMeshAgent& still = Agent({0, 0, -5});
    still.updateRotation = false;
    still.SetDestination({5, 0, -5});
    Step(10);
    EXPECT_EQ(still.transform().rotation(), Quaternion::identity());
}

TEST_F(NavMeshAgentTest, TheSameWalkTwiceTakesTheSamePositions)
{
    const auto walk = [this]() {
        // The wall spans z from -6 to 6 across the straight way, so the compared walk includes a
        // detour with turns.
        Box("Wall", {0, 1, 0}, {1, 2, 12});
        NavMesh::Build(LayerMask::GetMask({"Ground"}));
        NavMeshAgent& agent = Agent({-5, 0, 0});
        agent.SetDestination({5, 0, 0});
        std::vector<Vector3> positions;
        for (int frame = 0; frame < 400; ++frame) {
            Step();
            positions.push_back(agent.transform().position());
        }
        return positions;
    };
    const std::vector<Vector3> first = walk();
    // Restart replaces the engine and with it the first walk's scene. SetUp does not run again, so
    // the floor is laid here; walk() adds the wall and builds.
    Restart();
    Floor();
    const std::vector<Vector3> second = walk();
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) {
        // Components are compared as floats because vector equality would let tiny differences
        // between the runs pass.
        EXPECT_EQ(first[i].x, second[i].x);
        EXPECT_EQ(first[i].z, second[i].z);
    }
    ExpectOnSpot(first.back(), {5, 0, 0});
}
} // namespace

TEST_F(NavMeshAgentTest, KeepsToTheSurfaceOverARidgeBetweenItsCorners)
{
    // A gable across the floor, 1.5 high in the middle; the path runs straight over it.
    GameObject& ridge = GameObject::Create("Ridge", nullptr);
    ridge.SetLayer(kGroundLayer);
    // Two rows of three vertices, two triangles for each slope. The rise is 1.5 over 5 units, a
    // gradient of 0.3.
    ridge.AddComponent<MeshCollider>().SetMesh(
        {{-5, 0, -4}, {0, 1.5f, -4}, {5, 0, -4}, {-5, 0, 4}, {0, 1.5f, 4}, {5, 0, 4}},
        {0, 3, 4, 0, 4, 1, 1, 4, 5, 1, 5, 2});
    NavMesh::Build(LayerMask::GetMask({"Ground"}));
    NavMeshAgent& agent = Agent({-8, 0, 0});
    ASSERT_TRUE(agent.SetDestination({8, 0, 0}));
    float highest = 0.0f;
    for (int frame = 0; frame < 600 && agent.remainingDistance() > 0; ++frame) {
        Step();
        const Vector3 at = agent.transform().position();
        // Only frames within 0.1 of the crest count; there the surface is at least 1.47 high. An
        // agent moving straight between path corners at floor level would leave `highest` near 0.
        if (std::fabs(at.x) < 0.1f)
            highest = std::max(highest, at.y);
    }
    EXPECT_NEAR(highest, 1.5f, 0.15f);
    EXPECT_NEAR(agent.transform().position().x, 8.0f, 0.05f);
}
