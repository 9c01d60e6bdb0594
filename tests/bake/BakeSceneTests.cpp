/*
 * Bakes the game's full set of icons offscreen and checks the PNG files that come out. Each test
 * has BakeScene build the tool at a chosen size, starts it, steps the engine until the last
 * picture is due, and reads the pictures back from the fixture's temporary data folder. One test
 * holds the template names against the icons named by the game's tables, the other compares the
 * pictures with the stored icons pixel by pixel.
 */
#include "content/ContentPath.h"
#include "content/bake/BakeScene.h"
#include "content/ui/Icons.h"
#include "engine/render/gl/PngFile.h"
#include "game/configs/ConfigAssets.h"
#include "tests/bake/BakeFixture.h"

#include <cstdlib>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace {
using BakeSceneTest = BakeFixture;

std::set<std::string> Names(const std::vector<Template>& templates)
{
    std::set<std::string> names;
    for (const Template& object : templates)
        names.insert(object.name());
    return names;
}

// One fully opaque pixel is enough, so this only tells a drawn model from a blank picture.
bool Opaque(const RgbaImage& image)
{
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.GetPixel(x, y).a == 255)
                return true;
    return false;
}

// The background has to stay at alpha 0 right into the corners, so a model that reaches a corner
// fails too. The image must not be empty, or the last column and row would be -1.
bool CornersSeeThrough(const RgbaImage& image)
{
    const int right = image.width - 1;
    const int top = image.height - 1;
    return image.GetPixel(0, 0).a == 0 && image.GetPixel(right, 0).a == 0 && image.GetPixel(0, top).a == 0 &&
           image.GetPixel(right, top).a == 0;
}

// Pixels whose alpha or colour differ noticeably.
int DifferingPixels(const RgbaImage& a, const RgbaImage& b)
{
    int differing = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            const Color32 p = a.GetPixel(x, y);
            const Color32 q = b.GetPixel(x, y);
            const auto far = [](int u, int v) { return std::abs(u - v) > 24; };
            // Colour counts only where the first image is not fully transparent, since the colour
            // under alpha 0 cannot be seen. A channel that is off by 24 still passes, one off by
            // 25 makes the pixel differ.
            differing +=
                far(p.a, q.a) || (p.a > 0 && (far(p.r, q.r) || far(p.g, q.g) || far(p.b, q.b))) ? 1 : 0;
        }
    return differing;
}

TEST_F(BakeSceneTest, EveryFishRodAndBoatOfTheTablesIsPicturedOverASeeThroughBackground)
{
    Varnel::MakeTextures& tool = BakeScene::Build(24);
    const ConfigAssets tables = ConfigAssets::Load(ConfigAssets::DataDir());
    // These five icons are in no table row; the rest come from the rows below, cut down to the
    // last part of their path.
    std::set<std::string> icons{"RodSlot", "BackpackSlot", "FishLibSlot", "Bobber", "PullFish"};
    for (const auto& row : tables.FishConfig->FishDatas())
        icons.insert(ContentPath::LastSegment(row.Icon));
    for (const auto& row : tables.RodConfig->RodDatas())
        icons.insert(ContentPath::LastSegment(row.Icon));
    for (const auto& row : tables.BoatConfig->BoatDatas())
        icons.insert(ContentPath::LastSegment(row.Icon));
    EXPECT_EQ(Names(tool._objects), icons);

    tool.StartRendering();
    RunToEnd(tool);
    for (const std::string& name : icons) {
        SCOPED_TRACE(name);
        const auto picture = PngFile::Read(Picture(name).string());
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->width, 24);
        EXPECT_TRUE(Opaque(*picture));
        EXPECT_TRUE(CornersSeeThrough(*picture));
    }
}

// The icons are checked in: a model changed without baking them again (scripts/bake-icons) fails
// here.
TEST_F(BakeSceneTest, CheckedInIconsAreTheOnesTheModelsMakeNow)
{
    constexpr int kSize = 256;
    Varnel::MakeTextures& tool = BakeScene::Build(kSize);
    tool.StartRendering();
    // Quarter-second frames: the tool waits in game time.
    constexpr float kQuarter = 0.25f;
    // A picture takes 1.5 s, which is 6 frames of 0.25 s, and one more frame has the camera off: 7
    // a picture.
    Step(static_cast<int>(tool._objects.size()) * 7 + kSpareFrames, kQuarter);

    std::set<std::string> checkedIn;
    for (const fs::directory_entry& file : fs::directory_iterator(Icons::Folder()))
        if (file.path().extension() == ".png")
            checkedIn.insert(file.path().stem().string());
    // Comparing whole sets catches both a stored icon without a template and a template without a
    // stored icon.
    EXPECT_EQ(checkedIn, Names(tool._objects)) << "run scripts/bake-icons";
    for (const std::string& name : checkedIn) {
        SCOPED_TRACE(name + ": run scripts/bake-icons");
        const auto baked = PngFile::Read(Picture(name).string());
        const auto stored = PngFile::Read((Icons::Folder() / (name + ".png")).string());
        ASSERT_TRUE(baked && stored);
        ASSERT_EQ(stored->width, kSize);
        ASSERT_EQ(stored->height, kSize);
        // The limit is 65536 / 100 = 655, so at most 654 pixels may differ.
        EXPECT_LT(DifferingPixels(*baked, *stored), kSize * kSize / 100);
    }
}
} // namespace
