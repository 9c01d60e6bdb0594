/*
 * Looks fish up by id and draws a random catch. GetRandomFish settles the weight limit first,
 * since both the filter and the weight draw depend on it, then picks among the rows that pass.
 * Lookup and refill go through SheetTable.
 */
#include "game/configs/FishConfig.h"

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/math/Random.h"

#include <algorithm>
#include <limits>

namespace {
bool HasRarity(const FishConfig::FishData& fish, const std::optional<std::string>& rare)
{
    return rare ? fish.Rare == *rare : fish.Rare.empty();
}
} // namespace

FishConfig::FishConfig(std::string name) : SheetData(std::move(name)) {}

const FishConfig::FishData* FishConfig::GetFishData(std::string_view id) const
{
    return SheetTable::FindById(_fishDatas, id);
}

const FishConfig::FishData* FishConfig::GetRandomFish(const std::optional<std::string>& rare,
                                                      float rodMaxWeight, float& randomWeight) const
{
    // An empty table has no heaviest fish; the limit then stays as given and nothing qualifies.
    if (rodMaxWeight < 0 && !_fishDatas.empty())
        rodMaxWeight = HeaviestWeightMax();

    std::vector<const FishData*> candidates;
    for (const FishData& fish : _fishDatas)
        if (fish.WeightMin <= rodMaxWeight && HasRarity(fish, rare))
            candidates.push_back(&fish);
    if (candidates.empty()) {
        Debug::LogWarning(Format("No fish available for rarity '{0}' and rod max weight {1}!",
                                 rare.value_or(""), rodMaxWeight));
        randomWeight = 0.0f;
        return nullptr;
    }

    // The int form of Range leaves out its end, so count itself is not drawn.
    const auto count = static_cast<int>(std::min<size_t>(candidates.size(), std::numeric_limits<int>::max()));
    const FishData& fish = *candidates[Random::Range(0, count)];
    // A fish of 2 to 8 kg on a rod limited to 5 kg draws between 2 and 5. The filter above has
    // made sure that the limit is not below WeightMin.
    randomWeight =
        Random::Range(fish.WeightMin, fish.WeightMax < rodMaxWeight ? fish.WeightMax : rodMaxWeight);
    return &fish;
}

// Needs at least one row: on an empty table max_element returns the end, which must not be
// dereferenced.
float FishConfig::HeaviestWeightMax() const
{
    return std::max_element(_fishDatas.begin(), _fishDatas.end(),
                            [](const FishData& a, const FishData& b) { return a.WeightMax < b.WeightMax; })
        ->WeightMax;
}

void FishConfig::UpdateSheetData()
{
    SheetTable::Refill(_fishDatas, {*String, *Int, *Float});
}
