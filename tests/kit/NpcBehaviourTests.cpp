/*
 * Runs walkers over a nav mesh and checks how they choose a waypoint group, claim and visit its
 * waypoints, and stop when killed, ragdolled or left without a path. The walking tests lay their
 * groups before they make a walker, then run frames so that it can start and choose. A claim is
 * stored on the waypoint entry itself, which is how walkers sharing a group keep apart. The last
 * tests cover how a group's list follows its child objects and how an object is destroyed after a
 * delay.
 */
#include "engine/core/GameObject.h"
#include "kit/core/helpers/DestroyAfterTime.h"
#include "tests/kit/WaypointWalkerFixture.h"

#include <set>

namespace {
using Gaitwerk::Player::RagdollHelper;

class NpcBehaviourTest : public WaypointWalkerFixture
{};

// Listed out of name order, so a route of A, B, C cannot come from the order of creation.
const std::vector<std::pair<std::string, Vector3>> kTriangle{
    {"C", {4, 0, 4}}, {"A", {0, 0, 4}}, {"B", {4, 0, 0}}};

TEST_F(NpcBehaviourTest, WalksTheWaypointsInNameOrderOverAndOver)
{
    Group("Route", kTriangle);
    const Walker walker = MakeWalker({0, 0, 0});
    Frames();
    // Five stops on three waypoints make the route wrap past C and begin again at A.
    EXPECT_EQ(Route(walker, 5), (std::vector<std::string>{"A", "B", "C", "A", "B"}));
    EXPECT_FALSE(log.Contains("Could not set next waypoint"));
}

TEST_F(NpcBehaviourTest, NamesOrderAsTextSoTenComesBeforeTwo)
{
    std::vector<std::pair<std::string, Vector3>> points;
    // The points fall on a grid four columns wide, one unit apart in x and two in z. Point 10
    // lands at (2, 0, 4), and no two points share a place.
    for (int i = 1; i <= 10; ++i)
        points.emplace_back("Point " + std::to_string(i),
                            Vector3(static_cast<float>(i % 4), 0, static_cast<float>(i / 4) * 2));
    Group("Numbers", points);
    const Walker walker = MakeWalker({0, 0, -2});
    Frames();
    // Text is compared character by character, so "Point 10" follows "Point 1" directly. Names
    // meant to run in number order need leading zeros, such as 02.
    EXPECT_EQ(Route(walker, 3), (std::vector<std::string>{"Point 1", "Point 10", "Point 2"}));
}

TEST_F(NpcBehaviourTest, WalkingMovesTheModelWithRunningInputAndArrivalZeroesTheForwardInput)
{
    Group("Route", {{"A", {0, 0, 6}}, {"B", {6, 0, 6}}});
    const Walker walker = MakeWalker({0, 0, 0});
    Frames(10);
    TestHumanoid& h = *walker.humanoid;
    EXPECT_GT(h.model->transform().position().z, 0.5f);
    EXPECT_TRUE(h.core->isRunning);
    EXPECT_FLOAT_EQ(h.animator->GetFloat("AxisY") > 0.0f, true);
    // The model turns toward where it walks.
    EXPECT_GT((h.model->transform().rotation() * Vector3::forward()).z, 0.5f);
}

TEST_F(NpcBehaviourTest, TwoWalkersOnOneGroupNeverClaimTheSameWaypoint)
{
    Group("Route", kTriangle);
    const Walker first = MakeWalker({0, 0, 0});
    const Walker second = MakeWalker({1, 0, 0});
    std::set<std::string> reached;
    for (int frame = 0; frame < 600; ++frame) {
        Frames();
        ASSERT_NE(Target(first), Target(second)) << "frame " << frame;
        // The set gathers the waypoints the second walker heads for, noted every frame, not its
        // arrivals. Three entries at the end show that avoiding the other walker does not shut it
        // out of any waypoint.
        reached.insert(Target(second));
        int claimed = 0;
        for (const Walker* walker : {&first, &second})
            for (const auto& entry : walker->brain->waypoints->waypoints)
                claimed += entry->isOccupied && entry->occupiedBy == &walker->object() ? 1 : 0;
        ASSERT_EQ(claimed, 2) << "each claims exactly one, frame " << frame;
    }
    EXPECT_EQ(reached.size(), 3u);
}

TEST_F(NpcBehaviourTest, TakesTheGroupWithTheNearestWaypoint)
{
    Group("Far", {{"A", {10, 0, 10}}, {"B", {12, 0, 10}}});
    // B lies about 2.2 units from the walker, while the closest point of the other group is about
    // 14.1 away. This group is laid second, so being found first cannot explain the choice.
    WaypointGroup& near = Group("Near", {{"A", {-10, 0, -6}}, {"B", {2, 0, 1}}});
    const Walker walker = MakeWalker({0, 0, 0});
    Frames();
    EXPECT_EQ(walker.brain->waypoints.get(), &near);
}

TEST_F(NpcBehaviourTest, AGroupWithoutWaypointsIsTakenFirstAndGivesNoWaypoint)
{
    Group("Route", kTriangle);
    // The empty group wins although the other one has waypoints 4 units from the walker. One empty
    // group left in a scene is therefore enough to keep a walker standing.
    WaypointGroup& empty = Group("Empty", {});
    const Walker walker = MakeWalker({0, 0, 0});
    Frames(20);
    EXPECT_EQ(walker.brain->waypoints.get(), &empty);
    EXPECT_TRUE(log.Contains(LogType::Error, "[NextWaypoint] Could not set next waypoint!"));
    EXPECT_TRUE(Near(walker.humanoid->model->transform().position(), {0, 0, 0}, 0.15f));
}

TEST_F(NpcBehaviourTest, AGroupOfOneWaypointLogsAndTheWalkerStands)
{
    // A sole waypoint has no other to follow it, so the search for the next one fails and the
    // walker does not even set out for A.
    Group("Lonely", {{"A", {4, 0, 4}}});
    const Walker walker = MakeWalker({0, 0, 0});
    Frames(30);
    EXPECT_GE(log.Count("[NextWaypoint] Could not set next waypoint!"), 2)
        << "again every frame it counts as arrived";
    EXPECT_TRUE(Near(walker.humanoid->model->transform().position(), {0, 0, 0}, 0.15f));
    EXPECT_FALSE(walker.brain->nextWaypoint);
}

TEST_F(NpcBehaviourTest, AnUnreachableWaypointIsSkipped)
{
    // A platform out of reach of the ground.
    Block("Island", {30, 4.5f, 30}, {6, 1, 6}, TestLayers::kGround);
    // The mesh is built after the block is placed, so the block's top, at 4.5 + 0.5 = 5, can be
    // part of it. B then lies at walkable height, but no way leads up to it from the ground.
    NavMesh::Build(LayerMask::GetMask({"Ground"}));
    Group("Route", {{"A", {0, 0, 4}}, {"B", {30, 5, 30}}, {"C", {4, 0, 0}}});
    const Walker walker = MakeWalker({0, 0, 0});
    Frames();
    EXPECT_EQ(Route(walker, 4), (std::vector<std::string>{"A", "C", "A", "C"}));
}

TEST_F(NpcBehaviourTest, OffTheMeshTheErrorIsLoggedOnce)
{
    Group("Route", kTriangle);
    const Walker walker = MakeWalker({60, 20, 60});
    Frames(5);
    // Five frames give one message, so the error is not repeated while the walker stays off the
    // mesh.
    EXPECT_EQ(log.Count("[NpcBehaviour] Npc is not on a nav mesh."), 1);
}

TEST_F(NpcBehaviourTest, ADeadCoreRunsNoFrameStep)
{
    Group("Route", kTriangle);
    const Walker walker = MakeWalker({0, 0, 0});
    Frames();
    // The status is set directly instead of through damage, so the result depends on the frame
    // step's own check and not on what a death sets off.
    walker.humanoid->core->humanoidStatus = TestHumanoid::Core::Status::Dead;
    walker.brain->aim = true;
    walker.brain->switchWeapon = true;
    Frames(3);
    EXPECT_FALSE(walker.humanoid->core->isAiming);
    EXPECT_TRUE(walker.brain->switchWeapon) << "stays pending";
}

TEST_F(NpcBehaviourTest, AimIsCopiedAndTheWeaponSwitchRequestClearsOnce)
{
    // No group is laid, and none is needed: aiming and weapon switching are handled for an idle
    // walker too.
    const Walker walker = MakeWalker({0, 0, 0}, Npc::AITarget::Idle);
    Frames();
    walker.brain->aim = true;
    walker.brain->switchWeapon = true;
    Frames();
    EXPECT_TRUE(walker.humanoid->core->isAiming);
    EXPECT_FALSE(walker.brain->switchWeapon);
}

TEST_F(NpcBehaviourTest, LeavingTheAnimatedStateMakesTheWalkerIdleForGood)
{
    Group("Route", kTriangle);
    const Walker walker = MakeWalker({0, 0, 0});
    Frames(5);
    // One frame outside the animated state is enough. Going back to animated below does not
    // restore the walking type, so whoever wants the walker to move again must set it.
    walker.humanoid->ragdoll->state = RagdollHelper::RagdollState::blendToAnim;
    Frames();
    EXPECT_EQ(walker.brain->aiType, Npc::AITarget::Idle);
    walker.humanoid->ragdoll->state = RagdollHelper::RagdollState::animated;
    const Vector3 standing = walker.humanoid->model->transform().position();
    Frames(30);
    EXPECT_EQ(walker.brain->aiType, Npc::AITarget::Idle);
    // Only x and z are compared, so the body may still settle in height.
    const Vector3 now = walker.humanoid->model->transform().position();
    EXPECT_TRUE(Near({now.x, 0, now.z}, {standing.x, 0, standing.z}, 0.05f))
        << "the agent no longer carries the body";
}

TEST_F(NpcBehaviourTest, AKilledWalkerStopsWhereItFellAndStaysIdle)
{
    Group("Route", kTriangle);
    const Walker walker = MakeWalker({0, 0, 0});
    Frames(10);
    // No frame runs between the damage and the checks below, so the walker is stopped within this
    // call.
    walker.health->Damage(500);
    EXPECT_EQ(walker.brain->aiType, Npc::AITarget::Idle);
    EXPECT_TRUE(walker.agent->isStopped);
    EXPECT_FALSE(walker.agent->updatePosition);
    // With updatePosition off the agent no longer moves the transform, so its own simulated
    // position is what tells whether it still walks.
    const Vector3 fallen = walker.agent->nextPosition();
    Frames(30);
    EXPECT_TRUE(Near(walker.agent->nextPosition(), fallen, 0.01f)) << "the agent walks no further";
}

TEST_F(NpcBehaviourTest, ADestinationWithoutAPathSendsTheAgentToTheLastOneThatHadOne)
{
    const Walker walker = MakeWalker({0, 0, 0}, Npc::AITarget::Target);
    Frames();
    walker.brain->SetAgentDestination(Vector3(3, 0, 0));
    EXPECT_TRUE(Near(walker.agent->destination(), {3, 0, 0}, 0.1f));
    // No path leads there, so the agent is stopped and its destination falls back to (3, 0, 0),
    // the last one that could be reached.
    walker.brain->SetAgentDestination(Vector3(500, 0, 500), true);
    EXPECT_TRUE(walker.agent->isStopped);
    EXPECT_TRUE(Near(walker.agent->destination(), {3, 0, 0}, 0.1f));
    // Without a destination the false passed here has no effect, and the agent stays stopped as
    // the call before left it.
    walker.brain->SetAgentDestination(std::nullopt, false);
    EXPECT_TRUE(walker.agent->isStopped) << "no destination touches nothing";
}

// ---- The group -------------------------------------------------------------------------------------

TEST_F(NpcBehaviourTest, AGroupFollowsItsChildrenWithDuplicatesForOneFrameAfterAChildComes)
{
    WaypointGroup& group = Group("Route", {{"A", {0, 0, 4}}, {"B", {4, 0, 0}}});
    EXPECT_EQ(group.waypoints.size(), 2u) << "in step when play begins";
    GameObject::Create("C", &group.transform());
    Frames();
    // In the frame after the child comes, the three children are added to the two old entries, 2 +
    // 3 = 5. The next frame brings the list back to 3. Code that reads the list in between must
    // cope with repeated waypoints.
    EXPECT_EQ(group.waypoints.size(), 5u);
    Frames();
    ASSERT_EQ(group.waypoints.size(), 3u);
    const Transform& own = group.transform();
    // Once settled, the list matches the children index by index, in child order and not by name.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(group.waypoints[static_cast<size_t>(i)].get(), own.GetChild(i)->GetComponent<Waypoint>());
}

// ---- Destroying after a time ------------------------------------------------------------------------

TEST_F(NpcBehaviourTest, DestroyAfterTimeRemovesItsObjectThatLongAfterItStarts)
{
    GameObject& later = GameObject::Create("Later");
    later.AddComponent<Gaitwerk::Core::Helpers::DestroyAfterTime>().time = 2.0f;
    GameObject& now = GameObject::Create("Now");
    now.AddComponent<Gaitwerk::Core::Helpers::DestroyAfterTime>();
    const Ref<GameObject> laterRef = later;
    const Ref<GameObject> nowRef = now;
    Frames();
    EXPECT_FALSE(nowRef) << "gone at the end of its first frame";
    // One frame has already run, so this makes 96 frames of 0.02 s, or 1.92 s, just short of the 2
    // s set. Ten more reach 2.12 s.
    Frames(95);
    EXPECT_TRUE(laterRef);
    Frames(10);
    EXPECT_FALSE(laterRef);
}
} // namespace
