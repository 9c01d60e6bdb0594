/*
 * Checks the data held by line renderers, textures and materials without drawing: which writes are
 * refused, what reads out of range return, and when a texture counts as changed. The line test
 * needs the engine fixture for its objects and log, while the others work on plain values.
 */
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "tests/support/EngineFixture.h"

#include <memory>

namespace {
using LineRendererTest = EngineFixture;

TEST_F(LineRendererTest, PositionsOutsideTheCountAreRefusedAndReadAsZero)
{
    LineRenderer& line = GameObject::Create("Line").AddComponent<LineRenderer>();
    line.SetPositionCount(2);
    line.SetPosition(0, {1, 2, 3});
    line.SetPosition(1, {4, 5, 6});
    // Index 2 is the first one past the end; a write there is logged and does not lengthen the
    // line.
    line.SetPosition(2, {7, 8, 9});
    line.SetPosition(-1, {7, 8, 9});
    EXPECT_EQ(line.positionCount(), 2);
    EXPECT_TRUE(log.Contains(LogType::Error, "LineRenderer.SetPosition: index 2 is outside the 2 points"));
    EXPECT_EQ(line.GetPosition(1), Vector3(4, 5, 6));
    EXPECT_EQ(line.GetPosition(2), Vector3::zero());

    // Growing keeps the existing points and adds zeros, and a negative count ends up as zero.
    line.SetPositionCount(3);
    EXPECT_EQ(line.GetPosition(0), Vector3(1, 2, 3));
    EXPECT_EQ(line.GetPosition(2), Vector3::zero());
    line.SetPositionCount(-4);
    EXPECT_EQ(line.positionCount(), 0);
}

TEST(TextureTest, ReadsOutsideThePictureFollowTheWrapMode)
{
    Texture2D texture(2, 2);
    texture.SetPixel(0, 0, Color::red());
    texture.SetPixel(1, 1, Color::blue());
    // Writes do not wrap or clamp: x = 2 is outside and dropped. Pixels are stored row by row, so
    // (1, 1) is at index 1 + 1 * 2 = 3.
    texture.SetPixel(2, 0, Color::green());
    EXPECT_EQ(texture.GetPixels()[3], Color::blue());

    texture.wrapMode = Texture2D::WrapMode::Clamp;
    EXPECT_EQ(texture.GetPixel(2, 2), Color::blue());
    EXPECT_EQ(texture.GetPixel(-3, -1), Color::red());
    texture.wrapMode = Texture2D::WrapMode::Repeat;
    EXPECT_EQ(texture.GetPixel(2, 2), Color::red());
    // Repeat has to turn -1 into 1. The C++ remainder of -1 by 2 is -1, so a bare % would point
    // outside the row.
    EXPECT_EQ(texture.GetPixel(-1, -1), Color::blue());

    // With no width there is no pixel to clamp or wrap to, so the read gives the clear colour.
    EXPECT_EQ(Texture2D(0, 3).GetPixel(0, 0), Color::clear());
}

TEST(TextureTest, ChangeVersionGrowsWithEveryChangeOfThePixelsOnly)
{
    Texture2D texture(2, 2);
    unsigned long long version = texture.changeVersion();
    // Each call compares with the version seen by the call before and then remembers the new one,
    // so it reports only changes made in between.
    const auto changed = [&] {
        const bool grew = texture.changeVersion() > version;
        version = texture.changeVersion();
        return grew;
    };
    texture.SetPixel(1, 1, Color::red());
    EXPECT_TRUE(changed());
    texture.SetPixels(std::vector<Color>(4, Color::blue()));
    EXPECT_TRUE(changed());
    // Refused writes change nothing.
    texture.SetPixel(5, 0, Color::red());
    texture.SetPixels(std::vector<Color>(3, Color::red()));
    texture.wrapMode = Texture2D::WrapMode::Clamp;
    EXPECT_FALSE(changed());
}

TEST(MaterialTest, MainTextureIsTheMainTexProperty)
{
    Material material;
    auto texture = std::make_shared<Texture2D>(1, 1);
    material.SetTexture("_MainTex", texture);
    EXPECT_EQ(material.mainTexture(), texture);
    // The property and the accessor share one slot in both directions, and null empties it.
    material.SetMainTexture(nullptr);
    EXPECT_EQ(material.GetTexture("_MainTex"), nullptr);
}
} // namespace
