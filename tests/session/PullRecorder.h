#pragma once

#include "app/game/FishingApp.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "game/ui/UIManager.h"
#include "game/ui/fishing/FishingUI.h"
#include "game/ui/fishing/PullingFish.h"
#include "tests/support/PullPlayers.h"
#include "tests/support/StoredRecord.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>

// Scripts of whole sessions that catch fish: a timed script cannot follow a fish in the pull, so
// the pulls of such a script are recorded from a skilled player (PullPlayers::ReadingAhead) in a
// run of the game with the same seed, as mouse entries. Recording takes the script without its
// primary-button entries, plays it with the player taking over each pull, and gives it back with the
// player's presses, which replay the same pulls as long as the game draws the same numbers.
namespace PullRecorder {
// The primary button's presses: the pulls. Other buttons (the right one turns the camera) stay.
inline bool IsPullEntry(const nlohmann::json& entry)
{
    return (entry["type"] == "mouseDown" || entry["type"] == "mouseUp") && entry.value("button", 0) == 0;
}

// The run starts from `record`, as the replay does.
inline nlohmann::json Record(const std::filesystem::path& script, int seed, int frames,
                             const std::filesystem::path& dataDir, const SaveData& record)
{
    StoredRecord::StoreIn(dataDir, record);
    std::ifstream in(script);
    nlohmann::json entries = nlohmann::json::parse(in);
    entries.erase(std::remove_if(entries.begin(), entries.end(), IsPullEntry), entries.end());
    const std::filesystem::path base = dataDir / "base.json";
    std::ofstream(base) << entries.dump();

    GameOptions options = GameOptions::Parse({"--headless", "--frames", std::to_string(frames), "--seed",
                                              std::to_string(seed), "--script", base.string()});
    options.dataDir = dataDir;
    FishingApp app(options);
    PullPlayers::ReadingAhead player(1.0f / 60.0f);
    bool held = false;
    app.SetBeforeEachFrame([&] {
        const UIManager* ui = UIManager::Instance();
        const PullingFish* pull = ui != nullptr && ui->FishingUI ? ui->FishingUI->PullingFish.get() : nullptr;
        const bool hold = pull != nullptr && pull->isActiveAndEnabled() && player(*pull);
        if (hold == held)
            return;
        held = hold;
        InputSystem::Get().QueueMouseButton(0, hold);
        // Half a frame into the coming frame, so that a replay applies it in that very frame.
        const double at = Time::state().unscaledTime + 0.5 / 60.0;
        entries.push_back({{"time", std::round(at * 10000.0) / 10000.0},
                           {"type", hold ? "mouseDown" : "mouseUp"},
                           {"button", 0}});
    });
    app.Run();
    std::stable_sort(entries.begin(), entries.end(),
                     [](const nlohmann::json& a, const nlohmann::json& b) { return a["time"] < b["time"]; });
    return entries;
}
} // namespace PullRecorder
