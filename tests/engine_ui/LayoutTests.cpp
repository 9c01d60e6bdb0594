/*
 * Checks where rectangles end up on screen for given anchors, pivots, offsets and screen sizes.
 * The overlay canvas makes world units equal to screen pixels, so ExpectCorners can compare world
 * corners with pixel positions worked out by hand. The later tests change the resolution or the
 * scale factor, after which one canvas unit is no longer one pixel while the world corners still
 * are in pixels.
 */
#include "engine/ui/CanvasScaler.h"
#include "tests/engine_ui/UIFixture.h"

namespace {
using LayoutTest = UIFixture;

// Two opposite corners are enough for an unrotated rectangle: index 0 is the lower left and index
// 2 the upper right.
void ExpectCorners(const RectTransform& rect, const Vector2& lowerLeft, const Vector2& upperRight)
{
    const auto corners = rect.GetWorldCorners();
    EXPECT_TRUE(Near(Vector2(corners[0]), lowerLeft));
    EXPECT_TRUE(Near(Vector2(corners[2]), upperRight));
}

TEST_F(LayoutTest, PivotAnchorsAndAnchoredPositionPlaceTheRectangle)
{
    // The panel covers 440..840 x 260..460 on screen.
    RectTransform& panel = Box("Panel", {0, 0}, {400, 200});
    struct Case
    {
        Vector2 anchor;
        Vector2 pivot;
        Vector2 position;
        Vector2 lowerLeft;
    };
    // The pivot lands at the anchor point plus the position. In the second case the anchor is the
    // panel's upper right corner (840, 460), the pivot goes to (830, 440), and a 100x50 box
    // hanging from its own upper right corner starts at (730, 390). In the last, (440, 460) + (5,
    // -5) puts the centre at (445, 455) and the lower left at (395, 430).
    for (const Case& c : {
             Case{{0, 0}, {0, 0}, {10, 20}, {450, 280}},
             Case{{1, 1}, {1, 1}, {-10, -20}, {730, 390}},
             Case{{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {590, 335}},
             Case{{0, 1}, {0.5f, 0.5f}, {5, -5}, {395, 430}},
         }) {
        RectTransform& child = Box("Child", {0, 0}, {100, 50}, &panel);
        child.SetAnchorMin(c.anchor);
        child.SetAnchorMax(c.anchor);
        child.SetPivot(c.pivot);
        child.SetAnchoredPosition(c.position);
        EXPECT_TRUE(Near(child.anchoredPosition(), c.position));
        ExpectCorners(child, c.lowerLeft, c.lowerLeft + Vector2(100, 50));
        // The local rectangle is measured from the pivot, so its origin moves with the pivot and
        // ignores the position.
        EXPECT_EQ(child.rect(), Rect(-100 * c.pivot.x, -50 * c.pivot.y, 100, 50));
    }
}

TEST_F(LayoutTest, StretchedAnchorsFollowTheParentAndKeepTheirOffsets)
{
    RectTransform& panel = Box("Panel", {0, 0}, {400, 200});
    RectTransform& fill = Box("Fill", {0, 0}, {0, 0}, &panel);
    fill.SetAnchorMin({0, 0});
    fill.SetAnchorMax({1, 1});
    // With anchors on opposite corners the offsets are insets from the parent's edges: the width
    // is 400 - 10 - 30 = 360 and the height 200 - 20 - 40 = 140.
    fill.SetOffsetMin({10, 20});
    fill.SetOffsetMax({-30, -40});
    EXPECT_TRUE(Near(fill.rect().size(), {360, 140}));
    ExpectCorners(fill, {450, 280}, {810, 420});

    RectTransform& corner = Box("Corner", {-5, -5}, {20, 20}, &panel);
    corner.SetAnchorMin({1, 1});
    corner.SetAnchorMax({1, 1});
    corner.SetPivot({1, 1});
    corner.SetAnchoredPosition({-5, -5});

    // The panel grows about its centre to 340..940 x 210..510. The fill gains the full 200x100,
    // while the corner box keeps its size and its distance of 5 from the upper right corner.
    panel.SetSizeDelta({600, 300});
    EXPECT_TRUE(Near(fill.rect().size(), {560, 240}));
    EXPECT_TRUE(Near(fill.offsetMin(), Vector2(10, 20)));
    EXPECT_TRUE(Near(fill.offsetMax(), Vector2(-30, -40)));
    ExpectCorners(corner, {915, 485}, {935, 505});
}

TEST_F(LayoutTest, MovingTheTransformMovesTheAnchoredPosition)
{
    RectTransform& box = Box("Box", {0, 0});
    box.SetAnchorMin({0, 0});
    box.SetAnchorMax({0, 0});
    box.SetPosition({100, 200, 0});
    EXPECT_TRUE(Near(box.anchoredPosition(), Vector2(100, 200)));
    // Changing the pivot keeps the anchored position and moves the rectangle instead: it covered
    // 50..150 x 150..250 and now starts at (100, 200).
    box.SetPivot({0, 0});
    EXPECT_TRUE(Near(box.anchoredPosition(), Vector2(100, 200)));
    ExpectCorners(box, {100, 200}, {200, 300});
}

TEST_F(LayoutTest, CanvasScaleFactorFollowsTheScreenAgainstTheReferenceResolution)
{
    struct Case
    {
        int width;
        int height;
        float factor;
    };
    // The factor is the geometric mean of the width and height ratios to 1280x720. For 1080x1920
    // these are 0.84375 and 2.6667, whose product 2.25 has the root 1.5; for 2560x720 they are 2
    // and 1, giving the root of 2.
    for (const Case& c : {Case{1280, 720, 1.0f}, Case{1920, 1080, 1.5f}, Case{640, 360, 0.5f},
                          Case{1080, 1920, 1.5f}, Case{2560, 720, 1.41421356f}}) {
        Screen::SetResolution(c.width, c.height);
        Canvas::ForceUpdateCanvases();
        EXPECT_NEAR(canvas.scaleFactor(), c.factor, 1e-5f) << c.width << "x" << c.height;
        const auto& rect = static_cast<const RectTransform&>(canvas.transform());
        EXPECT_NEAR(rect.rect().width * c.factor, static_cast<float>(c.width), 1e-2f);
        ExpectCorners(rect, {0, 0}, {static_cast<float>(c.width), static_cast<float>(c.height)});
    }
}

TEST_F(LayoutTest, ElementsAnchoredToACornerStayThereAtAnotherResolution)
{
    RectTransform& badge = Box("Badge", {0, 0}, {100, 40});
    badge.SetAnchorMin({1, 1});
    badge.SetAnchorMax({1, 1});
    badge.SetPivot({1, 1});
    badge.SetAnchoredPosition({-20, -10});
    ExpectCorners(badge, {1160, 670}, {1260, 710});

    Screen::SetResolution(1920, 1080);
    Step();
    EXPECT_TRUE(Near(badge.anchoredPosition(), Vector2(-20, -10)));
    // At scale 1.5 the margins become 30 and 15 pixels and the size 150x60, so the upper right
    // corner is (1890, 1065).
    ExpectCorners(badge, {1740, 1005}, {1890, 1065});
}

TEST_F(LayoutTest, ScalerModesThatCannotScaleGiveOne)
{
    auto& scaler = *canvas.GetComponent<CanvasScaler>();
    // A reference width of 0 would mean dividing by zero; the scaler answers with 1.
    scaler.referenceResolution = {0, 720};
    EXPECT_EQ(scaler.ScaleFactorFor(1920, 1080), 1.0f);
    scaler.uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
    scaler.scaleFactor = 2.0f;
    EXPECT_EQ(scaler.ScaleFactorFor(1920, 1080), 2.0f);
    scaler.scaleFactor = -1.0f;
    EXPECT_EQ(scaler.ScaleFactorFor(1920, 1080), 1.0f);

    // The scaler is switched off so that it does not overwrite the factors set by hand below.
    scaler.SetEnabled(false);
    canvas.SetScaleFactor(0.0f);
    EXPECT_EQ(canvas.scaleFactor(), 1.0f);
    canvas.SetScaleFactor(2.0f);
    EXPECT_EQ(canvas.scaleFactor(), 2.0f);
    // 1280x720 pixels at two pixels per unit leave 640x360 units.
    EXPECT_TRUE(Near(static_cast<const RectTransform&>(canvas.transform()).rect().size(), {640, 360}));
}
} // namespace
