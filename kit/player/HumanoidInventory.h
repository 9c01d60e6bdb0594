#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "kit/core/scriptables/InventoryDatabase.h"

#include <memory>
#include <vector>

namespace Gaitwerk::Weapon {
class WeaponBase;
}

namespace Gaitwerk::Player {

class HumanoidCore;

// One humanoid's weapons and items, on its root beside the core. The core selects a weapon by its
// index here. The lists only grow: nothing uses, drops or removes what was collected. The limits
// are the pick-up paths' to keep; adding here checks none.
class HumanoidInventory : public Behaviour
{
public:
    using Item = Core::Scriptables::InventoryDatabase::Item;

    static constexpr const char* Version = "0.1.0";

    void Start() override;

    void AddItem(std::shared_ptr<const Item> item);
    // A weapon named like one carried gives its magazine and reserve to that one's reserve and is
    // destroyed; another is stowed under the aim pivot, hidden and not equipped.
    void AddWeapon(Weapon::WeaponBase& weapon);

    int WeaponCount() const { return static_cast<int>(weapons.size()); }
    int ItemCount() const { return static_cast<int>(items.size()); }

    // Found when it starts.
    Ref<HumanoidCore> humanoidCore;
    int weaponLimit = 4;
    int itemLimit = 20;
    // In pick-up order.
    std::vector<Ref<Weapon::WeaponBase>> weapons;
    // Duplicates allowed.
    std::vector<std::shared_ptr<const Item>> items;

private:
    // The index of the first weapon carried with the same name; -1 when none.
    int HasWeapon(const Weapon::WeaponBase& weapon) const;
};

} // namespace Gaitwerk::Player
