/*
 * Collects what a humanoid picks up in two growing lists: items are simply appended, while a
 * weapon either refills its carried namesake or is given the core and stowed.
 */
#include "kit/player/HumanoidInventory.h"

#include "engine/core/GameObject.h"
#include "kit/player/HumanoidCore.h"
#include "kit/weapon/WeaponBase.h"

namespace Gaitwerk::Player {

void HumanoidInventory::Start()
{
    humanoidCore = GetComponent<HumanoidCore>();
}

void HumanoidInventory::AddItem(std::shared_ptr<const Item> item)
{
    items.push_back(std::move(item));
}

void HumanoidInventory::AddWeapon(Weapon::WeaponBase& weapon)
{
    if (const int carried = HasWeapon(weapon); carried >= 0) {
        Weapon::WeaponBase& kept = *weapons[carried];
        // With 12 rounds loaded and 30 in reserve, the carried weapon's reserve grows by 42; its
        // own magazine is untouched.
        kept.reloadBullets += weapon.reloadBullets + weapon.currentAmmo;
        Object::Destroy(weapon.gameObject());
        return;
    }
    // A weapon can arrive before Start has run, so the core is looked up here as well.
    if (!humanoidCore)
        humanoidCore = GetComponent<HumanoidCore>();
    if (humanoidCore && humanoidCore->aimHelper)
        weapon.transform().SetParent(humanoidCore->aimHelper.get(), true);
    weapon.humanoidCore = humanoidCore;
    weapon.PutInInventory();
    weapon.ToggleRenderer(false);
    weapons.emplace_back(weapon);
}

int HumanoidInventory::HasWeapon(const Weapon::WeaponBase& weapon) const
{
    for (size_t i = 0; i < weapons.size(); ++i)
        if (weapons[i] && weapons[i]->weapon == weapon.weapon)
            return static_cast<int>(i);
    return -1;
}

} // namespace Gaitwerk::Player
