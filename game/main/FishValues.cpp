/*
 * Maintains two lists in the save data: the fish carried now, sorted by weight, and the heaviest
 * catch of each kind. Changes to the carried list schedule a save and then raise
 * `OnFishCountChanged`, while removal leaves the records alone.
 */
#include "game/main/FishValues.h"

#include "engine/math/Mathf.h"
#include "game/main/SaveManager.h"

#include <algorithm>

namespace {
std::vector<SaveData::FishData>::iterator FindCarried(std::vector<SaveData::FishData>& fishes,
                                                      const std::string& id, float weight)
{
    return std::find_if(fishes.begin(), fishes.end(), [&](const SaveData::FishData& fish) {
        // Weights are floats, so they are compared approximately. Of several equal fish, the first
        // is found.
        return fish.Id == id && Mathf::Approximately(fish.Weight, weight);
    });
}
} // namespace

void FishValues::Add(const std::string& id, float weight)
{
    SaveData& data = SaveManager::Data();
    std::vector<SaveData::FishData> fishes = data.fishes;
    fishes.emplace_back(id, weight);
    // Lightest first: adding 2.0 to 1.0 and 3.0 gives 1.0, 2.0, 3.0. The stable sort puts a new
    // fish after those of equal weight.
    std::stable_sort(
        fishes.begin(), fishes.end(),
        [](const SaveData::FishData& a, const SaveData::FishData& b) { return a.Weight < b.Weight; });
    data.fishes = std::move(fishes);

    // One record per id: with 2.5 stored, a catch of 3.0 replaces it and one of 2.0 changes
    // nothing.
    const auto best = std::find_if(data.catchedFishes.begin(), data.catchedFishes.end(),
                                   [&](const SaveData::FishData& fish) { return fish.Id == id; });
    if (best == data.catchedFishes.end())
        data.catchedFishes.emplace_back(id, weight);
    else if (best->Weight < weight)
        best->Weight = weight;
    SaveManager::SaveSoon();
    OnFishCountChanged.Invoke();
}

void FishValues::Remove(const std::string& id, float weight)
{
    auto& fishes = SaveManager::Data().fishes;
    const auto found = FindCarried(fishes, id, weight);
    // An unknown fish causes neither a save nor an event.
    if (found == fishes.end())
        return;
    fishes.erase(found);
    SaveManager::SaveSoon();
    OnFishCountChanged.Invoke();
}

void FishValues::RemoveAll()
{
    SaveManager::Data().fishes.clear();
    SaveManager::SaveSoon();
    OnFishCountChanged.Invoke();
}

bool FishValues::IsCarried(const std::string& id, float weight)
{
    auto& fishes = SaveManager::Data().fishes;
    return FindCarried(fishes, id, weight) != fishes.end();
}
