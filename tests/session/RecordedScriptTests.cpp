#include "app/game/FishingApp.h"
#include "engine/core/Engine.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/session/PullRecorder.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <string>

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

std::filesystem::path ScriptPath(const Recorded& script)
{
    return std::filesystem::path(std::getenv("FISHING_SOURCE_DIR")) / "tests/session/scripts" / script.name;
}

nlohmann::json Play(const Recorded& script, const std::filesystem::path& dir)
{
    if (std::getenv("FISHING_RECORD_SCRIPTS") != nullptr) {
        TempFolder scratch;
        const nlohmann::json recorded =
            PullRecorder::Record(ScriptPath(script), script.seed, script.frames, scratch.path());
        std::ofstream(ScriptPath(script)) << recorded.dump(1) << '\n';
    }
    GameOptions options = GameOptions::Parse(
        {"--headless", "--frames", std::to_string(script.frames), "--seed", std::to_string(script.seed),
         "--script", ScriptPath(script).string(), "--report", (dir / "report.json").string()});
    options.dataDir = dir;
    EXPECT_EQ(FishingApp(options).Run(), 0);
    std::ifstream file(dir / "report.json");
    return nlohmann::json::parse(file);
}

bool Sent(const nlohmann::json& report, const std::string& name)
{
    for (const auto& event : report["events"])
        if (event["name"] == name)
            return true;
    return false;
}

TEST(RecordedScriptTest, HumanoidSwimsAshoreAndCatchesAFishAsTheReportAndRecordSay)
{
    TempFolder dir;
    const nlohmann::json report = Play(kCatch, dir.path());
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
} // namespace
