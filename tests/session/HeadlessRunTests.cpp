#include "app/game/FishingApp.h"
#include "engine/core/Engine.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/support/GameFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {
class HeadlessRunTest : public testing::Test
{
protected:
    HeadlessRunTest()
    {
        dataDir = std::filesystem::temp_directory_path() /
                  ("fishing-session-" + std::to_string(::getpid()) + "-" +
                   testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dataDir);
    }
    ~HeadlessRunTest() override { std::filesystem::remove_all(dataDir); }

    int RunGame(int frames)
    {
        GameOptions options =
            GameOptions::Parse({"--headless", "--frames", std::to_string(frames), "--seed", "7"});
        options.dataDir = dataDir;
        return FishingApp(options).Run();
    }

    std::filesystem::path dataDir;
};

TEST_F(HeadlessRunTest, RunsSaveTheFreshRecordAndCountLaunches)
{
    constexpr const char* kKey = "0f8fad5b-d9cb-469f-a165-70867728950e";
    std::filesystem::create_directories(dataDir);
    std::ofstream(dataDir / "settings.json") << R"({"analyticsApiKey":")" << kKey << R"("})";
    ASSERT_EQ(RunGame(5), 0);
    ASSERT_EQ(RunGame(5), 0);
    Engine engine;
    ASSERT_TRUE(PlayerPrefs::OpenFile(dataDir / "prefs.sqlite"));
    EXPECT_EQ(PlayerPrefs::GetString("saveData"),
              R"({"money":0,"stars":0,"level":0,"currentRod":"rod_1","rods":["rod_1"],"fishes":[],)"
              R"("catchedFishes":[],"boats":[],"TutorialState":0,"isTutorialCompleted":false})");
    EXPECT_EQ(PlayerPrefs::GetInt("GameLaunchCount"), 3);
    EXPECT_FALSE(PlayerPrefs::GetString("GameFirstOpenDateTime").empty());
    PlayerPrefs::UseMemory();

    std::ifstream sink(dataDir / "analytics.jsonl");
    std::stringstream lines;
    lines << sink.rdbuf();
    EXPECT_NE(lines.str().find(R"("activate":{"isUpdate":false})"), std::string::npos);
    EXPECT_NE(lines.str().find(R"("activate":{"isUpdate":true})"), std::string::npos);
    EXPECT_EQ(lines.str().find(kKey), std::string::npos);
}
} // namespace
