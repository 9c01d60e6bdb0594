#pragma once

#include "kit/weapon/WeaponBase.h"

#include <optional>

namespace Gaitwerk::Weapon {

// The built-in placements of a held weapon, one per kind of weapon, read from the game's data.
class WeaponPresets
{
public:
    using Positioning = WeaponBase::CurrentPositioning;
    using Preset = WeaponBase::PositioningPresets;

    // None for Custom, which keeps a weapon's own values; std::out_of_range outside the enumeration.
    std::optional<Positioning> Find(Preset preset) const;

    Positioning pistol;
    Positioning rifle;
    Positioning rpg;
};

} // namespace Gaitwerk::Weapon
