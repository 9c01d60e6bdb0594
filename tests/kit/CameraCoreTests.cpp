/*
 * Steps a CameraCore rig at a fixed 0.02 s and checks the yaw and pitch nodes, the view's local
 * position and the rig's own position. Most distance tests call LookForward first, which levels
 * the view so that "behind" is negative z and walls can be placed by z alone. Expected positions
 * follow from the share of the remaining way covered per step, or from the near face of a wall.
 */
#include "engine/physics/BoxCollider.h"
#include "tests/kit/HumanoidFixture.h"
#include "tests/kit/TestCameraRig.h"

namespace {

// An orbit camera over a target post, stepped one physics step per frame.
class CameraCoreTest : public EngineFixture
{
protected:
    static constexpr float kStep = 0.02f;

    CameraCoreTest()
    {
        target.SetPosition({0, 1, 0});
        camera.target = target;
    }

    void Steps(int count = 1) { Step(count, kStep); }
    Vector3 CameraLocal() const { return rig.view->transform().localPosition(); }
    // Looking along the world's forward, level, from the first step on.
    void LookForward()
    {
        // The first step applies the starting angles, so the level view has to be set after it or
        // it would be overwritten.
        Steps();
        camera.SetCameraXZ(0, 0);
        rig.view->transform().SetLocalPosition(Vector3::zero());
        Steps();
    }
    static BoxCollider& Wall(float z, int layer = 0)
    {
        GameObject& object = GameObject::Create("Wall");
        object.SetLayer(layer);
        object.transform().SetPosition({0, 1, z});
        auto& box = object.AddComponent<BoxCollider>();
        box.size = {6, 6, 0.1f};
        return box;
    }

    // Must stay declared before `camera`, whose initialiser dereferences a pointer held by the
    // rig.
    TestCameraRig rig;
    Gaitwerk::Camera::CameraCore& camera = *rig.camera;
    Transform& target = GameObject::Create("Target").transform();
};

TEST_F(CameraCoreTest, StartsBehindLookingDownButTheRisingBoundCutsThePitch)
{
    Steps();
    EXPECT_EQ(rig.yaw->localRotation(), Quaternion::Euler(0, 180, 0));
    // 70 x (8 x 0.02) on the first step.
    EXPECT_EQ(rig.pitch->localRotation(), Quaternion::Euler(11.2f, 0, 0));
    // By now the bound has risen, yet the pitch stays at 11.2: the cut value was stored, and only
    // new input can raise it.
    Steps(100);
    EXPECT_EQ(rig.pitch->localRotation(), Quaternion::Euler(11.2f, 0, 0)) << "the cut pitch stays";

    camera.SetCameraZ(500);
    Steps(200);
    EXPECT_EQ(rig.pitch->localRotation(), Quaternion::Euler(70, 0, 0));
    camera.SetCameraZ(-500);
    Steps();
    EXPECT_EQ(rig.pitch->localRotation(), Quaternion::Euler(-60, 0, 0));
}

TEST_F(CameraCoreTest, LookInputAddsUpWhileSettingReplaces)
{
    Steps();
    camera.SetCameraXZ(10, 5);
    camera.SetCameraX(5);
    camera.SetCameraX(400);
    Steps();
    // 10 replaces the starting 180, then 5 and 400 are added: 415. Yaw has no bound, unlike pitch.
    EXPECT_EQ(rig.yaw->localRotation(), Quaternion::Euler(0, 415, 0));
    EXPECT_EQ(rig.pitch->localRotation(), Quaternion::Euler(5, 0, 0));
}

TEST_F(CameraCoreTest, FreeCameraMovesAFifthOfTheWayBackEveryStep)
{
    LookForward();
    rig.view->transform().SetLocalPosition(Vector3::zero());
    Steps();
    // A fifth of the 2 units from the pivot to the free distance is 0.4.
    EXPECT_TRUE(Near(CameraLocal(), {0, 0, -0.4f}));
    Steps(200);
    EXPECT_TRUE(Near(CameraLocal(), {0, 0, -2}));

    camera.targetDistanceModifier = 0.3f;
    // The modifier is subtracted from the distance: 2 - 0.3 = 1.7, and 2 + 0.3 = 2.3 for the
    // negative one. After 200 steps the remainder is far below the tolerance.
    Steps(200);
    EXPECT_TRUE(Near(CameraLocal(), {0, 0, -1.7f})) << "aiming comes nearer";
    camera.targetDistanceModifier = -0.3f;
    Steps(200);
    EXPECT_TRUE(Near(CameraLocal(), {0, 0, -2.3f})) << "swimming goes farther";

    camera.useTargetOffset = true;
    Steps(400);
    EXPECT_TRUE(Near(CameraLocal(), {0.5f, 0, -2.3f})) << "over the shoulder";
}

TEST_F(CameraCoreTest, GeometryBehindPullsTheCameraInFrontOfItInOneStep)
{
    camera.collisionLayers = 1 << 0;
    LookForward();
    Wall(-1.05f);
    Steps();
    // The wall is 0.1 thick, so its near face is at -1.0 and the camera stops 0.3 before it.
    // Moving a fifth of the way from -0.4 would have reached only -0.46.
    EXPECT_TRUE(Near(CameraLocal(), {0, 0, -0.7f}));
}

TEST_F(CameraCoreTest, ObstacleVeryCloseLeavesTheShortestDistance)
{
    camera.collisionLayers = 1 << 0;
    camera.targetDistanceModifier = 0.3f;
    LookForward();
    Wall(-0.2f);
    Steps();
    EXPECT_TRUE(Near(CameraLocal(), {0, 0, 0.2f}));
}

TEST_F(CameraCoreTest, BeyondHalfTheDistanceOnlyTheWideShoulderCastSees)
{
    camera.collisionLayers = 1 << 0;
    LookForward();
    Wall(-1.55f);
    Steps();
    // The near face is at -1.5. A free step from -0.4 would end at -0.72, so passing -1.0 in one
    // step shows that the wall was seen.
    EXPECT_LT(CameraLocal().z, -1.0f);
    EXPECT_GT(CameraLocal().z, -1.3f);
}

TEST_F(CameraCoreTest, OnlyItsOwnLayersAndNoTriggersPushTheCamera)
{
    camera.collisionLayers = 1 << 0;
    LookForward();
    Wall(-1.05f, 5);
    Wall(-0.8f).isTrigger = true;
    Steps(300);
    EXPECT_TRUE(Near(CameraLocal(), {0, 0, -2}));
}

TEST_F(CameraCoreTest, RigFollowsTheTargetAtTheHeightOfItsRootsUp)
{
    Steps();
    EXPECT_TRUE(Near(camera.transform().position(), {0, 1, 0})) << "no offsets";

    camera.useTargetOffset = true;
    GameObject& tilted = GameObject::Create("Tilted");
    tilted.transform().SetRotation(Quaternion::Euler(0, 0, 90));
    // Keeps the target's world position, so only the root's up changes. It now points along -x,
    // which puts the rig at (-1.5, 1, 0).
    target.SetParent(&tilted.transform(), true);
    Steps(300);
    EXPECT_TRUE(Near(camera.transform().position(), Vector3(0, 1, 0) + tilted.transform().up() * 1.5f));

    camera.smoothCamera = true;
    target.SetPosition({10, 1, 0});
    const Vector3 before = camera.transform().position();
    const Vector3 goal = Vector3(10, 1, 0) + tilted.transform().up() * 1.5f;
    Steps();
    // The share per step is 3 x 0.02 = 0.06, so x goes from -1.5 towards 8.5 and reaches -0.9.
    EXPECT_TRUE(Near(camera.transform().position(), Vector3::Lerp(before, goal, 3 * kStep)));
}

} // namespace
