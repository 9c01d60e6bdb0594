/*
 * Covers the pixel storage of render textures, copying from the active one into a Texture2D, and a
 * camera that takes its size from a target texture. The active texture is static state, so the
 * copying test sets it explicitly before each stage.
 */
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {
TEST(RenderTextureTest, HoldsPixelsOnlyWhileCreatedAndKeepsItsSizeUntilReleased)
{
    RenderTexture texture(4, 2);
    EXPECT_TRUE(texture.pixels().empty());
    ASSERT_TRUE(texture.Create());
    EXPECT_EQ(texture.pixels().size(), 8u);

    // While created, the texture keeps its size, and an array of 3 pixels is refused because 4 * 2
    // needs 8.
    texture.SetSize(10, 10);
    EXPECT_EQ(texture.width(), 4);
    texture.SetPixels(std::vector<Color32>(3));
    EXPECT_EQ(texture.pixels().size(), 8u);

    texture.Release();
    EXPECT_TRUE(texture.pixels().empty());
    // A negative side becomes zero, and a texture without area cannot be created.
    texture.SetSize(3, -1);
    EXPECT_EQ(texture.height(), 0);
    EXPECT_FALSE(texture.Create());
    EXPECT_FALSE(texture.IsCreated());
}

TEST(RenderTextureTest, ReadPixelsCopiesTheRectangleOfTheActiveTextureAndSkipsWhatLiesOutside)
{
    auto source = std::make_shared<RenderTexture>(2, 2);
    source->Create();
    const Color32 a{255, 0, 0, 255}, b{0, 255, 0, 255}, c{0, 0, 255, 255}, d{0, 0, 0, 255};
    source->SetPixels({a, b, c, d}); // bottom row a b, top row c d
    Texture2D texture(3, 3);

    RenderTexture::SetActive(nullptr);
    texture.ReadPixels(0, 0, 2, 2, 0, 0);
    // A new Texture2D is white, so white marks the pixels that no copy has reached.
    EXPECT_EQ(texture.GetPixel(0, 0), Color::white());

    RenderTexture::SetActive(source);
    // Source columns -1, 0 and 1 map to target columns 1, 2 and 3. The first has no source and the
    // last no target, so only column 2 is written.
    texture.ReadPixels(-1, 0, 3, 2, 1, 1);
    EXPECT_EQ(texture.GetPixel(1, 1), Color::white()); // from x = -1, outside the source
    EXPECT_EQ(Color32(texture.GetPixel(2, 1)), a);
    EXPECT_EQ(Color32(texture.GetPixel(2, 2)), c);
    EXPECT_EQ(texture.GetPixel(0, 0), Color::white());

    // Adding two of these values gives 4,000,000,000, beyond a 32-bit int, so clipping has to cope
    // with sums that large and write nothing.
    texture.ReadPixels(0, 0, 2'000'000'000, 2'000'000'000, 2'000'000'000, -2'000'000'000);
    EXPECT_EQ(Color32(texture.GetPixel(2, 2)), c);

    // This drops the last owner, so the active slot may only watch the texture, not keep it alive.
    source.reset();
    EXPECT_EQ(RenderTexture::active(), nullptr);
}

using CameraTargetTest = EngineFixture;

TEST_F(CameraTargetTest, ACreatedTargetSetsThePixelSizeAndAspect)
{
    Screen::SetResolution(1280, 720);
    Camera& camera = GameObject::Create("Camera").AddComponent<Camera>();
    camera.targetTexture = std::make_shared<RenderTexture>(100, 50);
    // A target that has not been created is ignored, and the camera still reports the screen's
    // size.
    EXPECT_EQ(camera.pixelWidth(), 1280);

    camera.targetTexture->Create();
    EXPECT_EQ(camera.pixelWidth(), 100);
    EXPECT_EQ(camera.pixelHeight(), 50);
    EXPECT_FLOAT_EQ(camera.aspect(), 2.0f);
    EXPECT_NEAR(camera.WorldToViewportPoint(camera.ViewportToWorldPoint({0.9f, 0.2f, 4})).x, 0.9f, 1e-5f);
}
} // namespace
