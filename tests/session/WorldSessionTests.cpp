#include "app/game/FishingApp.h"
#include "content/GameContent.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyCode.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/islands/Location.h"
#include "game/islands/LocationManager.h"
#include "game/main/GameValues.h"
#include "game/sdks/ads/AdsManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/WarningText.h"
#include "tests/support/GameFixture.h"
#include "tests/support/TempFolder.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace {
class WorldSessionTest : public GameFixture
{
protected:
    WorldSessionTest()
    {
        GameContent::Install(*engine);
        engine->Boot();
        Step(3);
    }

    std::string Toast() const { return UIManager::Instance()->WarningText->_text->text; }

    void Walk(KeyCode key, float seconds)
    {
        InputSystem::Get().QueueKey(key, true);
        Step(static_cast<int>(seconds * 60));
        InputSystem::Get().QueueKey(key, false);
        Step(30);
    }
};

TEST_F(WorldSessionTest, StandInWalksFromTheSeaOntoAnIslandAndBack)
{
    ASSERT_NE(LocationManager::Instance(), nullptr);
    EXPECT_FALSE(LocationManager::Instance()->IsPlayerInsideLocation());
    Walk(KeyCode::D, 2.0f);
    ASSERT_TRUE(LocationManager::Instance()->IsPlayerInsideLocation());
    EXPECT_EQ(LocationManager::Instance()->CurrentLocation()->Title, "Sunny Bay");
    EXPECT_EQ(Toast(), "Sunny Bay");
    EXPECT_EQ(LocationManager::Instance()->GetCurrentId(), 1);
    Walk(KeyCode::A, 3.0f);
    EXPECT_FALSE(LocationManager::Instance()->IsPlayerInsideLocation());
    EXPECT_EQ(Toast(), "Ocean");
    ASSERT_EQ(analytics->events().size(), 2u);
    EXPECT_EQ(analytics->events()[0].name, "island_come");
    EXPECT_EQ(analytics->events()[1].name, "island_left");
}

TEST_F(WorldSessionTest, WorldHoldsOneEmptyAdsManager)
{
    EXPECT_EQ(engine->FindObjectsOfType<AdsManager>(true).size(), 1u);
}

class UnusableStoreSessionTest : public GameFixture
{
protected:
    std::string StartWorldOn(const std::filesystem::path& prefs)
    {
        PlayerPrefs::OpenFile(prefs);
        GameContent::Install(*engine);
        engine->Boot();
        Step(3);
        return UIManager::Instance()->WarningText->_text->text;
    }

    TempFolder folder;
};

TEST_F(UnusableStoreSessionTest, DamagedStoreIsToldOnTheToastLineAndTheRecordGoesToANewOne)
{
    std::ofstream(folder / "prefs.sqlite", std::ios::binary) << std::string(5000, 'x');
    EXPECT_EQ(StartWorldOn(folder / "prefs.sqlite"),
              "The save file could not be used. It is kept aside and a new one has begun.");
    GameValues::AddMoney(5);
    engine->SetPaused(true);
    PlayerPrefs::UseMemory();
    ASSERT_TRUE(PlayerPrefs::OpenFile(folder / "prefs.sqlite"));
    EXPECT_NE(PlayerPrefs::GetString("saveData").find(R"("money":5)"), std::string::npos);
    EXPECT_EQ(PlayerPrefs::GetInt("GameLaunchCount"), 2);
    PlayerPrefs::UseMemory();
}

TEST_F(UnusableStoreSessionTest, StoreThatCannotBeMadeIsToldOnTheToastLine)
{
    std::ofstream(folder / "data") << "a file where the data folder should be";
    EXPECT_EQ(StartWorldOn(folder / "data" / "prefs.sqlite"), "Progress cannot be saved at the moment.");
    PlayerPrefs::UseMemory();
}

TEST(ScriptedRunTest, ReportListsTheIslandEventsOfAScriptedWalk)
{
    const auto dir =
        std::filesystem::temp_directory_path() / ("fishing-scripted-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    GameOptions options = GameOptions::Parse(
        {"--headless", "--frames", "420", "--seed", "3", "--script",
         std::string(std::getenv("FISHING_SOURCE_DIR")) + "/tests/session/scripts/walk-onto-island.json",
         "--report", (dir / "report.json").string()});
    options.dataDir = dir;
    ASSERT_EQ(FishingApp(options).Run(), 0);
    std::ifstream file(dir / "report.json");
    const auto report = nlohmann::json::parse(file);
    ASSERT_EQ(report["events"].size(), 2u);
    EXPECT_EQ(report["events"][0]["name"], "island_come");
    EXPECT_EQ(report["events"][0]["parameters"]["location"], "Sunny Bay");
    EXPECT_EQ(report["events"][1]["name"], "island_left");
    EXPECT_TRUE(report["currentIsland"].is_null());
    std::filesystem::remove_all(dir);
}
} // namespace
