/*
 * Turns the JSON file of weapon placements into presets, reading each weapon's entry through
 * ReadPositioning and ReadRotation.
 */
#include "content/weapons/WeaponPresetsFile.h"

#include "engine/core/Debug.h"
#include "engine/storage/JsonFile.h"

namespace {
using Place = JsonFile::Place;
using Positioning = Gaitwerk::Weapon::WeaponPresets::Positioning;

Quaternion ReadRotation(const Place& place)
{
    // Checked before the indexing below, so a list of the wrong length is reported with the
    // expected form.
    place.ExpectArray().ExpectSize(4, "a rotation is [x, y, z, w]");
    return {place[0].Number(), place[1].Number(), place[2].Number(), place[3].Number()};
}

Positioning ReadPositioning(const Place& place)
{
    place.ExpectObject();
    // Values fill the struct by position, so their order must follow its members.
    return {place["defaultPosition"].Vector(), ReadRotation(place["defaultRotation"]),
            place["aimingPosition"].Vector(), ReadRotation(place["aimingRotation"])};
}
} // namespace

Gaitwerk::Weapon::WeaponPresets WeaponPresetsFile::Read(const std::filesystem::path& dataDir)
{
    try {
        const JsonFile file = JsonFile::Read(dataDir / kFile, kFile);
        const Place root = file.root();
        root.ExpectObject();
        // Lives inside the try block: an error in the last entry also drops the weapons already
        // read.
        Gaitwerk::Weapon::WeaponPresets presets;
        presets.pistol = ReadPositioning(root["Pistol"]);
        presets.rifle = ReadPositioning(root["Rifle"]);
        presets.rpg = ReadPositioning(root["Rpg"]);
        return presets;
    } catch (const JsonFileError& error) {
        Debug::LogError(error.what());
    }
    return {};
}
