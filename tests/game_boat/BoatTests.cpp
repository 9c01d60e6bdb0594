/*
 * Drives a boat through parking, boarding, steering and getting out, and checks its motion against
 * hand-computed speeds and angles. The fixture builds boat, jetty and player and runs them for 60
 * frames before a test begins. Boarding links the player's controller to the boat, so the motion
 * tests cut that link and write the boat's move axis themselves. Speeds and headings then follow
 * from the frame count, as a frame is a fixed 0.02 s.
 */
#include "engine/core/LayerMask.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/MeshCollider.h"
#include "game/boat/Boat.h"
#include "kit/player/PlayerController.h"
#include "tests/kit/HumanoidFixture.h"
#include "tests/kit/TestCameraRig.h"
#include "tests/support/GameFixture.h"

#include <algorithm>
#include <cmath>

namespace {
using Gaitwerk::Player::PlayerController;

AnimatorController DriverController()
{
    AnimatorController controller;
    controller.layers = {
        {.name = "Base", .states = {{.name = "stand", .loop = true}, {.name = "sit", .loop = true}}}};
    return controller;
}

// A boat assembled as its templates are, floating at the origin of the sea with nothing below it,
// and the player standing on a jetty beside it under the orbit camera.
class BoatTest : public GameFixture
{
protected:
    // 50 frames make one second; the frame counts and expected values in the tests rest on this.
    static constexpr float kStep = 0.02f;

    BoatTest()
    {
        TestLayers::Install();
        LayerMask::SetLayerName(10, "Boat");
        GameObject& jetty = GameObject::Create("Jetty");
        jetty.SetLayer(TestLayers::kGround);
        // The box is 1 high, so its top lies at y = 0; it reaches from x = 7 to 13 and from z = -3
        // to 3.
        jetty.transform().SetPosition({10, -0.5f, 0});
        jetty.AddComponent<BoxCollider>().size = {6, 1, 6};

        GameObject& object = GameObject::Create("Boat");
        object.SetLayer(10);
        auto& body = object.AddComponent<Rigidbody>();
        body.isKinematic = true;
        body.useGravity = false;
        boatBody = &body;
        visual = &GameObject::Create("Visual", &object.transform()).transform();
        GameObject& hullObject = GameObject::Create("Hull", &object.transform());
        hullObject.SetLayer(10);
        hull = &hullObject.AddComponent<MeshCollider>();
        // The bits of i pick the signs of x, y and z in turn: i = 5 gives (1, -0.3, 2). The index
        // list below refers to this order, two triangles to a face of the 2 x 0.6 x 4 box.
        std::vector<Vector3> corners;
        for (int i = 0; i < 8; ++i)
            corners.push_back({(i & 1 ? 1.0f : -1.0f), (i & 2 ? 0.3f : -0.3f), (i & 4 ? 2.0f : -2.0f)});
        hull->SetMesh(corners, {0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1,
                                2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3});
        GameObject& driver = GameObject::Create("Driver", &object.transform());
        driver.transform().SetLocalPosition({0, 0.4f, -0.5f});
        exit = &GameObject::Create("Exit", &object.transform()).transform();
        // With the boat at the origin this is a point 0.2 above the jetty's top, and the rotation
        // faces it back towards the boat.
        exit->SetLocalPosition({9, 0.2f, 1});
        exit->SetLocalRotation(Quaternion::Euler(0, -90, 0));

        boat = &object.AddComponent<Boat>();
        boat->_visual = visual;
        boat->_obby =
            driver.AddComponent<Animator>(std::make_shared<const AnimatorController>(DriverController()));
        boat->_obbyAnimation = Boat::AnimType::sit;
        boat->_exitPoint = exit;
        boat->OnSit.Add([this] { ++sat; });

        player.model->transform().SetPosition({10, 0, 0});
        controller = &GameObject::Create("Player Controller").AddComponent<PlayerController>();
        controller->humanoidCore = player.core;
        // 1.2 s for the components to start, with the fields above already set, and for the player
        // to settle on the jetty.
        Frames(60);
    }

    void Frames(int count = 1) { Step(count, kStep); }
    Transform& Body() const { return player.model->transform(); }
    // Boards, then drives from the boat's own input rather than the keys.
    void BoardAndDriveByHand(float speed = 10, float acceleration = 5, float steering = 90)
    {
        BoatConfig::BoatData data;
        data.Speed = speed;
        data.Acceleration = acceleration;
        data.Steering = steering;
        boat->SetData(data);
        boat->Sit(Body());
        // Sit has made the controller feed the boat. Left linked, it would write the keys' state
        // over the moveAxis a test sets.
        controller->SetBoat(nullptr);
    }
    // Signed: negative while the boat rolls backwards, and blind to sideways drift.
    float Speed() const { return Vector3::Dot(boatBody->velocity(), boat->transform().forward()); }
    float Heading() const
    {
        // Degrees from world +z, positive towards +x, which is the way a positive moveAxis.x
        // steers.
        return Vector3::SignedAngle(Vector3::forward(), boat->transform().forward(), Vector3::up());
    }

    // Built before the constructor's body runs, so it starts at the origin and is moved onto the
    // jetty there.
    TestHumanoid player{Vector3::zero()};
    TestCameraRig rig;
    Boat* boat = nullptr;
    Rigidbody* boatBody = nullptr;
    MeshCollider* hull = nullptr;
    Transform* visual = nullptr;
    Transform* exit = nullptr;
    PlayerController* controller = nullptr;
    int sat = 0;
};

TEST_F(BoatTest, ParkedBoatBobsAndRocksWithItsDriverHidden)
{
    EXPECT_EQ(Boat::Instance(), boat);
    EXPECT_FALSE(boat->_obby->gameObject().activeSelf());
    // Down 0.1 in 1.5 s and back; turned to (1, 1, 1) degrees in 3 s and back.
    float lowest = 0;
    // Starts below the whole bob, so the check near 0 passes only if a sampled frame really got
    // back up there.
    float highest = -1;
    float mostTurned = 0;
    // 300 frames are 6 s: two full bobs of 3 s and one full rock of 6 s.
    for (int frame = 0; frame < 300; ++frame) {
        Frames();
        lowest = std::min(lowest, visual->localPosition().y);
        highest = std::max(highest, visual->localPosition().y);
        mostTurned = std::max(mostTurned, Quaternion::Angle(visual->localRotation(), Quaternion::identity()));
    }
    EXPECT_NEAR(lowest, -0.1f, 1e-3f);
    EXPECT_NEAR(highest, 0.0f, 1e-3f);
    EXPECT_NEAR(mostTurned, Quaternion::Angle(Quaternion::Euler(1, 1, 1), Quaternion::identity()), 0.05f);
    EXPECT_FALSE(boat->IsUnderControl());
}

TEST_F(BoatTest, SittingDownParksTheBodyAndHandsTheControlsToTheBoat)
{
    boat->Sit(Body());

    EXPECT_TRUE(boat->_obby->gameObject().activeSelf());
    EXPECT_TRUE(boat->_obby->GetCurrentAnimatorStateInfo(0).IsName("sit"));
    EXPECT_FALSE(player.model->activeSelf());
    EXPECT_EQ(Body().parent(), &boat->transform());
    EXPECT_TRUE(Near(Body().localPosition(), Vector3::zero()));
    EXPECT_FLOAT_EQ(rig.camera->targetDistance, 5.0f);
    EXPECT_TRUE(boat->IsUnderControl());
    // The hull turns convex together with the body becoming dynamic; GetOut has to undo both.
    EXPECT_TRUE(hull->convex);
    EXPECT_FALSE(boatBody->isKinematic);
    EXPECT_EQ(sat, 1);

    InputSystem::Get().QueueKey(KeyCode::D, true);
    Frames();
    EXPECT_TRUE(Near(boat->moveAxis, {1, 0, 0})) << "the player's input drives the boat";
}

TEST_F(BoatTest, SittingDownStopsTheSwimming)
{
    player.core->isSwimming = true;
    boat->Sit(Body());
    EXPECT_FALSE(player.core->isSwimming);
}

TEST_F(BoatTest, GettingOutStopsTheBoatAtOnceAndTheBodyShowsUpAStepLater)
{
    BoardAndDriveByHand();
    boat->moveAxis = {0, 0, 1};
    Frames(20);
    // After 0.4 s at 5 per second the speed is about 2. Without real motion here the check that
    // the boat stops would prove nothing.
    ASSERT_GT(Speed(), 1.0f);

    boat->GetOut();
    EXPECT_FLOAT_EQ(rig.camera->targetDistance, 3.5f);
    EXPECT_TRUE(boatBody->isKinematic);
    EXPECT_FALSE(hull->convex);
    EXPECT_FALSE(boat->IsUnderControl());
    EXPECT_FALSE(player.model->activeSelf()) << "not before the next physics step";

    const Vector3 parked = boat->transform().position();
    // One 0.02 s step at this speed covers 0.06, more than the 0.05 tolerance of the position
    // check, so a body still falling like this for a step after being placed would miss the exit.
    player.body->SetVelocity({0, -3, 0});
    // Nothing else turns the body in this frame.
    controller->SetEnabled(false);
    Frames();
    EXPECT_TRUE(Near(boat->transform().position(), parked));
    EXPECT_FALSE(boat->_obby->gameObject().activeSelf());
    EXPECT_TRUE(player.model->activeSelf());
    EXPECT_EQ(Body().parent(), &player.core->transform());
    EXPECT_TRUE(Near(Body().position(), exit->position(), 0.05f));
    EXPECT_LT(Quaternion::Angle(Body().rotation(), exit->rotation()), 5.0f);
}

TEST_F(BoatTest, JumpKeyWhileDrivingGetsOut)
{
    boat->Sit(Body());
    InputSystem::Get().QueueKey(KeyCode::Space, true);
    // One frame is not enough to rely on: the key has to be read first, and the body shows up only
    // with a physics step after GetOut.
    Frames(2);
    EXPECT_FALSE(boat->IsUnderControl());
    EXPECT_TRUE(player.model->activeSelf());
}

TEST_F(BoatTest, FullThrottleReachesTopSpeedAfterSpeedOverAcceleration)
{
    BoardAndDriveByHand(10, 5);
    boat->moveAxis = {0, 0, 1};
    // 1 s at 5 per second gives 5, and the next second gives 10. The 20 frames after that show the
    // speed held at its limit.
    Frames(50);
    EXPECT_NEAR(Speed(), 5.0f, 1e-3f);
    Frames(50);
    EXPECT_NEAR(Speed(), 10.0f, 1e-3f);
    Frames(20);
    EXPECT_NEAR(Speed(), 10.0f, 1e-3f);

    boat->moveAxis = Vector3::zero();
    // 0.4 s at 5 per second takes off 2.
    Frames(20);
    EXPECT_NEAR(Speed(), 8.0f, 1e-3f) << "letting go slows at the plain rate";
}

TEST_F(BoatTest, PushingAgainstTheMotionBrakesFiveTimesFasterUntilItTurnsAround)
{
    BoardAndDriveByHand(10, 5);
    boat->moveAxis = {0, 0, 1};
    Frames(100);
    boat->moveAxis = {0, 0, -1};
    // Braking runs at 5 x 5 = 25 per second, so 0.4 s takes off exactly the 10 built up.
    Frames(20);
    EXPECT_NEAR(Speed(), 0.0f, 1e-3f);
    // Past standstill the plain rate is back: 0.4 s x 5 = 2, now in reverse.
    Frames(20);
    EXPECT_NEAR(Speed(), -2.0f, 1e-3f);
}

TEST_F(BoatTest, SteeringTurnsAboutTheBoatsUpAndTheReverseThrottleTurnsTheOtherWay)
{
    BoardAndDriveByHand(10, 5, 90);
    boat->moveAxis = {1, 0, 1};
    // 0.2 s at 90 degrees per second is 18 degrees.
    Frames(10);
    EXPECT_NEAR(Heading(), 18.0f, 0.1f);
    // The turn flips with the throttle's sign, not the motion's. The boat still rolls forward for
    // the first moments here, yet the full 18 degrees are undone.
    boat->moveAxis = {1, 0, -1};
    Frames(10);
    EXPECT_NEAR(Heading(), 0.0f, 0.1f);

    // Still rolling backwards, but with no throttle the steering is not flipped.
    boat->moveAxis = {0, 0, -1};
    Frames(20);
    ASSERT_LT(Speed(), 0.0f);
    boat->moveAxis = {1, 0, 0};
    Frames(10);
    EXPECT_NEAR(Heading(), 18.0f, 0.1f);
}

TEST_F(BoatTest, BoatWithoutItsTableRowDoesNotMove)
{
    // No SetData call comes before this, so full throttle and steering have no figures to work
    // with.
    boat->Sit(Body());
    controller->SetBoat(nullptr);
    boat->moveAxis = {1, 0, 1};
    Frames(20);
    EXPECT_NEAR(Speed(), 0.0f, 1e-4f);
    EXPECT_NEAR(Heading(), 0.0f, 1e-3f);
}

TEST_F(BoatTest, DrivenBoatRightsItselfAndAParkedOneDoesNot)
{
    // Made dynamic by hand, so the tilt stays because nobody drives the boat and not because
    // physics cannot turn a kinematic body.
    boatBody->isKinematic = false;
    boat->transform().SetRotation(Quaternion::Euler(0, 0, 20));
    Frames(100);
    EXPECT_NEAR(Vector3::Angle(boat->transform().up(), Vector3::up()), 20.0f, 0.1f);

    // Boards with the 20 degree tilt still in place; 4 s must bring it under 1.
    BoardAndDriveByHand();
    Frames(200);
    EXPECT_LT(Vector3::Angle(boat->transform().up(), Vector3::up()), 1.0f);
}

TEST_F(BoatTest, SitPointIsTheDriversSeat)
{
    // In this fixture the driver hangs from the boat object, not from the bobbing visual, so the
    // bob does not move the seat.
    EXPECT_TRUE(Near(boat->SitPoint(), boat->_obby->transform().position()));
}

TEST_F(BoatTest, InstanceIsTheBoatStartedLastAndNoneOnceItIsGone)
{
    GameObject& second = GameObject::Create("Second boat");
    Boat& newer = second.AddComponent<Boat>();
    Frames();
    EXPECT_EQ(Boat::Instance(), &newer);
    Object::Destroy(second);
    Frames();
    // The first boat still exists, but the instance does not fall back to it.
    EXPECT_EQ(Boat::Instance(), nullptr);
}

TEST_F(BoatTest, GettingOutOfABoatNobodySatInChangesOnlyTheBoat)
{
    boat->GetOut();
    // Long enough to pass the physics step in which a passenger would be put at the exit.
    Frames(2);
    EXPECT_TRUE(player.model->activeSelf());
    EXPECT_EQ(Body().parent(), &player.core->transform());
    EXPECT_FALSE(boat->IsUnderControl());
}

} // namespace
