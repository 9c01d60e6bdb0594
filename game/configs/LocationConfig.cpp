/*
 * Finds a place's entry and draws a rarity by its weights. GetRare copies the weights in the order
 * of ChanceData, so the index that MathfUtils returns also points at the matching rarity.
 */
#include "game/configs/LocationConfig.h"

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "game/configs/MathfUtils.h"

#include <algorithm>

const LocationConfig::Data* LocationConfig::GetData(int id) const
{
    const auto found = std::find_if(LocationData.begin(), LocationData.end(),
                                    [&](const Data& data) { return data.Id == id; });
    if (found != LocationData.end())
        return &*found;
    // FishingController passes -1 when there is no LocationManager, which also ends up here unless
    // an entry has that id.
    Debug::LogError("No have data!!! Just return zero index");
    return LocationData.empty() ? nullptr : &LocationData.front();
}

std::optional<std::string> LocationConfig::GetRare(int locationId) const
{
    const Data* data = GetData(locationId);
    if (!data || data->ChanceData.empty()) {
        Debug::LogError(Format("No rare data available for location ID {0}!", locationId));
        return std::nullopt;
    }
    std::vector<int> weights;
    weights.reserve(data->ChanceData.size());
    for (const ChanceData& chance : data->ChanceData)
        weights.push_back(chance.Weight);
    const int index = MathfUtils::GetRandomIndexByWeight(weights);
    // Differs from the case above: the entry has chances, but their weights allow no draw.
    if (index == -1) {
        Debug::LogWarning(Format("No valid rare found for location ID {0}.", locationId));
        return std::nullopt;
    }
    return data->ChanceData[index].Rare;
}
