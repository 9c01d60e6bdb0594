/*
 * Runs the whole game headless for a few frames on a data folder of its own, then opens the store
 * that the run left behind and checks what is in it. State passes from one run to the next only
 * through that folder, so a test prepares files, calls RunGame and reads the files again. Each
 * test that opens the store itself calls UseMemory() when done, before the folder is removed or
 * another run starts.
 */
#include "app/game/FishingApp.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/support/GameFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {
class HeadlessRunTest : public testing::Test
{
protected:
    HeadlessRunTest()
    {
        // Process id and test name keep tests that run at the same time apart. The folder is
        // cleared first because an id can come round again and find the leftovers of a broken run.
        dataDir = std::filesystem::temp_directory_path() /
                  ("fishing-session-" + std::to_string(::getpid()) + "-" +
                   testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dataDir);
    }
    ~HeadlessRunTest() override { std::filesystem::remove_all(dataDir); }

    // One complete launch, returning the game's exit code. Calling it twice in a test counts as
    // two launches on the same data.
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
    // The stream is a temporary, so the file is closed and complete before the first run reads it.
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
    // The first run reports false and the second true. Finding both shows that the second run adds
    // to the file and does not replace it.
    EXPECT_NE(lines.str().find(R"("activate":{"isUpdate":false})"), std::string::npos);
    EXPECT_NE(lines.str().find(R"("activate":{"isUpdate":true})"), std::string::npos);
    // The key from the settings must not be written to the event file.
    EXPECT_EQ(lines.str().find(kKey), std::string::npos);
}
// Whatever the store holds, the game starts, and what it could not read stays beside it.
TEST_F(HeadlessRunTest, GameStartsOnDamagedStoresAndRecordsAndKeepsWhatItCouldNotRead)
{
    const std::filesystem::path store = dataDir / "prefs.sqlite";
    const auto keptFiles = [&] {
        std::vector<std::filesystem::path> kept;
        for (const auto& entry : std::filesystem::directory_iterator(dataDir))
            if (entry.path().filename().string().starts_with("prefs.sqlite.unusable."))
                kept.push_back(entry.path());
        return kept;
    };
    // Starts over with a store that holds only this record. The folder itself is gone when
    // OpenFile is called, so opening has to create it again.
    const auto storedRecord = [&](const std::string& text) {
        std::filesystem::remove_all(dataDir);
        Engine engine;
        ASSERT_TRUE(PlayerPrefs::OpenFile(store));
        PlayerPrefs::SetString("saveData", text);
        PlayerPrefs::UseMemory();
    };

    std::filesystem::create_directories(dataDir);
    // Not a database at all. The size check below shows that the file was kept whole.
    std::ofstream(store, std::ios::binary) << std::string(3000, '\x5a');
    ASSERT_EQ(RunGame(3), 0);
    ASSERT_EQ(keptFiles().size(), 1u);
    EXPECT_EQ(std::filesystem::file_size(keptFiles()[0]), 3000u);

    std::filesystem::remove_all(dataDir);
    // Here a folder stands where the store file belongs, and it has to be kept with its contents.
    std::filesystem::create_directories(store / "inside");
    ASSERT_EQ(RunGame(3), 0);
    ASSERT_EQ(keptFiles().size(), 1u);
    EXPECT_TRUE(std::filesystem::is_directory(keptFiles()[0] / "inside"));

    // The first record is well-formed but nested 50000 deep. The second has values that do not
    // fit: a number above 2147483647, a string for a number and a number among the rod names.
    for (const std::string& record :
         {R"({"money":5,"fishes":)" + std::string(50000, '[') + std::string(50000, ']') + "}",
          std::string(R"({"money":3000000000,"stars":"7","rods":[1,"rod_2"]})")}) {
        storedRecord(record);
        const LogCapture log;
        ASSERT_EQ(RunGame(3), 0);
        // The error line names the key that the record is kept under.
        std::string backupKey;
        // Takes the text between the quotes. With the opening quote at 10 and the closing one at
        // 32, it copies 32 - 10 - 1 = 21 characters from 11 on.
        for (const LogEntry& entry : log.entries())
            if (const auto open = entry.text.find("\"saveData.unreadable."); open != std::string::npos)
                backupKey = entry.text.substr(open + 1, entry.text.find('"', open + 1) - open - 1);
        Engine engine;
        ASSERT_TRUE(PlayerPrefs::OpenFile(store));
        // The game went on with a fresh record, while the old text is kept unchanged under the
        // backup key.
        EXPECT_NE(PlayerPrefs::GetString("saveData").find(R"("money":0,)"), std::string::npos);
        EXPECT_EQ(PlayerPrefs::GetString(backupKey), record);
        PlayerPrefs::UseMemory();
    }
}
} // namespace
