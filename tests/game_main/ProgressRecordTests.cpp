/*
 * Checks how the player's progress is kept in memory, written to PlayerPrefs under the key
 * saveData, and read back. The value classes for money, fish, rods and boats change the one
 * SaveData that SaveManager::Data() returns, and their events are counted by the fixture. Writing
 * happens on pause, on shutdown and shortly after a change. A stored record that cannot be read in
 * full is copied to a backup key named in an error line, so several tests take that key out of the
 * log.
 */
#include "engine/core/SceneManager.h"
#include "engine/storage/JsonUtility.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/main/BoatValues.h"
#include "game/main/FishValues.h"
#include "game/main/GameValues.h"
#include "game/main/RodValues.h"
#include "game/main/SaveManager.h"
#include "tests/support/GameFixture.h"
#include "tests/support/TempFolder.h"

#include <sqlite3.h>

#include <climits>

namespace {
// Compared as exact text, so the order of the members and each default count. A new player already
// owns rod_1 and has it equipped.
constexpr const char* kFreshRecord =
    R"({"money":0,"stars":0,"level":0,"currentRod":"rod_1","rods":["rod_1"],)"
    R"("fishes":[],"catchedFishes":[],"boats":[],"TutorialState":0,)"
    R"("isTutorialCompleted":false})";

class ProgressRecordTest : public GameFixture
{
public:
    // Counts how often the event a test subscribed Count to was raised.
    int raised = 0;
    void Count() { ++raised; }
};

TEST_F(ProgressRecordTest, FirstLaunchSavesTheFreshRecordOnPause)
{
    SaveManager::Initialize();
    EXPECT_FALSE(PlayerPrefs::HasKey("saveData"));
    // Resuming must write nothing; only the change to paused stores the record.
    engine->SetPaused(false);
    EXPECT_FALSE(PlayerPrefs::HasKey("saveData"));
    engine->SetPaused(true);
    EXPECT_EQ(PlayerPrefs::GetString("saveData"), kFreshRecord);
}

TEST_F(ProgressRecordTest, SaveManagerObjectSurvivesSceneLoadsAndSavesOnQuitAndDestroy)
{
    engine->RegisterScene(0, "Boot", [] {});
    engine->RegisterScene(1, "World", [] {});
    // Initialize runs as a startup hook here, before the later scene load, so the test can show
    // that loading World neither destroys the Save Manager object nor adds a second one.
    engine->AddStartupHook("SaveManager.Initialize", &SaveManager::Initialize);
    engine->Boot();
    Step();
    SceneManager::LoadScene(1);
    Step();
    ASSERT_EQ(engine->FindObjectsOfType<SaveManager>(true).size(), 1u);
    EXPECT_EQ(engine->FindObjectsOfType<SaveManager>(true).front()->name(), "Save Manager");
    GameValues::AddMoney(7);
    // No frame runs between AddMoney and Shutdown, so the stored 7 shows that shutting down writes
    // changes still waiting.
    engine->Shutdown();
    EXPECT_NE(PlayerPrefs::GetString("saveData").find(R"("money":7)"), std::string::npos);
}

// A crash loses at most the last second: each earned change is written soon, a burst of them once.
TEST_F(ProgressRecordTest, EarnedChangesAreWrittenWithinASecondInTheStoredForm)
{
    SaveManager::Initialize();
    Step();
    EXPECT_FALSE(PlayerPrefs::HasKey("saveData"));

    GameValues::AddMoney(5);
    Step();
    EXPECT_NE(PlayerPrefs::GetString("saveData").find(R"("money":5,)"), std::string::npos);

    GameValues::AddMoney(1);
    FishValues::Add("a", 1.5f);
    RodValues::BuyRod("rod_2");
    // The first change was written on the next frame, which starts a one second pause between
    // writes. With 60 frames to the second, 58 frames later the store still holds 5; two more
    // complete the second, and the three waiting changes go out in a single write.
    Step(58);
    EXPECT_NE(PlayerPrefs::GetString("saveData").find(R"("money":5,)"), std::string::npos);
    Step(2);
    EXPECT_EQ(PlayerPrefs::GetString("saveData"), JsonUtility::ToJson(SaveManager::Data()));
    EXPECT_NE(PlayerPrefs::GetString("saveData").find(R"("money":6,)"), std::string::npos);

    // Nothing changed: nothing is written.
    PlayerPrefs::SetString("saveData", "untouched");
    // Two seconds of frames pass. Any write would replace the marker text, so finding it unchanged
    // proves that an unchanged record is left alone.
    Step(120);
    EXPECT_EQ(PlayerPrefs::GetString("saveData"), "untouched");
    BoatValues::BuyBoat("boat_1");
    // The last write is long past, so this change need not wait and is stored after one frame.
    Step();
    EXPECT_NE(PlayerPrefs::GetString("saveData").find(R"("boats":["boat_1"])"), std::string::npos);
}

TEST_F(ProgressRecordTest, StoredRecordIsReadBackByName)
{
    // The members stand in another order than in a fresh record, one is unknown and several are
    // missing. Matching goes by name: extra is ignored, and currentRod, which is absent, keeps its
    // default rod_1.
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
    // The key starts behind the opening quote and runs up to the next one. Its ending is not
    // fixed, so the test takes it from the message instead of spelling it out.
    const auto open = error.text.find("\"saveData.unreadable.");
    ASSERT_NE(open, std::string::npos);
    const auto close = error.text.find('"', open + 1);
    EXPECT_EQ(PlayerPrefs::GetString(error.text.substr(open + 1, close - open - 1)), "{not json");
    EXPECT_EQ(engine->FindObjectsOfType<SaveManager>(true).size(), 1u);
}

// The key named in the last error line, between its double quotes.
std::string BackupKeyIn(const LogCapture& log)
{
    // An empty result means that nothing was logged or that the last line names no backup key.
    if (log.entries().empty())
        return "";
    const std::string& text = log.entries().back().text;
    const auto open = text.find("\"saveData.unreadable.");
    if (open == std::string::npos)
        return "";
    return text.substr(open + 1, text.find('"', open + 1) - open - 1);
}

TEST_F(ProgressRecordTest, RecordNestedTooDeepIsKeptAsideAndAFreshOneStarts)
{
    // The brackets balance, so only the depth of the nesting is at fault. The money of 5 comes
    // before the nested part, yet the loaded value is 0: the record is refused as a whole, not
    // filled up to the bad member.
    const std::string deep =
        R"({"money":5,"fishes":)" + std::string(100000, '[') + std::string(100000, ']') + R"(,"stars":1})";
    PlayerPrefs::SetString("saveData", deep);
    SaveManager::Initialize();
    EXPECT_EQ(SaveManager::Data().money, 0);
    EXPECT_NE(log.entries().back().text.find("nests deeper than 64 levels"), std::string::npos);
    EXPECT_EQ(PlayerPrefs::GetString(BackupKeyIn(log)), deep);
}

// Written by another program or a damaged store: not text at all.
TEST_F(ProgressRecordTest, RecordStoredAsAnotherTypeIsKeptAsideAsItIs)
{
    TempFolder folder;
    // A real database file is needed because the second half changes the stored type through
    // SQLite directly.
    ASSERT_TRUE(PlayerPrefs::OpenFile(folder / "prefs.sqlite"));
    PlayerPrefs::SetInt("saveData", 42);
    SaveManager::Initialize();
    EXPECT_EQ(SaveManager::Data().money, 0);
    EXPECT_NE(log.entries().back().text.find("(it is not text)"), std::string::npos)
        << log.entries().back().text;
    EXPECT_EQ(PlayerPrefs::GetInt(BackupKeyIn(log)), 42);

    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open((folder / "prefs.sqlite").c_str(), &database), SQLITE_OK);
    // The X'...' literal makes the value a blob, a type the test does not write through
    // PlayerPrefs.
    ASSERT_EQ(sqlite3_exec(database,
                           "UPDATE prefs SET value = X'7B226D6F6E6579223A357D' WHERE key = 'saveData'",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(database);
    // Without this, the key found below could be the one from the first half.
    log.Clear();
    SaveManager::Initialize();
    const std::string backupKey = BackupKeyIn(log);
    ASSERT_FALSE(backupKey.empty());
    // FindString returns nothing for a value that is not text, so the content of the backup has to
    // be checked with SQL below.
    EXPECT_FALSE(PlayerPrefs::FindString(backupKey).has_value());
    // Writing the fresh record must not touch the backup.
    SaveManager::SaveGameData();
    PlayerPrefs::UseMemory();

    ASSERT_EQ(sqlite3_open((folder / "prefs.sqlite").c_str(), &database), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(database, "SELECT typeof(value), hex(value) FROM prefs WHERE key = ?1", -1,
                                 &statement, nullptr),
              SQLITE_OK);
    // SQLITE_TRANSIENT makes SQLite keep its own copy of the key, and -1 lets it measure the
    // length up to the terminating zero.
    sqlite3_bind_text(statement, 1, backupKey.c_str(), -1, SQLITE_TRANSIENT);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    // The column pointers stay valid only until the statement is stepped, reset or finalized, so
    // they are compared before sqlite3_finalize.
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "blob");
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 1)), "7B226D6F6E6579223A357D");
    sqlite3_finalize(statement);
    sqlite3_close(database);
}

TEST_F(ProgressRecordTest, MembersThatDoNotFitAreResetNamedAndTheStoredTextKept)
{
    // Four members do not fit: 3000000000 exceeds the largest 32-bit int, 2147483647; stars is
    // text; the first rod is a number; and isTutorialCompleted is text instead of a boolean.
    const std::string stored = R"({"money":3000000000,"stars":"7","currentRod":"rod_2","rods":[1,"rod_2"],)"
                               R"("fishes":[{"Id":"a","Weight":1.5}],"isTutorialCompleted":"yes"})";
    PlayerPrefs::SetString("saveData", stored);
    SaveManager::Initialize();
    const SaveData& data = SaveManager::Data();
    EXPECT_EQ(data.money, 0);
    EXPECT_EQ(data.stars, 0);
    // A bad member does not spoil its neighbours: the rod and the fish are still taken over.
    EXPECT_EQ(data.currentRod, "rod_2");
    ASSERT_EQ(data.fishes.size(), 1u);
    EXPECT_EQ(data.fishes[0].Id, "a");
    ASSERT_EQ(log.entries().back().type, LogType::Error);
    EXPECT_NE(log.entries().back().text.find("(money, stars, rods[0], isTutorialCompleted)"),
              std::string::npos)
        << log.entries().back().text;
    EXPECT_EQ(PlayerPrefs::GetString(BackupKeyIn(log)), stored);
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
    // Sorted by rising weight, not by Id, so b at 1.0 leads and the heavier a at 2.5 ends the
    // list. At the equal weight of 2.0, a stands before c, which was added later.
    EXPECT_EQ(carried, (std::vector<std::pair<std::string, float>>{
                           {"b", 1.0f}, {"a", 1.5f}, {"a", 2.0f}, {"c", 2.0f}, {"a", 2.5f}}));
    // One entry per species, and a and b stand in the order of their first catch. For a, 2.0 is
    // kept when 1.5 comes in and replaced by 2.5.
    ASSERT_EQ(data.catchedFishes.size(), 3u);
    EXPECT_EQ(data.catchedFishes[0].Id, "a");
    EXPECT_FLOAT_EQ(data.catchedFishes[0].Weight, 2.5f);
    EXPECT_EQ(data.catchedFishes[1].Id, "b");
    // Each Add raises the event, also the 1.5 that sets no new best.
    EXPECT_EQ(raised, 5);
}

TEST_F(ProgressRecordTest, RemoveTakesOneApproximatelyEqualFish)
{
    FishValues::Add("a", 1.2f);
    FishValues::Add("a", 1.2f);
    FishValues::OnFishCountChanged.Add(this, &ProgressRecordTest::Count);
    // A difference of 0.01 is too large to match, so nothing is removed and no event is raised.
    FishValues::Remove("a", 1.21f);
    EXPECT_EQ(raised, 0);
    FishValues::Remove("a", 1.2000001f);
    EXPECT_EQ(raised, 1);
    // Of two equal fish just one goes. The best catch of the species stays, since it does not
    // depend on what is still carried.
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
    // There is no lower limit: 20 - 50 gives -30.
    GameValues::SubstractMoney(50);
    EXPECT_EQ(SaveManager::Data().money, -30);
    EXPECT_EQ(raised, 2);
    SaveManager::Data().money = INT_MAX;
    // Signed overflow is undefined in C++, so the sum has to be formed in a way that wraps, taking
    // INT_MAX + 1 to INT_MIN.
    GameValues::AddMoney(1);
    EXPECT_EQ(SaveManager::Data().money, INT_MIN);
}

TEST_F(ProgressRecordTest, RodsAndBoatsAreOwnedOnce)
{
    RodValues::OnRodBought.Add(this, &ProgressRecordTest::Count);
    // The fresh record already holds rod_1, so this purchase adds nothing and raises nothing.
    RodValues::BuyRod("rod_1");
    EXPECT_EQ(raised, 0);
    RodValues::BuyRod("rod_2");
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(SaveManager::Data().rods, (std::vector<std::string>{"rod_1", "rod_2"}));
    // Equipping does not check ownership or whether the rod exists; the name is stored as given.
    RodValues::EquipRod("no_such_rod");
    EXPECT_EQ(SaveManager::Data().currentRod, "no_such_rod");
    BoatValues::BuyBoat("boat_1");
    BoatValues::BuyBoat("boat_1");
    EXPECT_EQ(SaveManager::Data().boats, std::vector<std::string>{"boat_1"});
    EXPECT_TRUE(BoatValues::IsBought("boat_1"));
    // Names are compared with regard to case, so Rod_2 is not the owned rod_2.
    EXPECT_FALSE(RodValues::IsBought("Rod_2"));
}
} // namespace
