/*
 * Draws small scenes offscreen and reads pixels to check where the band of a MeshOutline appears
 * and where it must not. Block builds the cubes, Outline ties a group of them to a new outline 3
 * pixels wide, and Frame then yields the picture to probe. Most expectations are relative: a plain
 * frame, taken while no outline is at work, tells where the figure ends, and the probes are placed
 * a few pixels from that edge. The band's width and its magenta colour are therefore shared
 * assumptions of the helpers and the probe offsets.
 */
#include "engine/render/MeshOutline.h"
#include "engine/render/RenderTexture.h"
#include "tests/engine_render_gl/OffscreenFixture.h"

#include <optional>
#include <vector>

namespace {
constexpr int kRow = OffscreenFixture::kHeight / 2;
const Color32 kMagenta{255, 0, 255, 255};

bool IsMagenta(const Color32& pixel)
{
    return Near(pixel, kMagenta, 8);
}

// A camera looking at the figures, each outlined figure a set of solid cubes.
class OutlineDrawTest : public OffscreenFixture
{
protected:
    OutlineDrawTest() { MainCamera(); }

    // The cube mesh reaches 0.5 from its centre, so the default scale of 2 makes a block reach 1.
    // Blocks at x -1 and x 1 therefore meet exactly at x 0, which the seam test relies on.
    MeshRenderer& Block(const Color& color, const Vector3& position, const Vector3& size = {2, 2, 2})
    {
        MeshRenderer& renderer = Shape(PrimitiveType::Cube, color, position);
        renderer.transform().SetLocalScale(size);
        return renderer;
    }

    // Makes a separate object for the outline on each call, so several outlines can exist in one
    // scene. The pointers are dereferenced and must not be null.
    MeshOutline& Outline(std::vector<MeshRenderer*> renderers,
                         MeshOutline::Mode mode = MeshOutline::Mode::OutlineAll)
    {
        MeshOutline& outline = GameObject::Create("Outline").AddComponent<MeshOutline>();
        outline.mode = mode;
        outline.color = Color::magenta();
        outline.width = 3;
        for (MeshRenderer* renderer : renderers)
            outline.renderers.emplace_back(*renderer);
        return outline;
    }

    // The first pixel from the right of the row that is not the sky.
    std::optional<int> RightEdge(const RgbaImage& frame) const
    {
        // Anything that is not sky counts, the band included, so the figure's own edge is found
        // only in a frame without an outline. A row of nothing but sky gives nullopt.
        for (int x = kWidth - 1; x >= 0; --x)
            if (!Near(frame.GetPixel(x, kRow), sky(), 2))
                return x;
        return std::nullopt;
    }
};

TEST_F(OutlineDrawTest, BandOfTheWidthSurroundsTheFigureAndLeavesItsInsideAlone)
{
    MeshRenderer& cube = Block(Color::green(), Vector3::zero());
    MeshOutline& outline = Outline({&cube});
    outline.SetEnabled(false);
    const RgbaImage plain = Frame();
    const std::optional<int> edge = RightEdge(plain);
    ASSERT_TRUE(edge.has_value());

    outline.SetEnabled(true);
    const RgbaImage outlined = Frame();

    // With the figure ending at column e, the band should cover e+1 to e+3. Probing e+1, e+2 and
    // e+5 leaves the band's outer border untested, where rounding could shift it by a pixel.
    EXPECT_TRUE(IsMagenta(outlined.GetPixel(*edge + 1, kRow))) << outlined.GetPixel(*edge + 1, kRow);
    EXPECT_TRUE(IsMagenta(outlined.GetPixel(*edge + 2, kRow))) << outlined.GetPixel(*edge + 2, kRow);
    EXPECT_TRUE(Near(outlined.GetPixel(*edge + 5, kRow), sky())) << "the band is 3 pixels wide";
    // Exact equality, not Near: the outline may not alter the figure's centre or even its last
    // edge pixel.
    EXPECT_EQ(outlined.GetPixel(kWidth / 2, kRow), plain.GetPixel(kWidth / 2, kRow));
    EXPECT_EQ(outlined.GetPixel(*edge, kRow), plain.GetPixel(*edge, kRow));
}

TEST_F(OutlineDrawTest, NothingIsDrawnForADisabledOutlineOrRenderersThatAreNotDrawn)
{
    MeshRenderer& cube = Block(Color::green(), Vector3::zero());
    const RgbaImage plain = Frame();

    struct Case
    {
        const char* name;
        void (*prepare)(MeshOutline&, MeshRenderer&);
    };
    const Case cases[] = {
        {"disabled outline", [](MeshOutline& o, MeshRenderer&) { o.SetEnabled(false); }},
        {"inactive outline object", [](MeshOutline& o, MeshRenderer&) { o.gameObject().SetActive(false); }},
        {"zero width", [](MeshOutline& o, MeshRenderer&) { o.width = 0; }},
        {"disabled renderer", [](MeshOutline&, MeshRenderer& r) { r.SetEnabled(false); }},
        {"no renderers named", [](MeshOutline& o, MeshRenderer&) { o.renderers.clear(); }},
    };
    for (const Case& c : cases) {
        MeshOutline& outline = Outline({&cube});
        c.prepare(outline, cube);
        const RgbaImage frame = Frame();
        // Disabling the renderer removes the cube itself, so that frame cannot equal the plain
        // one. There the whole row must be sky, with neither cube nor band.
        if (cube.enabled())
            EXPECT_EQ(frame.pixels, plain.pixels) << c.name;
        else
            EXPECT_FALSE(RightEdge(frame).has_value()) << c.name;
        // Undoes the case: the cube is shared by the whole table, and an outline left behind would
        // draw into the next case's frame.
        cube.SetEnabled(true);
        Object::Destroy(outline.gameObject());
        Step();
    }
}

TEST_F(OutlineDrawTest, RenderersOfOneOutlineAreOneFigureWithNoBandWhereTheyTouch)
{
    MeshRenderer& left = Block(Color::green(), {-1, 0, 0});
    MeshRenderer& right = Block(Color::green(), {1, 0, 0});
    const int seam = kWidth / 2;

    MeshOutline& together = Outline({&left, &right});
    const RgbaImage whole = Frame();
    EXPECT_FALSE(IsMagenta(whole.GetPixel(seam - 1, kRow))) << whole.GetPixel(seam - 1, kRow);
    EXPECT_FALSE(IsMagenta(whole.GetPixel(seam + 1, kRow))) << whole.GetPixel(seam + 1, kRow);

    // Apart, each outline's band runs over the other cube at the seam.
    together.renderers = {Ref<Renderer>(left)};
    Outline({&right});
    const RgbaImage apart = Frame();
    // Column seam+1 belongs to the right cube but lies within 3 pixels of the left one, so the
    // left cube's band covers it; seam-1 is the reverse.
    EXPECT_TRUE(IsMagenta(apart.GetPixel(seam + 1, kRow))) << apart.GetPixel(seam + 1, kRow);
    EXPECT_TRUE(IsMagenta(apart.GetPixel(seam - 1, kRow))) << apart.GetPixel(seam - 1, kRow);
}

TEST_F(OutlineDrawTest, VisibleModeHidesTheBandBehindNearerSurfacesAndTheOtherModeDrawsItOverThem)
{
    MeshRenderer& cube = Block(Color::green(), Vector3::zero());
    // A wall close to the camera over the right part of the view, hiding the cube's right edge.
    Block(Color::red(), {1.7f, 0, -3}, {3, 6, 0.1f});
    MeshOutline& outline = Outline({&cube});
    outline.SetEnabled(false);
    const RgbaImage plain = Frame();
    // The left edge of the cube, which nothing hides.
    int leftEdge = 0;
    // Scans from the left because the wall hides the other edge. If the row were all sky the loop
    // would stop at kWidth, which the assertion below rejects.
    while (leftEdge < kWidth && Near(plain.GetPixel(leftEdge, kRow), sky(), 2))
        ++leftEdge;
    ASSERT_LT(leftEdge, kWidth / 2);
    // Where the cube's right edge would show, were the wall not there: mirrored from the left.
    const int hiddenRight = kWidth - 1 - leftEdge;
    // In a row 100 pixels wide, a left edge at 30 mirrors to 69. Column 70 would then be the
    // band's first, so the wall has to cover it for the modes to differ there.
    const Color32 wall = plain.GetPixel(hiddenRight + 1, kRow);
    ASSERT_TRUE(wall.r > 40 && wall.g < wall.r / 4) << "the wall covers it: " << wall;
    outline.SetEnabled(true);

    struct Case
    {
        MeshOutline::Mode mode;
        bool bandOverTheWall;
    };
    for (const Case c :
         {Case{MeshOutline::Mode::OutlineVisible, false}, Case{MeshOutline::Mode::OutlineAll, true}}) {
        outline.mode = c.mode;
        const RgbaImage frame = Frame();
        EXPECT_TRUE(IsMagenta(frame.GetPixel(leftEdge - 2, kRow))) << static_cast<int>(c.mode);
        EXPECT_EQ(IsMagenta(frame.GetPixel(hiddenRight + 2, kRow)), c.bandOverTheWall)
            << static_cast<int>(c.mode) << " " << frame.GetPixel(hiddenRight + 2, kRow);
    }
}

TEST_F(OutlineDrawTest, CamerasWithATargetTextureDrawTheBandThere)
{
    Camera& camera = *Camera::main();
    camera.targetTexture = std::make_shared<RenderTexture>(kWidth, kHeight);
    camera.targetTexture->Create();
    MeshRenderer& cube = Block(Color::green(), Vector3::zero());
    Outline({&cube});
    Step();

    const std::vector<Color32>& pixels = camera.targetTexture->pixels();
    int banded = 0;
    for (int x = 0; x < kWidth; ++x)
        banded += IsMagenta(pixels[static_cast<size_t>(kRow * kWidth + x)]) ? 1 : 0;
    // A band on one side gives about 3 magenta pixels and both sides about 6, so 4 cannot be
    // reached by one side alone.
    EXPECT_GE(banded, 4) << "both sides of the cube";
}
} // namespace
