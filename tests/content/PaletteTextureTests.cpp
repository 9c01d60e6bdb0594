/*
 * Loads the colour palette from the shipped data folder and from folders whose picture is missing
 * or broken, and expects the same pixels either way. A warning in the captured log is what tells a
 * drawn palette from one that was read.
 */
#include "content/ui/PaletteTexture.h"
#include "game/configs/ConfigAssets.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempFolder.h"

#include <fstream>
#include <string>

namespace {
constexpr const char* kFallbackLine = "the colour picker draws its own palette";

class PaletteTextureTest : public EngineFixture
{
protected:
    // Looks through everything logged since the last Clear, and only a warning with the fallback
    // text counts.
    bool FellBack() const
    {
        for (const LogEntry& entry : log.entries())
            if (entry.type == LogType::Warning && entry.text.find(kFallbackLine) != std::string::npos)
                return true;
        return false;
    }
};

TEST_F(PaletteTextureTest, ShippedPaletteIsReadClampedWithBlackBelowWhiteAboveAndGreysAtTheRight)
{
    const auto texture = PaletteTexture::Load(ConfigAssets::DataDir());
    ASSERT_EQ(texture->width(), PaletteTexture::kSize);
    ASSERT_EQ(texture->height(), PaletteTexture::kSize);
    EXPECT_FALSE(FellBack());
    EXPECT_EQ(texture->wrapMode, Texture2D::WrapMode::Clamp);
    // y counts upwards: the top row is white, the bottom row black, and the full hue sits just
    // below the middle.
    EXPECT_EQ(texture->GetPixel(0, PaletteTexture::kSize - 1), Color::white());
    EXPECT_EQ(texture->GetPixel(PaletteTexture::kSize - 1, 0), Color::black());
    EXPECT_EQ(texture->GetPixel(0, PaletteTexture::kSize / 2 - 1), Color(1, 0, 0, 1)) << "full red";
}

TEST_F(PaletteTextureTest, MissingOrUnreadablePictureIsLoggedAndTheSamePaletteIsDrawnInCode)
{
    const auto shipped = PaletteTexture::Load(ConfigAssets::DataDir());
    TempFolder missing;
    TempFolder broken;
    std::ofstream(broken / "palette.png") << "not a picture";
    for (const TempFolder* folder : {&missing, &broken}) {
        // Without this, the warning from the first folder would also satisfy the check for the
        // second.
        log.Clear();
        const auto drawn = PaletteTexture::Load(folder->path());
        EXPECT_TRUE(FellBack()) << folder->path();
        ASSERT_EQ(drawn->GetPixels().size(), shipped->GetPixels().size());
        EXPECT_EQ(drawn->GetPixel(17, 40), shipped->GetPixel(17, 40));
        // The last column holds the greys, which the pixel above does not cover.
        EXPECT_EQ(drawn->GetPixel(PaletteTexture::kSize - 1, 200),
                  shipped->GetPixel(PaletteTexture::kSize - 1, 200));
    }
}
} // namespace
