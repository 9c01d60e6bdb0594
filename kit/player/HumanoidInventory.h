#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Gaitwerk::Weapon {
class WeaponBase;
}

namespace Gaitwerk::Player {

// One humanoid's weapons, on its root beside the core. The core selects a weapon by its index here.
class HumanoidInventory : public Behaviour
{
public:
    static constexpr const char* Version = "0.1.0";

    int WeaponCount() const { return static_cast<int>(weapons.size()); }

    // In pick-up order.
    std::vector<Ref<Weapon::WeaponBase>> weapons;
};

} // namespace Gaitwerk::Player
