#pragma once

#include "kit/weapon/WeaponPresets.h"

#include <filesystem>

// The placements of held weapons from content/data/weapons/presets.json: for each of "Pistol",
// "Rifle" and "Rpg" the default (carrying) and the aiming position in metres and rotation as the
// four components x, y, z, w as stored, in the holder's aim pivot space.
//
// A file that cannot be read is reported once, naming the file and the place; every preset is then
// the aim pivot's origin with no turn, and play goes on.
class WeaponPresetsFile
{
public:
    static constexpr const char* kFile = "weapons/presets.json";

    static Gaitwerk::Weapon::WeaponPresets Read(const std::filesystem::path& dataDir);
};
