/*
 * Checks a camera's conversions between world, viewport, screen and ray, the matrices given to the
 * backend, and the choice of the main camera. Cameras come from one fixture helper, and most
 * expected values are worked out by hand from the default 60 degree vertical field of view and the
 * 1280 by 720 screen, so a change to either default moves the numbers here. Conversions are
 * compared both with known points and with each other as round trips.
 */
#include "engine/core/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "tests/support/EngineFixture.h"

#include <cmath>

namespace {
constexpr float kTolerance = 1e-3f;

// The tolerance is absolute and applies to each component, so world points far from the camera are
// given a looser one.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = kTolerance)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class CameraTest : public EngineFixture
{
protected:
    // Creates a new object on each call, so cameras made in a loop pile up in the scene. Without a
    // third argument the camera is tagged as a candidate for Camera::main().
    Camera& MakeCamera(const Vector3& position = Vector3::zero(), const Vector3& euler = Vector3::zero(),
                       const std::string& tag = "MainCamera")
    {
        GameObject& object = GameObject::Create("Camera");
        object.SetTag(tag);
        object.transform().SetPositionAndRotation(position, Quaternion::Euler(euler));
        return object.AddComponent<Camera>();
    }

    // Half of the 60 degree field of view: tan 30 is about 0.577, so at a distance of 10 the view
    // reaches 5.77 above its axis.
    static float TanHalfVertical() { return std::tan(30.0f * Mathf::Deg2Rad); }
};

TEST_F(CameraTest, DefaultsAreSixtyDegreesAndThePlanesOfAGameCamera)
{
    const Camera& camera = MakeCamera();
    EXPECT_EQ(camera.fieldOfView, 60.0f);
    EXPECT_EQ(camera.nearClipPlane, 0.3f);
    EXPECT_EQ(camera.farClipPlane, 1000.0f);
    EXPECT_EQ(camera.pixelWidth(), 1280);
    EXPECT_EQ(camera.pixelHeight(), 720);
}

TEST_F(CameraTest, ScreenPointsStartBottomLeftAndCarryTheDistanceAlongTheView)
{
    const Camera& camera = MakeCamera({1, 2, 3});
    // At depth 10 the view is about 5.77 high and 10.26 wide on either side of the axis, so
    // offsets of that size must land exactly on the screen's edges. Half of the width moves the
    // point 320 pixels from the middle, to 960.
    const float halfHeight = 10.0f * TanHalfVertical();
    const float halfWidth = halfHeight * 1280.0f / 720.0f;
    struct Case
    {
        Vector3 offset;
        Vector3 screen;
    };
    for (const Case& c : {
             Case{{0, 0, 10}, {640, 360, 10}},
             Case{{0, halfHeight, 10}, {640, 720, 10}},
             Case{{-halfWidth, -halfHeight, 10}, {0, 0, 10}},
             Case{{halfWidth * 0.5f, 0, 10}, {960, 360, 10}},
         })
        ExpectNear(camera.WorldToScreenPoint(Vector3(1, 2, 3) + c.offset), c.screen);
}

TEST_F(CameraTest, PointBehindTheCameraHasNegativeDepth)
{
    // A yaw of 90 degrees turns the view from +Z to +X, so the depth of these points is simply
    // their world x.
    const Camera& camera = MakeCamera({0, 0, 0}, {0, 90, 0});
    EXPECT_NEAR(camera.WorldToScreenPoint({5, 0, 0}).z, 5.0f, kTolerance);
    EXPECT_NEAR(camera.WorldToScreenPoint({-5, 1, 0}).z, -5.0f, kTolerance);
    // This point has depth zero, where a plain perspective divide would give infinity or NaN; the
    // conversion has to return finite numbers all the same.
    const Vector3 onCameraPlane = camera.WorldToViewportPoint({0, 1, 0});
    EXPECT_TRUE(std::isfinite(onCameraPlane.x) && std::isfinite(onCameraPlane.y));
}

TEST_F(CameraTest, ViewportToWorldPointInvertsWorldToViewportPoint)
{
    struct Pose
    {
        Vector3 position;
        Vector3 euler;
    };
    for (const Pose& pose :
         {Pose{{0, 0, 0}, {0, 0, 0}}, Pose{{3, -2, 7}, {30, 45, 0}}, Pose{{-1, 5, 2}, {-20, 200, 10}}}) {
        Camera& camera = MakeCamera(pose.position, pose.euler);
        // The last point lies outside the 0 to 1 range on both axes, so the conversions may not
        // clamp to the visible area. The third component is the distance along the view, not a
        // normalised depth.
        for (const Vector3& viewport :
             {Vector3(0.5f, 0.5f, 1), Vector3(0, 0, 10), Vector3(0.9f, 0.2f, 50), Vector3(1.3f, -0.4f, 3)}) {
            const Vector3 world = camera.ViewportToWorldPoint(viewport);
            ExpectNear(camera.WorldToViewportPoint(world), viewport);
            const Vector3 screen = camera.ViewportToScreenPoint(viewport);
            ExpectNear(camera.ScreenToWorldPoint(screen), world, 1e-2f);
        }
    }
}

TEST_F(CameraTest, ScreenPointToRayStartsOnTheNearPlaneAndPassesThroughThePoint)
{
    const Camera& camera = MakeCamera({2, 1, -4}, {10, -30, 0});
    const Vector2 screen{200, 500};
    const Ray ray = camera.ScreenPointToRay(screen);
    // Projecting the ray's origin back must give the same pixel at depth 0.3, the default near
    // plane.
    ExpectNear(camera.WorldToScreenPoint(ray.origin()), {200, 500, 0.3f});
    const Vector3 far = camera.ScreenToWorldPoint({200, 500, 40});
    // The length is measured between the two points instead of being taken as 40 - 0.3, because
    // depth runs along the view axis while this pixel's ray leans away from it. GetPoint only hits
    // the target if the direction has unit length and passes through the pixel.
    const float along = Vector3::Distance(ray.origin(), far);
    ExpectNear(ray.GetPoint(along), far, 1e-2f);
}

TEST_F(CameraTest, AspectFollowsTheScreenSize)
{
    const Camera& camera = MakeCamera();
    // The resolution changes after the camera was made, so the aspect has to follow the current
    // screen and not a value kept from creation.
    Screen::SetResolution(1080, 1920);
    EXPECT_NEAR(camera.aspect(), 1080.0f / 1920.0f, 1e-6f);
    // The vertical field of view stays fixed and the width follows the aspect: 5.77 * 0.5625 is
    // about 3.25, which lands on the right edge at x = 1080.
    const float halfWidth = 10.0f * TanHalfVertical() * 1080.0f / 1920.0f;
    ExpectNear(camera.WorldToScreenPoint({halfWidth, 0, 10}), {1080, 960, 10});
}

TEST_F(CameraTest, MatricesForTheBackendAgreeWithTheProjection)
{
    const Camera& camera = MakeCamera({1, 2, 3}, {15, 70, 5});
    const Matrix4x4 viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
    for (const Vector3& viewport :
         {Vector3(0.5f, 0.5f, 5), Vector3(0.1f, 0.8f, 20), Vector3(0.7f, 0.3f, 2)}) {
        // After the divide by w the visible range is -1 to 1, so viewport x 0.1 corresponds to
        // -0.8 and is mapped back with * 0.5 + 0.5. Depth is left out, since viewport z is a
        // distance and clip z is not.
        const Vector3 clip = viewProjection.MultiplyPoint(camera.ViewportToWorldPoint(viewport));
        EXPECT_NEAR(clip.x * 0.5f + 0.5f, viewport.x, kTolerance);
        EXPECT_NEAR(clip.y * 0.5f + 0.5f, viewport.y, kTolerance);
    }
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraOnAnActiveObjectTaggedMainCamera)
{
    EXPECT_EQ(Camera::main(), nullptr);
    // The unsuitable cameras are made before the suitable one, so a search that skipped the tag,
    // enabled or active check would return one of them.
    MakeCamera({}, {}, "Untagged");
    Camera& disabled = MakeCamera();
    disabled.SetEnabled(false);
    Camera& hidden = MakeCamera();
    hidden.gameObject().SetActive(false);
    Camera& first = MakeCamera();
    Camera& second = MakeCamera();
    EXPECT_EQ(Camera::main(), &first);

    Object::Destroy(first.gameObject());
    Step();
    EXPECT_EQ(Camera::main(), &second);
    // This camera was created before `second`, so enabling it again puts it back in front: the
    // order follows creation, not the moment of enabling.
    disabled.SetEnabled(true);
    EXPECT_EQ(Camera::main(), &disabled);
}

using ScreenTest = EngineFixture;

TEST_F(ScreenTest, SizesBelowOnePixelAreRefusedAndEachEngineStartsAt1280x720)
{
    Screen::SetResolution(1920, 1080);
    // A refused size is dropped as a whole: the valid height of 500 is not taken over either.
    Screen::SetResolution(0, 500);
    EXPECT_TRUE(
        log.Contains(LogType::Warning, "Screen size 0x500 ignored: both sides must be at least 1 pixel"));
    EXPECT_EQ(Screen::width(), 1920);
    EXPECT_EQ(Screen::height(), 1080);

    // Reading the size without an engine gives the default, and the 1920 set above does not carry
    // over into the next engine.
    engine.reset();
    EXPECT_EQ(Screen::width(), 1280);
    engine = std::make_unique<Engine>();
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_EQ(Screen::height(), 720);
    EXPECT_EQ(Screen::dpi(), 96.0f);
}
} // namespace
