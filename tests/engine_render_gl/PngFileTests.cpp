/*
 * Checks that a drawn frame survives the trip through a PNG file unchanged, and that failed writes
 * and reads are refused with a logged error. ScreenshotTest gives each test its own temporary path
 * and removes the file before the fixture is torn down.
 */
#include "engine/render/gl/PngFile.h"
#include "tests/engine_render_gl/OffscreenFixture.h"

#include <algorithm>
#include <filesystem>
#include <string_view>

namespace {
class ScreenshotTest : public OffscreenFixture
{
protected:
    void TearDown() override
    {
        // Removing a path that does not exist is no error, which matters for the test whose writes
        // are refused.
        std::filesystem::remove(path);
        OffscreenFixture::TearDown();
    }

    std::string path =
        (std::filesystem::temp_directory_path() /
         ("render-gl-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + ".png"))
            .string();
};

TEST_F(ScreenshotTest, WrittenScreenshotReadsBackWithTheScreenSizeAndPixels)
{
    MainCamera();
    Shape(PrimitiveType::Cube, Color::red());
    const RgbaImage drawn = Frame();

    ASSERT_TRUE(FrameCapture::WritePng(path));
    const std::optional<RgbaImage> read = PngFile::Read(path);

    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->width, kWidth);
    EXPECT_EQ(read->height, kHeight);
    EXPECT_EQ(read->GetPixel(0, 0), sky());
    EXPECT_EQ(read->GetPixel(kWidth / 2, kHeight / 2), drawn.GetPixel(kWidth / 2, kHeight / 2));
    EXPECT_EQ(read->pixels, drawn.pixels);
}

TEST_F(ScreenshotTest, UnwritableOrUnreadableFilesAreLoggedAndRefused)
{
    // Nothing creates this folder, so both writing and reading fail there. The empty image below
    // fails at a usable path, so its refusal comes from the image.
    const std::string missingFolder = path + ".missing/shot.png";
    EXPECT_FALSE(PngFile::Write(missingFolder, FrameCapture::ReadPixels(kWidth, kHeight)));
    EXPECT_FALSE(PngFile::Write(path, RgbaImage{}));
    EXPECT_FALSE(PngFile::Read(missingFolder).has_value());
    const auto errorsStartingWith = [this](std::string_view start) {
        return std::count_if(log.entries().begin(), log.entries().end(), [start](const LogEntry& entry) {
            return entry.type == LogType::Error && entry.text.starts_with(start);
        });
    };
    EXPECT_EQ(errorsStartingWith("Cannot write " + missingFolder + ": "), 1);
    EXPECT_EQ(errorsStartingWith("Cannot write " + path + ": "), 1);
    EXPECT_EQ(errorsStartingWith("Cannot read " + missingFolder + ": "), 1);
}
} // namespace
