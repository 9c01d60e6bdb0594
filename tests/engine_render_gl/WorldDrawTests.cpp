/*
 * Draws simple scenes through the main camera and checks a few pixels for depth order, texture,
 * water, blending, lines, particles and broken mesh data. Shapes stand around the origin, so they
 * cover the centre of the frame, while the sky colour at other pixels shows where nothing was
 * drawn. Lit surfaces have no exact expected colour, so their tests compare channels with each
 * other or with loose bounds.
 */
#include "engine/core/LayerMask.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "tests/engine_render_gl/OffscreenFixture.h"

namespace {
using WorldDrawTest = OffscreenFixture;

constexpr int kCentreX = OffscreenFixture::kWidth / 2;
constexpr int kCentreY = OffscreenFixture::kHeight / 2;

// Fills the 2 by 2 texture with one colour, so the result does not depend on which texel a surface
// point samples.
std::shared_ptr<Texture2D> Solid(const Color& color)
{
    auto texture = std::make_shared<Texture2D>(2, 2);
    texture->SetPixels(std::vector<Color>(4, color));
    return texture;
}

TEST_F(WorldDrawTest, CubeInFrontOfTheCameraShowsItsShadedColourOverTheSky)
{
    MainCamera();
    Shape(PrimitiveType::Cube, Color::red());

    const RgbaImage frame = Frame();

    const Color32 centre = frame.GetPixel(kCentreX, kCentreY);
    // Shading changes the brightness, so the test asks for a dominant red: with red at 200, green
    // and blue must each stay below 50.
    EXPECT_GT(centre.r, 60) << centre;
    EXPECT_LT(centre.g, centre.r / 4) << centre;
    EXPECT_LT(centre.b, centre.r / 4) << centre;
    EXPECT_EQ(centre.a, 255);
    EXPECT_TRUE(Near(frame.GetPixel(0, 0), sky()));
    EXPECT_TRUE(Near(frame.GetPixel(kWidth - 1, kHeight - 1), sky()));
}

TEST_F(WorldDrawTest, WithoutAMainCameraOnlyTheSkyIsDrawn)
{
    Shape(PrimitiveType::Cube, Color::red());

    EXPECT_TRUE(Near(Frame().GetPixel(kCentreX, kCentreY), sky()));
}

TEST_F(WorldDrawTest, ShapesBehindTheCameraAreNotDrawn)
{
    MainCamera();
    // The camera stands between z -8 and the shapes near the origin and looks towards positive z.
    Shape(PrimitiveType::Sphere, Color::red(), {0, 0, -8});

    EXPECT_TRUE(Near(Frame().GetPixel(kCentreX, kCentreY), sky()));
}

TEST_F(WorldDrawTest, TheNearerOfTwoShapesHidesTheOther)
{
    MainCamera();
    // The cube fills z 1.5 to 2.5 and the sphere z -1.5 to -0.5, so the two are well apart in
    // depth and the sphere is the nearer.
    Shape(PrimitiveType::Cube, Color::green(), {0, 0, 2});
    Shape(PrimitiveType::Sphere, Color::blue(), {0, 0, -1});

    const Color32 centre = Frame().GetPixel(kCentreX, kCentreY);
    EXPECT_GT(centre.b, 40) << centre;
    EXPECT_LT(centre.g, centre.b / 4) << centre;
}

TEST_F(WorldDrawTest, MainTextureTintsTheSurfaceAndItsChangesShowNextFrame)
{
    MainCamera();
    auto texture = Solid(Color::green());
    Shape(PrimitiveType::Cube, Color::white()).material()->SetMainTexture(texture);

    const Color32 green = Frame().GetPixel(kCentreX, kCentreY);
    EXPECT_GT(green.g, 60) << green;
    EXPECT_LT(green.r, green.g / 4) << green;

    // Refills the same texture object without touching the material, so the new pixels must be
    // picked up from the texture itself.
    texture->SetPixels(std::vector<Color>(4, Color::blue()));
    const Color32 blue = Frame().GetPixel(kCentreX, kCentreY);
    EXPECT_GT(blue.b, 60) << blue;
    EXPECT_LT(blue.g, blue.b / 4) << blue;
}

TEST_F(WorldDrawTest, WaterLayerSurfacesLookBlueWhateverTheirColour)
{
    MainCamera();
    MeshRenderer& water = Shape(PrimitiveType::Quad, Color::white());
    water.transform().SetLocalScale({4, 4, 1});
    // Only the layer marks this white quad as water; the expected order of blue over green over
    // red comes from that.
    water.gameObject().SetLayer(LayerMask::NameToLayer("Water"));

    const Color32 centre = Frame().GetPixel(kCentreX, kCentreY);
    EXPECT_GT(centre.b, centre.g) << centre;
    EXPECT_GT(centre.g, centre.r) << centre;
}

TEST_F(WorldDrawTest, TranslucentSurfacesBlendWithWhatLiesBehind)
{
    MainCamera();
    Shape(PrimitiveType::Quad, Color(1, 0, 0, 0.5f)).transform().SetLocalScale({4, 4, 1});

    const Color32 centre = Frame().GetPixel(kCentreX, kCentreY);
    const Color32 behind = sky();
    // Red must rise and blue must fall against the sky, yet blue has to keep more than a quarter
    // of its value. An opaque red quad would fail the last check and an invisible one the first
    // two.
    EXPECT_GT(centre.r, behind.r) << centre;
    EXPECT_LT(centre.b, behind.b) << centre;
    EXPECT_GT(centre.b, behind.b / 4) << centre;
    EXPECT_EQ(centre.a, 255);
}

TEST_F(WorldDrawTest, LineRendererDrawsAStripThroughItsPoints)
{
    MainCamera();
    LineRenderer& line = GameObject::Create("Line").AddComponent<LineRenderer>();
    line.SetPositions({{-10, 0, 0}, {10, 0, 0}});
    line.startWidth = line.endWidth = 0.5f;
    line.startColor = line.endColor = Color::yellow();

    const RgbaImage frame = Frame();

    EXPECT_TRUE(Near(frame.GetPixel(kCentreX, kCentreY), Color32(Color::yellow())));
    // The strip is 0.5 high in the world, so 8 pixels from its middle the sky must show again.
    EXPECT_TRUE(Near(frame.GetPixel(kCentreX, kCentreY + 8), sky()));
}

TEST_F(WorldDrawTest, TrianglesNamingMissingVerticesAreSkipped)
{
    MainCamera();
    auto mesh = PrimitiveMesh::Create(PrimitiveType::Quad);
    std::vector<int> triangles = mesh->triangles();
    // Adds two triangles, one with an index past the end and one with a negative index. The quad's
    // own two triangles must still be drawn.
    triangles.insert(triangles.end(), {0, 1, 1000, -1, 2, 3});
    mesh->SetTriangles(std::move(triangles));
    MeshRenderer& quad = Shape(PrimitiveType::Quad, Color::red());
    quad.GetComponent<MeshFilter>()->mesh = mesh;
    quad.transform().SetLocalScale({4, 4, 1});

    const Color32 centre = Frame().GetPixel(kCentreX, kCentreY);
    EXPECT_GT(centre.r, 60) << centre;
}
} // namespace

namespace {
TEST_F(WorldDrawTest, ParticlesShowAsDiscsOverTheWorld)
{
    MainCamera();
    GameObject& effect = GameObject::Create("Glow");
    auto& glow = effect.AddComponent<ParticleSystem>();
    // With no emission over time and no speed, the single emitted particle is the whole effect and
    // stays at the object's position.
    glow.rateOverTime = 0.0f;
    glow.startSpeed = {0.0f, 0.0f};
    glow.startSize = {2.0f, 2.0f};
    glow.startColor = Color::red();
    glow.Emit(1);

    const RgbaImage frame = Frame();
    const Color32 centre = frame.GetPixel(kCentreX, kCentreY);
    // The bounds are tighter than for the lit cubes: the disc's middle must be nearly pure red.
    EXPECT_GT(centre.r, 200) << centre;
    EXPECT_LT(centre.g, 60) << centre;
    // The disc fades out before the corners of its square.
    EXPECT_TRUE(Near(frame.GetPixel(kCentreX + 20, kCentreY + 20), sky()));
}
} // namespace
