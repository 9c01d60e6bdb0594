/*
 * Checks two behaviours that depend on the main camera: the water object is active only while the
 * camera is below height zero, and a billboard takes over the camera's rotation. The fixture
 * builds camera, water and rig for each test, and the results are read after a Step.
 */
#include "engine/render/Camera.h"
#include "game/main/CameraRig.h"
#include "game/main/LookAtCameraAlways.h"
#include "tests/support/GameFixture.h"

namespace {
class CameraRigTest : public GameFixture
{
protected:
    CameraRigTest()
    {
        auto& cameraObject = GameObject::Create("Main Camera");
        cameraObject.SetTag("MainCamera");
        camera = &cameraObject.AddComponent<Camera>();
        water = &GameObject::Create("Water");
        auto& rig = GameObject::Create("Camera Rig").AddComponent<CameraRig>();
        rig.Camera = *camera;
        rig.Water = *water;
    }

    Camera* camera;
    GameObject* water;
};

TEST_F(CameraRigTest, WaterShowsExactlyWhileTheCameraIsBelowZero)
{
    // Zero still counts as above: 0.0 hides the water and -0.01 shows it. The last case, 0.5,
    // proves that it is hidden again afterwards.
    const std::pair<float, bool> cases[] = {{1.0f, false}, {0.0f, false}, {-0.01f, true}, {0.5f, false}};
    for (const auto& [height, shown] : cases) {
        camera->transform().SetPosition({0, height, 0});
        Step();
        EXPECT_EQ(water->activeSelf(), shown) << height;
    }
}

TEST_F(CameraRigTest, BillboardCopiesTheMainCameraRotationAfterAnimation)
{
    auto& label = GameObject::Create("Label").AddComponent<LookAtCameraAlways>();
    camera->transform().SetRotation(Quaternion::Euler(20, 45, 0));
    Step();
    EXPECT_EQ(label.transform().rotation(), camera->transform().rotation());
}
} // namespace
