#include "engine/core/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/main/BoatValues.h"
#include "game/main/FishValues.h"
#include "game/main/GameValues.h"
#include "game/main/RodValues.h"
#include "game/main/SaveManager.h"
#include "tests/support/GameFixture.h"

#include <climits>

namespace {
constexpr const char* kFreshRecord =
    R"({"money":0,"stars":0,"level":0,"currentRod":"rod_1","rods":["rod_1"],)"
    R"("fishes":[],"catchedFishes":[],"boats":[],"TutorialState":0,)"
    R"("isTutorialCompleted":false})";

class ProgressRecordTest : public GameFixture
{
public:
    int raised = 0;
    void Count() { ++raised; }
};

TEST_F(ProgressRecordTest, FirstLaunchSavesTheFreshRecordOnPause)
{
    SaveManager::Initialize();
    EXPECT_FALSE(PlayerPrefs::HasKey("saveData"));
    engine->SetPaused(false);
    EXPECT_FALSE(PlayerPrefs::HasKey("saveData"));
    engine->SetPaused(true);
    EXPECT_EQ(PlayerPrefs::GetString("saveData"), kFreshRecord);
}

TEST_F(ProgressRecordTest, SaveManagerObjectSurvivesSceneLoadsAndSavesOnQuitAndDestroy)
{
    engine->RegisterScene(0, "Boot", [] {});
    engine->RegisterScene(1, "World", [] {});
    engine->AddStartupHook("SaveManager.Initialize", &SaveManager::Initialize);
    engine->Boot();
    Step();
    SceneManager::LoadScene(1);
    Step();
    ASSERT_EQ(engine->FindObjectsOfType<SaveManager>(true).size(), 1u);
    EXPECT_EQ(engine->FindObjectsOfType<SaveManager>(true).front()->name(), "Save Manager");
    GameValues::AddMoney(7);
    engine->Shutdown();
    EXPECT_NE(PlayerPrefs::GetString("saveData").find(R"("money":7)"), std::string::npos);
}

TEST_F(ProgressRecordTest, StoredRecordIsReadBackByName)
{
    PlayerPrefs::SetString(
        "saveData",
        R"({"isTutorialCompleted":true,"money":12,"fishes":[{"Weight":1.5,"Id":"a"}],"extra":1})");
    SaveManager::Initialize();
    const SaveData& data = SaveManager::Data();
    EXPECT_EQ(data.money, 12);
    EXPECT_TRUE(data.isTutorialCompleted);
    ASSERT_EQ(data.fishes.size(), 1u);
    EXPECT_EQ(data.fishes[0].Id, "a");
    EXPECT_FLOAT_EQ(data.fishes[0].Weight, 1.5f);
    EXPECT_EQ(data.currentRod, "rod_1");
}

TEST_F(ProgressRecordTest, UnreadableRecordIsKeptUnderABackupKeyAndAFreshOneStarts)
{
    PlayerPrefs::SetString("saveData", "{not json");
    SaveManager::Initialize();
    EXPECT_EQ(SaveManager::Data().money, 0);
    ASSERT_FALSE(log.entries().empty());
    const LogEntry& error = log.entries().back();
    EXPECT_EQ(error.type, LogType::Error);
    const auto open = error.text.find("\"saveData.unreadable.");
    ASSERT_NE(open, std::string::npos);
    const auto close = error.text.find('"', open + 1);
    EXPECT_EQ(PlayerPrefs::GetString(error.text.substr(open + 1, close - open - 1)), "{not json");
    EXPECT_EQ(engine->FindObjectsOfType<SaveManager>(true).size(), 1u);
}

TEST_F(ProgressRecordTest, AddKeepsCarriedFishSortedAndBestCatchPerSpecies)
{
    FishValues::OnFishCountChanged.Add(this, &ProgressRecordTest::Count);
    FishValues::Add("a", 2.0f);
    FishValues::Add("b", 1.0f);
    FishValues::Add("c", 2.0f);
    FishValues::Add("a", 1.5f);
    FishValues::Add("a", 2.5f);
    const SaveData& data = SaveManager::Data();
    std::vector<std::pair<std::string, float>> carried;
    for (const auto& fish : data.fishes)
        carried.emplace_back(fish.Id, fish.Weight);
    EXPECT_EQ(carried, (std::vector<std::pair<std::string, float>>{
                           {"b", 1.0f}, {"a", 1.5f}, {"a", 2.0f}, {"c", 2.0f}, {"a", 2.5f}}));
    ASSERT_EQ(data.catchedFishes.size(), 3u);
    EXPECT_EQ(data.catchedFishes[0].Id, "a");
    EXPECT_FLOAT_EQ(data.catchedFishes[0].Weight, 2.5f);
    EXPECT_EQ(data.catchedFishes[1].Id, "b");
    EXPECT_EQ(raised, 5);
}

TEST_F(ProgressRecordTest, RemoveTakesOneApproximatelyEqualFish)
{
    FishValues::Add("a", 1.2f);
    FishValues::Add("a", 1.2f);
    FishValues::OnFishCountChanged.Add(this, &ProgressRecordTest::Count);
    FishValues::Remove("a", 1.21f);
    EXPECT_EQ(raised, 0);
    FishValues::Remove("a", 1.2000001f);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(SaveManager::Data().fishes.size(), 1u);
    EXPECT_EQ(SaveManager::Data().catchedFishes.size(), 1u);
}

TEST_F(ProgressRecordTest, RemoveAllRaisesEvenWhenEmpty)
{
    FishValues::OnFishCountChanged.Add(this, &ProgressRecordTest::Count);
    FishValues::RemoveAll();
    EXPECT_EQ(raised, 1);
}

TEST_F(ProgressRecordTest, MoneyCanGoNegativeAndWrapsInsteadOfOverflowing)
{
    GameValues::OnMoneyChanged.Add(this, &ProgressRecordTest::Count);
    GameValues::AddMoney(20);
    GameValues::SubstractMoney(50);
    EXPECT_EQ(SaveManager::Data().money, -30);
    EXPECT_EQ(raised, 2);
    SaveManager::Data().money = INT_MAX;
    GameValues::AddMoney(1);
    EXPECT_EQ(SaveManager::Data().money, INT_MIN);
}

TEST_F(ProgressRecordTest, RodsAndBoatsAreOwnedOnce)
{
    RodValues::OnRodBought.Add(this, &ProgressRecordTest::Count);
    RodValues::BuyRod("rod_1");
    EXPECT_EQ(raised, 0);
    RodValues::BuyRod("rod_2");
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(SaveManager::Data().rods, (std::vector<std::string>{"rod_1", "rod_2"}));
    RodValues::EquipRod("no_such_rod");
    EXPECT_EQ(SaveManager::Data().currentRod, "no_such_rod");
    BoatValues::BuyBoat("boat_1");
    BoatValues::BuyBoat("boat_1");
    EXPECT_EQ(SaveManager::Data().boats, std::vector<std::string>{"boat_1"});
    EXPECT_TRUE(BoatValues::IsBought("boat_1"));
    EXPECT_FALSE(RodValues::IsBought("Rod_2"));
}
} // namespace
