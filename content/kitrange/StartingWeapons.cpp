/*
 * Places a clone of each listed template at the object's position and hands its weapon to the
 * inventory, in list order. Nothing is placed unless the object has both an inventory and a core.
 */
#include "content/kitrange/StartingWeapons.h"

#include "content/templates/ItemTemplates.h"
#include "engine/core/GameObject.h"
#include "kit/player/HumanoidCore.h"
#include "kit/player/HumanoidInventory.h"
#include "kit/weapon/WeaponBase.h"

void StartingWeapons::Start()
{
    auto* inventory = GetComponent<Gaitwerk::Player::HumanoidInventory>();
    auto* core = GetComponent<Gaitwerk::Player::HumanoidCore>();
    if (inventory == nullptr || core == nullptr)
        return;
    for (const std::string& path : templates)
        if (GameObject* clone = ItemTemplates::Place(path, transform().position()))
            if (auto* weapon = clone->GetComponent<Gaitwerk::Weapon::WeaponBase>())
                inventory->AddWeapon(*weapon);
    // With no weapon carried there is no slot 0 to switch to.
    if (inventory->WeaponCount() > 0)
        core->SwitchWeapon(0);
}
