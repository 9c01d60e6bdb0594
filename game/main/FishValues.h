#pragma once

#include "engine/core/Event.h"
#include "engine/core/PerRun.h"
#include "game/main/SaveData.h"

#include <optional>
#include <string>

// The carried fish (sorted by weight, lightest first), the best catch per species and the fish in
// the player's hands.
class FishValues
{
public:
    static void Add(const std::string& id, float weight);
    static void Remove(const std::string& id, float weight);
    static void RemoveAll();
    // Whether a carried fish has this id and about this weight, as Remove finds it.
    static bool IsCarried(const std::string& id, float weight);

    static inline PerRun<std::optional<SaveData::FishData>> CurrentFish;
    static inline PerRun<Event<>> OnFishCountChanged;
};
