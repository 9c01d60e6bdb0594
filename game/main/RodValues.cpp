/*
 * Keeps the owned rods and the equipped rod in the shared record, and raises its events after the
 * record has changed.
 */
#include "game/main/RodValues.h"

#include "game/main/SaveManager.h"

#include <algorithm>

void RodValues::BuyRod(const std::string& id)
{
    // Buying an owned id again adds no duplicate and raises no event.
    if (IsBought(id))
        return;
    SaveManager::Data().rods.push_back(id);
    SaveManager::SaveSoon();
    OnRodBought.Invoke();
}

void RodValues::EquipRod(const std::string& id)
{
    SaveManager::Data().currentRod = id;
    SaveManager::SaveSoon();
    OnRodEquip.Invoke();
}

bool RodValues::IsBought(const std::string& id)
{
    const auto& rods = SaveManager::Data().rods;
    return std::find(rods.begin(), rods.end(), id) != rods.end();
}
