#pragma once

#include "engine/core/PerRun.h"

#include <optional>
#include <string>

class BoatValues
{
public:
    static void BuyBoat(const std::string& id);
    static bool IsBought(const std::string& id);

    // The boat that the boat shop has put into the world, if any.
    static inline PerRun<std::optional<std::string>> SpawnedBoat;
};
