#include "app/game/RunReport.h"

#include "engine/analytics/MemoryAnalyticsSink.h"
#include "engine/storage/JsonUtility.h"
#include "game/boat/Boat.h"
#include "game/islands/Location.h"
#include "game/islands/LocationManager.h"
#include "game/main/SaveManager.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iostream>

namespace {
using Json = nlohmann::ordered_json;

Json FishList(const std::vector<SaveData::FishData>& fishes)
{
    Json list = Json::array();
    for (const auto& fish : fishes)
        list.push_back({{"id", fish.Id}, {"weight", JsonUtility::ToJsonValue(fish.Weight)}});
    return list;
}

Json CurrentIsland()
{
    const LocationManager* manager = LocationManager::Instance();
    const Location* location = manager != nullptr ? manager->CurrentLocation() : nullptr;
    return location != nullptr ? Json(location->Title) : Json(nullptr);
}

bool IsDriving()
{
    const Boat* boat = Boat::Instance();
    return boat != nullptr && boat->IsUnderControl();
}
} // namespace

bool RunReport::Write(const std::filesystem::path& path, const MemoryAnalyticsSink& events)
{
    const SaveData& data = SaveManager::Data();
    Json report;
    report["money"] = data.money;
    report["fishes"] = FishList(data.fishes);
    report["catchedFishes"] = FishList(data.catchedFishes);
    report["currentIsland"] = CurrentIsland();
    report["currentRod"] = data.currentRod;
    report["rods"] = data.rods;
    report["boats"] = data.boats;
    report["driving"] = IsDriving();
    Json sent = Json::array();
    for (const auto& event : events.events())
        sent.push_back({{"name", event.name}, {"parameters", Json::parse(event.parameters, nullptr, false)}});
    report["events"] = std::move(sent);

    std::ofstream file(path);
    file << report.dump(2) << '\n';
    if (!file) {
        std::cerr << "fishing: cannot write the report " << path << "\n";
        return false;
    }
    return true;
}
