/*
 * Draws canvases, images, text and immediate labels into a 64 by 48 offscreen surface and compares
 * the pixels read back. Elements are placed in screen pixels, so a test can name the exact pixels
 * that must be covered or still show the sky. The path is the same throughout: build the elements,
 * call Frame to step the engine and read the surface, then look at single pixels or count the
 * drawn ones. Two parameterised suites run one check over a table of fills and one of text
 * alignments.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GUI.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "tests/engine_render_gl/OffscreenFixture.h"

namespace {
// One canvas unit per pixel; rectangles placed by their lower-left corner in screen pixels.
class CanvasDrawTest : public OffscreenFixture
{
protected:
    // The base comes first because it sets the screen size. A skip there returns only from the
    // base's SetUp, so the lines after it also run without an OpenGL context and must not need
    // one. Refresh comes after the mode is set, so that one unit equals one pixel before elements
    // are placed.
    void SetUp() override
    {
        OffscreenFixture::SetUp();
        canvas.GetComponent<CanvasScaler>()->uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
        canvas.Refresh();
    }

    // With anchors and pivot at zero, the anchored position is the rectangle's lower-left corner
    // measured from its parent's, and the size delta is its full size. A null parent means the
    // canvas.
    RectTransform& Place(const Vector2& lowerLeft, const Vector2& size, Transform* parent = nullptr)
    {
        RectTransform& rect = UI::CreateObject("Element", parent ? parent : &canvas.transform());
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({0, 0});
        rect.SetPivot({0, 0});
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(lowerLeft);
        return rect;
    }

    Image& Box(const Vector2& lowerLeft, const Vector2& size, const Color& color, Transform* parent = nullptr)
    {
        Image& image = Place(lowerLeft, size, parent).gameObject().AddComponent<Image>();
        image.color = color;
        return image;
    }

    // Pixels that are not the sky, counted inside and outside a rectangle of the screen.
    struct Ink
    {
        int inside = 0;
        int outside = 0;
        Vector2 centre;
    };
    // Counts a pixel as ink when some channel differs from the sky by more than 2, which leaves
    // out rounding noise.
    Ink InkAround(const RgbaImage& frame, const Rect& area) const
    {
        Ink ink;
        Vector2 sum;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                if (Near(frame.GetPixel(x, y), sky(), 2))
                    continue;
                // Pixel centres are tested, so pixel 8 counts as 8.5 and cannot fall on the edge
                // of a rectangle with whole coordinates.
                const Vector2 point{x + 0.5f, y + 0.5f};
                area.Contains(point) ? ++ink.inside : ++ink.outside;
                sum += point;
            }
        // The centre averages ink inside and outside alike. With no ink the division is skipped
        // and the centre says nothing, so check the counts first.
        if (ink.inside + ink.outside > 0)
            ink.centre = sum / static_cast<float>(ink.inside + ink.outside);
        return ink;
    }

    // Initialised while the fixture is constructed, thus before SetUp sets the screen size and
    // attaches the renderer.
    Canvas& canvas = UI::CreateCanvas();
};

TEST_F(CanvasDrawTest, ImageShowsItsColourExactlyInsideItsRectangle)
{
    Box({8, 8}, {16, 12}, Color::magenta());

    const RgbaImage frame = Frame();

    // The box covers columns 8 to 23 and rows 8 to 19, since its far edges at 24 and 20 are
    // exclusive. Both corners and the pixel next to each side are checked without tolerance.
    EXPECT_TRUE(Near(frame.GetPixel(8, 8), Color32(Color::magenta()), 0));
    EXPECT_TRUE(Near(frame.GetPixel(23, 19), Color32(Color::magenta()), 0));
    EXPECT_TRUE(Near(frame.GetPixel(7, 8), sky(), 0));
    EXPECT_TRUE(Near(frame.GetPixel(24, 8), sky(), 0));
    EXPECT_TRUE(Near(frame.GetPixel(8, 20), sky(), 0));
    EXPECT_TRUE(Near(frame.GetPixel(8, 7), sky(), 0));
}

TEST_F(CanvasDrawTest, LaterSiblingsAndHigherSortingOrdersDrawOnTop)
{
    Canvas& front = UI::CreateCanvas("Front");
    front.sortingOrder = 1;
    front.GetComponent<CanvasScaler>()->uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
    front.Refresh();
    // The red box is created first, so only its canvas's sorting order can put it on top at x =
    // 24, where all three overlap. At x = 40 red has ended, and blue wins over green as the later
    // sibling.
    Box({0, 0}, {32, 48}, Color::red(), &front.transform());
    Box({0, 0}, {64, 48}, Color::green());
    Box({16, 0}, {48, 48}, Color::blue());

    const RgbaImage frame = Frame();

    EXPECT_TRUE(Near(frame.GetPixel(24, 24), Color32(Color::red()), 0));
    EXPECT_TRUE(Near(frame.GetPixel(40, 24), Color32(Color::blue()), 0));
}

TEST_F(CanvasDrawTest, InactiveObjectsAndDisabledImagesAreNotDrawn)
{
    Box({0, 0}, {32, 48}, Color::red()).gameObject().SetActive(false);
    Box({32, 0}, {32, 48}, Color::red()).SetEnabled(false);

    const RgbaImage frame = Frame();

    EXPECT_TRUE(Near(frame.GetPixel(16, 24), sky(), 0));
    EXPECT_TRUE(Near(frame.GetPixel(48, 24), sky(), 0));
}

TEST_F(CanvasDrawTest, CanvasGroupAlphaMultipliesTheImageAlpha)
{
    RectTransform& group = Place({0, 0}, {64, 48});
    group.gameObject().AddComponent<CanvasGroup>().SetAlpha(0.5f);
    Box({0, 0}, {64, 48}, Color::red(), &group);

    const Color32 behind = sky();
    // Half red over the sky: a sky red of 100 would give (255 + 100) / 2 = 177, while green and
    // blue are halved. The tolerance of 2 absorbs the rounding.
    const Color32 expected(static_cast<std::uint8_t>((255 + behind.r) / 2),
                           static_cast<std::uint8_t>(behind.g / 2), static_cast<std::uint8_t>(behind.b / 2),
                           255);
    EXPECT_TRUE(Near(Frame().GetPixel(32, 24), expected, 2));
}

TEST_F(CanvasDrawTest, SpriteTextureShowsUprightThroughTheImage)
{
    auto texture = std::make_shared<Texture2D>(1, 2);
    texture->wrapMode = Texture2D::WrapMode::Clamp;
    // Rows start at the bottom, so red must show in the lower half of the image.
    texture->SetPixels({Color::red(), Color::blue()});
    Image& image = Box({16, 8}, {32, 32}, Color::white());
    image.sprite = std::make_shared<Sprite>(Sprite{"Two", texture});

    const RgbaImage frame = Frame();

    // The image spans rows 8 to 39, so these samples lie in its outer quarters. There, clamping
    // keeps the colour pure even if the texture is filtered between its two rows.
    EXPECT_TRUE(Near(frame.GetPixel(32, 12), Color32(Color::red()), 2));
    EXPECT_TRUE(Near(frame.GetPixel(32, 36), Color32(Color::blue()), 2));
}

TEST_F(CanvasDrawTest, SlicedImageKeepsItsBorderAtItsPixelSizeAndStretchesTheMiddle)
{
    // Two red columns on the left, two blue on the right, green between.
    auto texture = std::make_shared<Texture2D>(8, 2);
    texture->wrapMode = Texture2D::WrapMode::Clamp;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 8; ++x)
            texture->SetPixel(x, y, x < 2 ? Color::red() : x >= 6 ? Color::blue() : Color::green());
    const auto sprite = std::make_shared<Sprite>("Bar", texture, SpriteBorder{2, 0, 2, 0});
    // Over 40 pixels the sliced image has red in columns 8 and 9, blue in 46 and 47 and green
    // between. The simple one stretches each texel to 5 pixels, with red up to 17 and blue from
    // 38. Columns 13 and 42 therefore tell the two apart.
    for (const Image::Type type : {Image::Type::Sliced, Image::Type::Simple}) {
        SCOPED_TRACE(type == Image::Type::Sliced ? "sliced" : "simple");
        Image& image = Box({8, 8}, {40, 8}, Color::white());
        image.sprite = sprite;
        image.type = type;
        const RgbaImage frame = Frame();
        const bool sliced = type == Image::Type::Sliced;
        EXPECT_TRUE(Near(frame.GetPixel(8, 12), Color32(Color::red()), 2));
        EXPECT_TRUE(Near(frame.GetPixel(47, 12), Color32(Color::blue()), 2));
        // Five pixels in: past the sliced border (give or take the filtering across the cut), still
        // in the stretched red of the simple image.
        EXPECT_TRUE(Near(frame.GetPixel(13, 12), Color32(sliced ? Color::green() : Color::red()), 40));
        EXPECT_TRUE(Near(frame.GetPixel(42, 12), Color32(sliced ? Color::green() : Color::blue()), 40));
        // Both rounds use the same rectangle, so the first image is hidden before the second is
        // drawn.
        image.gameObject().SetActive(false);
    }
}

TEST_F(CanvasDrawTest, SlicedBorderWiderThanTheImageShrinksToFit)
{
    auto texture = std::make_shared<Texture2D>(8, 2);
    texture->wrapMode = Texture2D::WrapMode::Clamp;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 8; ++x)
            texture->SetPixel(x, y, x < 4 ? Color::red() : Color::blue());
    // The borders ask for 4 + 4 = 8 pixels but only 6 are available, so they shrink to 3 each: red
    // in columns 8 to 10, blue in 11 to 13. Column 14 must stay sky, which shows that nothing
    // spills over.
    Image& image = Box({8, 8}, {6, 8}, Color::white());
    image.sprite = std::make_shared<Sprite>("Ends", texture, SpriteBorder{4, 0, 4, 0});
    image.type = Image::Type::Sliced;

    const RgbaImage frame = Frame();

    EXPECT_TRUE(Near(frame.GetPixel(8, 12), Color32(Color::red()), 2));
    EXPECT_TRUE(Near(frame.GetPixel(13, 12), Color32(Color::blue()), 2));
    EXPECT_TRUE(Near(frame.GetPixel(14, 12), sky(), 0));
}

struct FillCase
{
    const char* name;
    Image::FillMethod method;
    // The meaning depends on the method: 0 and 1 are left and right, or bottom and top, while for
    // Radial360 0 is the bottom and 2 the top.
    int origin;
    float amount;
    // In the image's unit square, v up.
    Vector2 shown;
    Vector2 hidden;

    // GoogleTest finds this through the argument's type and prints the name in failures instead of
    // the raw bytes.
    friend void PrintTo(const FillCase& fill, std::ostream* out) { *out << fill.name; }
};

class FilledImageTest : public CanvasDrawTest, public testing::WithParamInterface<FillCase>
{};

TEST_P(FilledImageTest, FilledImagesShowOnlyTheirFill)
{
    const FillCase& fill = GetParam();
    Image& image = Box({16, 8}, {32, 32}, Color::black());
    image.type = Image::Type::Filled;
    image.fillMethod = fill.method;
    image.fillOrigin = fill.origin;
    image.SetFillAmount(fill.amount);

    const RgbaImage frame = Frame();

    // Turns a point of the unit square into a screen pixel: x = 0.3 gives 16 + 9 = 25, as the cast
    // drops the fraction of 9.6. The unit must stay below 1, or the pixel would lie past the
    // image.
    const auto pixel = [&](const Vector2& unit) {
        return frame.GetPixel(16 + static_cast<int>(unit.x * 32), 8 + static_cast<int>(unit.y * 32));
    };
    EXPECT_TRUE(Near(pixel(fill.shown), Color32(Color::black()), 0));
    EXPECT_TRUE(Near(pixel(fill.hidden), sky(), 0));
}

// Radial fills turn clockwise from their origin. A quarter from the bottom covers the lower left,
// a quarter from the top the upper right, and three quarters from the bottom leave only the lower
// right empty. The names become part of the test names, so they must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Fills, FilledImageTest,
    testing::Values(
        FillCase{"HorizontalFromLeft", Image::FillMethod::Horizontal, 0, 0.5f, {0.3f, 0.5f}, {0.7f, 0.5f}},
        FillCase{"HorizontalFromRight", Image::FillMethod::Horizontal, 1, 0.5f, {0.7f, 0.5f}, {0.3f, 0.5f}},
        FillCase{"VerticalFromBottom", Image::FillMethod::Vertical, 0, 0.25f, {0.5f, 0.1f}, {0.5f, 0.4f}},
        FillCase{"VerticalFromTop", Image::FillMethod::Vertical, 1, 0.25f, {0.5f, 0.9f}, {0.5f, 0.6f}},
        FillCase{"RadialFromBottomTurnsClockwise",
                 Image::FillMethod::Radial360,
                 0,
                 0.25f,
                 {0.2f, 0.3f},
                 {0.8f, 0.3f}},
        FillCase{"RadialFromTopTurnsClockwise",
                 Image::FillMethod::Radial360,
                 2,
                 0.25f,
                 {0.8f, 0.7f},
                 {0.2f, 0.7f}},
        FillCase{"RadialThreeQuartersLeavesTheLastQuadrant",
                 Image::FillMethod::Radial360,
                 0,
                 0.75f,
                 {0.8f, 0.7f},
                 {0.8f, 0.3f}}),
    [](const testing::TestParamInfo<FillCase>& info) { return info.param.name; });

TEST_F(CanvasDrawTest, AnEmptyFillShowsNothing)
{
    Image& image = Box({16, 8}, {32, 32}, Color::black());
    image.type = Image::Type::Filled;
    image.SetFillAmount(0.0f);

    EXPECT_TRUE(Near(Frame().GetPixel(32, 24), sky(), 0));
}

TEST_F(CanvasDrawTest, TextInkStaysInsideItsRectangle)
{
    Text& text = Place({8, 14}, {48, 20}).gameObject().AddComponent<Text>();
    text.text = "Fish";
    text.fontSize = 14;
    text.alignment = TextAnchor::MiddleCenter;

    const Ink ink = InkAround(Frame(), Rect(8, 14, 48, 20));

    // A minimum of ink proves that text was drawn at all. The expected centre is the rectangle's
    // middle, (8 + 24, 14 + 10), with room for the uneven shapes of the letters.
    EXPECT_GT(ink.inside, 10);
    EXPECT_EQ(ink.outside, 0);
    EXPECT_NEAR(ink.centre.x, 32.0f, 4.0f);
    EXPECT_NEAR(ink.centre.y, 24.0f, 4.0f);
}

TEST_F(CanvasDrawTest, OutlineDrawsTheTextAgainAroundItInItsColour)
{
    const auto darkPixels = [this](const RgbaImage& frame) {
        int dark = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const Color32 c = frame.GetPixel(x, y);
                dark += c.r < 60 && c.g < 60 && c.b < 60 ? 1 : 0;
            }
        return dark;
    };
    Text& text = Place({8, 14}, {48, 20}).gameObject().AddComponent<Text>();
    text.text = "Fish";
    text.fontSize = 14;
    text.color = Color::white();
    text.alignment = TextAnchor::MiddleCenter;
    // The count without the outline must be zero, so that neither the sky nor the white text can
    // be mistaken for the black outline counted next.
    EXPECT_EQ(darkPixels(Frame()), 0);

    Outline& outline = text.gameObject().AddComponent<Outline>();
    outline.effectColor = Color::black();
    outline.effectDistance = {1.5f, 1.5f};
    EXPECT_GT(darkPixels(Frame()), 20);
    // Faded with the text.
    text.color.a = 0.0f;
    EXPECT_EQ(darkPixels(Frame()), 0);
}

struct AlignmentCase
{
    TextAnchor alignment;
    bool right;
    bool top;
};

class TextAlignmentTest : public CanvasDrawTest, public testing::WithParamInterface<AlignmentCase>
{};

TEST_P(TextAlignmentTest, TextSitsOnTheSidesItsAlignmentNames)
{
    Text& text = Place({0, 0}, {64, 48}).gameObject().AddComponent<Text>();
    text.text = "ab";
    text.alignment = GetParam().alignment;

    // The rectangle covers the whole surface, so the ink's centre can be compared with the middle
    // of the screen, (32, 24).
    const Ink ink = InkAround(Frame(), Rect(0, 0, 64, 48));

    // Stops the test here when nothing was drawn, because the centre has no meaning then.
    ASSERT_GT(ink.inside, 0);
    EXPECT_EQ(ink.centre.x > 32.0f, GetParam().right) << ink.centre.x;
    EXPECT_EQ(ink.centre.y > 24.0f, GetParam().top) << ink.centre.y;
}

INSTANTIATE_TEST_SUITE_P(Corners, TextAlignmentTest,
                         testing::Values(AlignmentCase{TextAnchor::UpperLeft, false, true},
                                         AlignmentCase{TextAnchor::UpperRight, true, true},
                                         AlignmentCase{TextAnchor::LowerLeft, false, false},
                                         AlignmentCase{TextAnchor::LowerRight, true, false}));

class Labeller : public Behaviour
{
public:
    void OnGUI() override
    {
        GUIStyle style;
        style.textColor = Color::black();
        GUI::Label(Rect(4, 2, 30, 20), "Hi", style);
    }
};

TEST_F(CanvasDrawTest, LabelsOfTheImmediatePassAreDrawnFromTheTopLeft)
{
    GameObject::Create("Labeller").AddComponent<Labeller>();

    // GUI rectangles count y downwards from the top: 2 down plus 20 high puts the lower edge at
    // 22, which is row 48 - 22 = 26 from the bottom.
    const Ink ink = InkAround(Frame(), Rect(4, kHeight - 22, 30, 20));

    EXPECT_GT(ink.inside, 5);
    EXPECT_EQ(ink.outside, 0);
    // One frame leaves exactly one entry, so the label is not recorded twice.
    EXPECT_EQ(GUI::labels().size(), 1u);
}
} // namespace
