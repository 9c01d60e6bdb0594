/*
 * Records bought boats as ids in the save data; the ownership check in `BuyBoat` keeps a repeated
 * purchase from adding a duplicate.
 */
#include "game/main/BoatValues.h"

#include "game/main/SaveManager.h"

#include <algorithm>

void BoatValues::BuyBoat(const std::string& id)
{
    if (IsBought(id))
        return;
    SaveManager::Data().boats.push_back(id);
    SaveManager::SaveSoon();
}

bool BoatValues::IsBought(const std::string& id)
{
    const auto& boats = SaveManager::Data().boats;
    return std::find(boats.begin(), boats.end(), id) != boats.end();
}
