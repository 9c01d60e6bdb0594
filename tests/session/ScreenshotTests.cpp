#include "app/game/FishingApp.h"
#include "engine/math/Color32.h"
#include "engine/render/gl/PngFile.h"
#include "tests/support/StoredRecord.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {
// The world drawn offscreen as the humanoid walks out of the sea onto Sunny Bay, by the game's own
// screenshot option.
class ScreenshotTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        dir = std::filesystem::temp_directory_path() / ("fishing-shot-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        StoredRecord::StoreIn(dir / "data", StoredRecord::TutorialCompleted());
        result = Run({});
        shot = PngFile::Read((dir / "shot.png").string());
        phoneResult = Run({"--size", "844x390"});
        phoneShot = PngFile::Read((dir / "shot.png").string());
    }

    static int Run(std::vector<std::string> size)
    {
        const std::string script =
            std::string(std::getenv("FISHING_SOURCE_DIR")) + "/tests/session/scripts/swim-walk-crouch.json";
        std::vector<std::string> arguments{
            "--screenshot", (dir / "shot.png").string(), "--frames", "540", "--seed", "5", "--script",
            script};
        arguments.insert(arguments.end(), size.begin(), size.end());
        GameOptions options = GameOptions::Parse(arguments);
        options.dataDir = dir / "data";
        return FishingApp(options).Run();
    }

    static void TearDownTestSuite() { std::filesystem::remove_all(dir); }

    static int Count(bool (*matches)(const Color32&))
    {
        int count = 0;
        for (int y = 0; y < shot->height; y += 4)
            for (int x = 0; x < shot->width; x += 4)
                count += matches(shot->GetPixel(x, y)) ? 1 : 0;
        return count;
    }

    static inline std::filesystem::path dir;
    static inline int result = -1;
    static inline std::optional<RgbaImage> shot;
    static inline int phoneResult = -1;
    static inline std::optional<RgbaImage> phoneShot;
};

bool IsSea(const Color32& c)
{
    return c.b > 110 && c.b > c.r + 60 && c.b > c.g + 20;
}

bool IsSand(const Color32& c)
{
    return c.r > 200 && c.g > 180 && c.b > 100 && c.b < c.r - 20;
}

// The figure's lit face and arms: warmer than the sand, redder than the sky.
bool IsSkin(const Color32& c)
{
    return c.r > 150 && c.g < c.r - 25 && c.g > c.r - 80 && c.b < c.g - 10 && c.b > c.g - 70;
}

// The figure's trousers: dark slate, above the toolbar.
bool IsTrousers(const Color32& c)
{
    return c.r < 90 && c.g < 95 && c.b < 120 && c.b > c.r;
}

TEST_F(ScreenshotTest, FrameShowsTheSeaAnIslandAndTheToastLineAtTheTop)
{
    ASSERT_EQ(result, 0);
    ASSERT_TRUE(shot.has_value());
    ASSERT_EQ(shot->width, 1280);
    ASSERT_EQ(shot->height, 720);
    const int samples = (1280 / 4) * (720 / 4);
    EXPECT_GT(Count(&IsSea), samples / 10) << "sea";
    EXPECT_GT(Count(&IsSand), samples / 50) << "island";
    // The humanoid stands in the middle of the frame, in front of the camera.
    int skin = 0;
    int trousers = 0;
    for (int y = 130; y < 720; y += 4)
        for (int x = 400; x < 880; x += 4) {
            skin += IsSkin(shot->GetPixel(x, y)) ? 1 : 0;
            trousers += IsTrousers(shot->GetPixel(x, y)) ? 1 : 0;
        }
    EXPECT_GT(skin, 15) << "the figure's face and arms";
    EXPECT_GT(trousers, 40) << "the figure's legs";
    // The toast panel (dark blue, 640 x 56, 120 px below the top edge) shows "Sunny Bay".
    const Color32 toast = shot->GetPixel(400, 720 - 120);
    EXPECT_LT(toast.r, 60);
    EXPECT_LT(toast.g, 80);
    int bright = 0;
    for (int x = 560; x < 720; ++x)
        bright += shot->GetPixel(x, 720 - 120).r > 200 ? 1 : 0;
    EXPECT_GT(bright, 3) << "text on the toast line";
}

TEST_F(ScreenshotTest, PhoneSizedFrameIsDrawnAtItsSizeWithTheToastStillAtTheTop)
{
    ASSERT_EQ(phoneResult, 0);
    ASSERT_TRUE(phoneShot.has_value());
    ASSERT_EQ(phoneShot->width, 844);
    ASSERT_EQ(phoneShot->height, 390);
    // The canvas scales by the geometric mix of 844 / 1280 and 390 / 720: the toast's middle lies
    // 120 canvas units below the top, its text along the middle of the screen.
    const float scale = std::sqrt((844.0f / 1280.0f) * (390.0f / 720.0f));
    const int y = 390 - static_cast<int>(120 * scale);
    EXPECT_LT(phoneShot->GetPixel(422 - static_cast<int>(250 * scale), y).g, 80);
    int bright = 0;
    for (int x = 422 - static_cast<int>(60 * scale); x < 422 + static_cast<int>(60 * scale); ++x)
        bright += phoneShot->GetPixel(x, y).r > 200 ? 1 : 0;
    EXPECT_GT(bright, 2) << "text on the toast line";
}
} // namespace
