/*
 * Checks the conversion between screen points and a rectangle's local coordinates. Without a
 * camera, screen pixels are taken as world positions, as on the overlay canvas; with one, the
 * point becomes a ray into the scene that is met with the rectangle's plane. The local result is
 * measured from the pivot, so the tests vary pivot, scale, rotation and depth. The conversion's
 * return value tells whether the plane was met, not whether the point lies inside the rectangle.
 */
#include "engine/render/Camera.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/engine_ui/UIFixture.h"

namespace {
using RectTransformUtilityTest = UIFixture;

TEST_F(RectTransformUtilityTest, ScreenPointToLocalPointHonoursPivotAndScale)
{
    RectTransform& palette = Box("Palette", {0, 0}, {200, 100});
    palette.SetPivot({0, 0});
    palette.SetAnchoredPosition({-100, -50});
    palette.SetLocalScale({2, 2, 1});
    // The palette covers 540..940 x 310..510 on screen; its own units are half pixels.
    struct Case
    {
        Vector2 screen;
        Vector2 local;
        bool inside;
    };
    // Local coordinates are the distance from the pivot at (540, 310) divided by the scale: (740,
    // 410) gives (200, 100) / 2 = (100, 50). x = 940 is already outside, as the right edge does
    // not belong to the rectangle. The last point is outside too, yet it still converts.
    for (const Case& c : {Case{{540, 310}, {0, 0}, true}, Case{{740, 410}, {100, 50}, true},
                          Case{{939, 509}, {199.5f, 99.5f}, true}, Case{{940, 400}, {200, 45}, false},
                          Case{{500, 300}, {-20, -5}, false}}) {
        Vector2 local;
        ASSERT_TRUE(
            RectTransformUtility::ScreenPointToLocalPointInRectangle(palette, c.screen, nullptr, local));
        EXPECT_TRUE(Near(local, c.local));
        EXPECT_EQ(RectTransformUtility::RectangleContainsScreenPoint(palette, c.screen), c.inside)
            << c.screen.ToString();
    }

    // The anchored position stays, so the pivot (now the centre) stays where it was on screen.
    palette.SetPivot({0.5f, 0.5f});
    Vector2 local;
    RectTransformUtility::ScreenPointToLocalPointInRectangle(palette, {540, 310}, nullptr, local);
    EXPECT_TRUE(Near(local, {0, 0}));
    // Centred on (540, 310), the palette now covers 340..740 x 210..410.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(palette, {345, 215}));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(palette, {745, 360}));
}

TEST_F(RectTransformUtilityTest, RotatedRectangleMapsThroughItsRotation)
{
    RectTransform& box = Box("Box", {0, 0}, {200, 100});
    // A quarter turn makes the box cover 590..690 x 260..460 on screen. The point 40 pixels above
    // the centre lies along the box's own x axis, hence (40, 0).
    box.SetLocalEulerAngles({0, 0, 90});
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(box, {640, 400}, nullptr, local));
    EXPECT_TRUE(Near(local, {40, 0}));
    // These two points would give the opposite answers for the unrotated box, which covers
    // 540..740 x 310..410.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(box, {640, 450}));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(box, {720, 360}));

    // Turned edge-on, the plane runs parallel to the viewing direction, so there is no point to
    // convert.
    box.SetLocalEulerAngles({0, 90, 0});
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(box, {640, 360}, nullptr, local));
}

TEST_F(RectTransformUtilityTest, WithACameraTheScreenPointIsCastIntoTheScene)
{
    Camera& camera = GameObject::Create("Camera").AddComponent<Camera>();
    // The board has no canvas above it, so its size of 4x2 is in world units, 10 units in front of
    // the camera.
    RectTransform& board = UI::CreateObject("Board");
    board.SetSizeDelta({4, 2});
    board.SetPosition({0, 0, 10});
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(board, {640, 360}, &camera));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(board, {100, 360}, &camera));

    // A round trip: a point one unit to the right of the board's centre is projected to the screen
    // and must come back as local (1, 0).
    const Vector2 screen = RectTransformUtility::WorldToScreenPoint(&camera, {1, 0, 10});
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(board, screen, &camera, local));
    EXPECT_NEAR(local.x, 1.0f, 1e-3f);
    EXPECT_NEAR(local.y, 0.0f, 1e-3f);

    // Behind the camera the ray does not meet the board.
    board.SetPosition({0, 0, -10});
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(board, {640, 360}, &camera, local));
    // Without a camera the projection simply drops z.
    EXPECT_TRUE(Near(RectTransformUtility::WorldToScreenPoint(nullptr, {12, 34, 56}), {12, 34}));
}
} // namespace
