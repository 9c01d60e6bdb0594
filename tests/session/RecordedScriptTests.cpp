#include "app/game/FishingApp.h"
#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"
#include "engine/storage/JsonUtility.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/configs/ConfigAssets.h"
#include "game/main/SaveManager.h"
#include "tests/session/PullRecorder.h"
#include "tests/support/StoredRecord.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {
// The session scripts whose pulls were recorded, each with the seed and length of its run. Set
// FISHING_RECORD_SCRIPTS=1 to record them again (scripts/record-session-scripts) after a change
// to what the game draws has made them miss their fish.
struct Recorded
{
    const char* name;
    int seed;
    int frames;
};

constexpr Recorded kCatch{"catch-a-fish.json", 2, 40 * 60};
// The catch above, then: the rod put away, a rod bought at the first stand, the fish sold at the
// trader, a boat bought and launched at the seller, boarded from the jetty and driven to Pine Isle,
// and got out of there.
constexpr Recorded kMainRoad{"main-road.json", 2, 90 * 60};
// A new player's tutorial on the same road: the rod taken and the float thrown at the highlight, six
// attempts for three fish (those after the third meet the highlight and do nothing), the rod put
// away at the highlight, the fish sold at the trader, the first boat bought and launched at the
// highlight over its button.
constexpr Recorded kTutorial{"tutorial.json", 2, 160 * 60};
// The tutorial's run stopped after the three fish and the rod put away.
constexpr int kTutorialHalfway = 122 * 60;

std::filesystem::path ScriptPath(const Recorded& script)
{
    return std::filesystem::path(std::getenv("FISHING_SOURCE_DIR")) / "tests/session/scripts" / script.name;
}

// Plays the script from `record`, stored in `dir` first, for the script's frames or fewer (which
// are never recorded).
nlohmann::json Play(const Recorded& script, const std::filesystem::path& dir, const SaveData& record,
                    int frames = 0)
{
    frames = frames > 0 ? frames : script.frames;
    StoredRecord::StoreIn(dir, record);
    if (std::getenv("FISHING_RECORD_SCRIPTS") != nullptr && frames == script.frames) {
        TempFolder scratch;
        const nlohmann::json recorded =
            PullRecorder::Record(ScriptPath(script), script.seed, script.frames, scratch.path(), record);
        std::ofstream(ScriptPath(script)) << recorded.dump(1) << '\n';
    }
    GameOptions options = GameOptions::Parse(
        {"--headless", "--frames", std::to_string(frames), "--seed", std::to_string(script.seed), "--script",
         ScriptPath(script).string(), "--report", (dir / "report.json").string()});
    options.dataDir = dir;
    EXPECT_EQ(FishingApp(options).Run(), 0);
    std::ifstream file(dir / "report.json");
    return nlohmann::json::parse(file);
}

// A later launch on the same data folder, a moment long, with no input: its report.
nlohmann::json NextLaunch(const std::filesystem::path& dir)
{
    TempFolder unused;
    GameOptions options =
        GameOptions::Parse({"--headless", "--frames", "30", "--report", (unused / "next.json").string()});
    options.dataDir = dir;
    EXPECT_EQ(FishingApp(options).Run(), 0);
    std::ifstream file(unused / "next.json");
    return nlohmann::json::parse(file);
}

bool Sent(const nlohmann::json& report, const std::string& name)
{
    for (const auto& event : report["events"])
        if (event["name"] == name)
            return true;
    return false;
}

// The parameters of each event of that name, in the order sent.
std::vector<nlohmann::json> SentWith(const nlohmann::json& report, const std::string& name)
{
    std::vector<nlohmann::json> sent;
    for (const auto& event : report["events"])
        if (event["name"] == name)
            sent.push_back(event["parameters"]);
    return sent;
}

TEST(RecordedScriptTest, HumanoidSwimsAshoreAndCatchesAFishAsTheReportAndRecordSay)
{
    TempFolder dir;
    const nlohmann::json report = Play(kCatch, dir.path(), StoredRecord::TutorialCompleted());
    ASSERT_EQ(report["fishes"].size(), 1u) << "if the game's draws changed, record the pulls again: "
                                              "scripts/record-session-scripts";
    EXPECT_TRUE(Sent(report, "island_come"));
    EXPECT_TRUE(Sent(report, "fishing_success"));
    EXPECT_EQ(report["currentIsland"], "Sunny Bay");
    EXPECT_TRUE(report["player"]["grounded"]);
    EXPECT_FALSE(report["player"]["swimming"]);

    // The report's weights are the record's: 4.8, not the double 4.800000190734863 of the float.
    Engine engine;
    ASSERT_TRUE(PlayerPrefs::OpenFile(dir / "prefs.sqlite"));
    const auto record = nlohmann::json::parse(PlayerPrefs::GetString("saveData"));
    PlayerPrefs::UseMemory();
    ASSERT_EQ(record["fishes"].size(), 1u);
    EXPECT_EQ(report["fishes"][0]["weight"].dump(), record["fishes"][0]["Weight"].dump());
    EXPECT_EQ(report["catchedFishes"][0]["weight"].dump(), record["catchedFishes"][0]["Weight"].dump());
    EXPECT_LT(report["fishes"][0]["weight"].dump().size(), 6u) << report["fishes"][0]["weight"].dump();
}

TEST(RecordedScriptTest, MainRoadSellsBuysDrivesToPineIsleAndTheNextRunKeepsWhatItEarned)
{
    TempFolder dir;
    SaveData savings;
    savings.money = 1000;
    const nlohmann::json report = Play(kMainRoad, dir.path(), StoredRecord::TutorialCompleted(savings));

    ASSERT_TRUE(Sent(report, "fishing_success")) << "if the game's draws changed, record the pulls again: "
                                                    "scripts/record-session-scripts";
    const ConfigAssets tables = ConfigAssets::Load(ConfigAssets::DataDir());
    ASSERT_EQ(report["catchedFishes"].size(), 1u);
    const std::string fish = report["catchedFishes"][0]["id"];
    const float weight = report["catchedFishes"][0]["weight"];
    const int price = Mathf::RoundToInt(tables.FishConfig->GetFishData(fish)->PricePerKilo * weight);
    const std::vector<nlohmann::json> sales = SentWith(report, "fish_sell");
    ASSERT_EQ(sales.size(), 1u);
    EXPECT_EQ(sales[0]["rich_money"], std::to_string(price));
    EXPECT_TRUE(report["fishes"].empty());
    EXPECT_EQ(SentWith(report, "rod_buy").size(), 1u);
    const std::vector<nlohmann::json> boatsBought = SentWith(report, "boat_buy");
    ASSERT_EQ(boatsBought.size(), 1u);
    EXPECT_EQ(boatsBought[0]["boat"], "boat_1");
    EXPECT_EQ(report["money"], 1000 - tables.RodConfig->GetRodData("rod_2")->Price + price -
                                   tables.BoatConfig->GetBoatData("boat_1")->Price);
    EXPECT_EQ(report["rods"], nlohmann::json({"rod_1", "rod_2"}));
    EXPECT_EQ(report["currentRod"], "rod_1");
    EXPECT_EQ(report["boats"], nlohmann::json({"boat_1"}));

    // Launched and driven: off Sunny Bay and into Pine Isle's waters with the boat, then out of it.
    const std::vector<nlohmann::json> left = SentWith(report, "island_left");
    ASSERT_FALSE(left.empty());
    EXPECT_EQ(left.back()["location"], "Sunny Bay");
    EXPECT_EQ(left.back()["boat"], "boat_1");
    const std::vector<nlohmann::json> came = SentWith(report, "island_come");
    EXPECT_EQ(came.back(),
              nlohmann::json({{"location", "Pine Isle"}, {"boat", "boat_1"}, {"days since reg", "0"}}));
    EXPECT_EQ(report["currentIsland"], "Pine Isle");
    EXPECT_FALSE(report["driving"]);
    EXPECT_TRUE(report["player"]["swimming"]) << "got out beside the boat, into the water";

    const nlohmann::json next = NextLaunch(dir.path());
    EXPECT_EQ(next["money"], report["money"]);
    EXPECT_EQ(next["rods"], report["rods"]);
    EXPECT_EQ(next["boats"], report["boats"]);
    EXPECT_EQ(next["currentRod"], report["currentRod"]);
    EXPECT_FALSE(next["driving"]) << "a boat is in the world only once it is launched";
}

TEST(RecordedScriptTest, NewPlayersTutorialLeadsFromTheRodToTheLaunchedBoatAndEnds)
{
    TempFolder dir;
    SaveData newPlayer;
    // Enough for the rowboat with what three fish fetch.
    newPlayer.money = 500;
    const nlohmann::json report = Play(kTutorial, dir.path(), newPlayer);

    ASSERT_GE(SentWith(report, "fishing_success").size(), 3u)
        << "if the game's draws changed, record the pulls again: scripts/record-session-scripts";
    EXPECT_EQ(report["tutorialState"], "Complete");
    EXPECT_EQ(SentWith(report, "fish_sell").size(), 1u);
    EXPECT_TRUE(report["fishes"].empty());
    EXPECT_EQ(SentWith(report, "boat_buy").size(), 1u);
    EXPECT_EQ(report["boats"], nlohmann::json({"boat_1"}));
    EXPECT_TRUE(SentWith(report, "rod_buy").empty()) << "the road passes the rod stand by";

    const nlohmann::json next = NextLaunch(dir.path());
    EXPECT_EQ(next["tutorialState"], "Complete") << "a completed tutorial stays done";
}

TEST(RecordedScriptTest, TutorialStoppedMidwayResumesAtItsLastSavedStepOnTheNextLaunch)
{
    TempFolder dir;
    SaveData newPlayer;
    newPlayer.money = 500;
    const nlohmann::json report = Play(kTutorial, dir.path(), newPlayer, kTutorialHalfway);
    ASSERT_GE(report["fishes"].size(), 3u);
    EXPECT_EQ(report["tutorialState"], "SellFishes") << "the rod was put away";

    // Three fish caught saved the step of selling them, so the next launch leads there.
    const nlohmann::json next = NextLaunch(dir.path());
    EXPECT_EQ(next["tutorialState"], "SellFishes");
    EXPECT_EQ(next["fishes"], report["fishes"]);
}
} // namespace
