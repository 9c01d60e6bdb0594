/*
 * Rebuilds the read-out's strings from the player's components on each LateUpdate, keeping no copy
 * of the state. Any reference may be left unset, and its part of the read-out is then left as it
 * was.
 */
#include "content/kitrange/RangeHud.h"

#include "engine/ui/Text.h"
#include "kit/player/HumanoidCore.h"
#include "kit/player/HumanoidHealth.h"
#include "kit/player/HumanoidInventory.h"
#include "kit/weapon/WeaponBase.h"

#include <string>

namespace {
// A weapon that is current but not equipped has been put away, so it too reads as bare hands.
std::string InHands(const Gaitwerk::Player::HumanoidCore& core)
{
    const Gaitwerk::Weapon::WeaponBase* weapon = core.currentWeapon.get();
    if (!core.equippedWeapon || weapon == nullptr)
        return "Bare hands";
    std::string line = weapon->weapon + "  " + std::to_string(weapon->currentAmmo) + " / " +
                       std::to_string(weapon->reloadBullets);
    if (weapon->reloadProgress)
        line += "  reloading";
    return line;
}

std::string Carried(const Gaitwerk::Player::HumanoidInventory& inventory)
{
    std::string line = "Weapons:";
    // Empty slots are skipped but keep their number: weapons in slots 0 and 2 are listed as 1 and
    // 3.
    for (size_t i = 0; i < inventory.weapons.size(); ++i)
        if (inventory.weapons[i])
            line += "  " + std::to_string(i + 1) + " " + inventory.weapons[i]->weapon;
    if (inventory.weapons.empty())
        line += " none";
    return line + "    Items: " + std::to_string(inventory.ItemCount());
}
} // namespace

void RangeHud::LateUpdate()
{
    // Health does not depend on the core, so it is written before the early return below.
    if (health && healthText)
        healthText->text = "Health " + std::to_string(health->GetHealth());
    if (!core)
        return;
    if (weaponText)
        weaponText->text = InHands(*core);
    if (carriedText && core->humanoidInventory)
        carriedText->text = Carried(*core->humanoidInventory);
}
