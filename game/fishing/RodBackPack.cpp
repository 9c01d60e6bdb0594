/*
 * Switches the back models so that the one whose id equals the saved `currentRod` is active, once
 * at start and again on each `OnRodEquip`.
 */
#include "game/fishing/RodBackPack.h"

#include "game/main/RodValues.h"
#include "game/main/SaveManager.h"

void RodBackPack::Start()
{
    RodValues::OnRodEquip.Add(this, &RodBackPack::ShowEquippedRod);
    // The event reports only later changes, so the saved rod is applied here.
    ShowEquippedRod();
}

void RodBackPack::OnDestroy()
{
    RodValues::OnRodEquip.Remove(this, &RodBackPack::ShowEquippedRod);
}

void RodBackPack::ShowEquippedRod()
{
    const std::string& equipped = SaveManager::Data().currentRod;
    for (const RodIdData& entry : _data)
        if (entry.Obj)
            entry.Obj->SetActive(entry.Id == equipped);
}
