/*
 * Checks that a camera with a target texture draws there and not on the screen, leaves the texture
 * alone while disabled, and clears to its own background colour, alpha included. The tests read
 * the texture's pixels after a Frame or Step, at its centre, where the cube is, and at its first
 * pixel, which the cube does not reach.
 */
#include "engine/render/RenderTexture.h"
#include "tests/engine_render_gl/OffscreenFixture.h"

namespace {
using TargetTextureTest = OffscreenFixture;

// For a texture of 20 by 10 this is row 5, column 10, so index 5 * 20 + 10 = 110.
Color32 CentreOf(const RenderTexture& texture)
{
    return texture
        .pixels()[static_cast<size_t>(texture.height() / 2 * texture.width() + texture.width() / 2)];
}

TEST_F(TargetTextureTest, ACameraWithATargetDrawsIntoItAndNotOntoTheScreen)
{
    Camera& camera = MainCamera();
    camera.targetTexture = std::make_shared<RenderTexture>(20, 10);
    camera.targetTexture->Create();
    Shape(PrimitiveType::Cube, Color::red());

    const RgbaImage screen = Frame();

    EXPECT_TRUE(Near(screen.GetPixel(kWidth / 2, kHeight / 2), sky()));
    const Color32 centre = CentreOf(*camera.targetTexture);
    EXPECT_GT(centre.r, 60) << centre;
    EXPECT_LT(centre.g, centre.r / 4) << centre;
    EXPECT_TRUE(Near(camera.targetTexture->pixels().front(), sky()));
}

TEST_F(TargetTextureTest, ASwitchedOffCameraLeavesItsTargetAsItWas)
{
    Camera& camera = MainCamera();
    camera.targetTexture = std::make_shared<RenderTexture>(8, 8);
    camera.targetTexture->Create();
    Shape(PrimitiveType::Cube, Color::red());
    camera.SetEnabled(false);
    Step();
    // A created but undrawn texture reads as Color32{}, so this value shows that the step drew
    // nothing into it.
    EXPECT_EQ(CentreOf(*camera.targetTexture), Color32{});

    camera.SetEnabled(true);
    Step();
    EXPECT_NE(CentreOf(*camera.targetTexture), Color32{});
}

TEST_F(TargetTextureTest, ACameraClearingToAColourStartsItsPictureFromThatColourAlphaIncluded)
{
    Camera& camera = MainCamera();
    camera.clearFlags = Camera::ClearFlags::SolidColor;
    camera.backgroundColor = Color::clear();
    camera.targetTexture = std::make_shared<RenderTexture>(20, 10);
    camera.targetTexture->Create();
    Shape(PrimitiveType::Cube, Color::red());
    Step();
    EXPECT_EQ(camera.targetTexture->pixels().front(), Color32(0, 0, 0, 0));
    // The cube is opaque and writes full alpha over a background whose alpha is 0.
    EXPECT_EQ(CentreOf(*camera.targetTexture).a, 255);

    // On the screen too, for the main camera.
    camera.targetTexture.reset();
    camera.backgroundColor = Color::blue();
    EXPECT_TRUE(Near(Frame().GetPixel(0, 0), Color32(0, 0, 255, 255)));
}
} // namespace
