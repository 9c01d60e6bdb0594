/*
 * Picks one of three stored placements by preset value and hands back a copy.
 */
#include "kit/weapon/WeaponPresets.h"

#include <stdexcept>
#include <string>

namespace Gaitwerk::Weapon {

std::optional<WeaponPresets::Positioning> WeaponPresets::Find(Preset preset) const
{
    switch (preset) {
    case Preset::PistolPreset:
        return pistol;
    case Preset::RiflePreset:
        return rifle;
    case Preset::RpgPreset:
        return rpg;
    case Preset::Custom:
        return std::nullopt;
    }
    // Reached when a number cast to the enumeration matches no case.
    throw std::out_of_range("positioningPreset " + std::to_string(static_cast<int>(preset)));
}

} // namespace Gaitwerk::Weapon
