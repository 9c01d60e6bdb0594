#pragma once

#include <string>

class GameObject;
class Transform;
struct Vector3;

// The combat kit's pick-up items as object templates, each an ItemPickup that bobs, spins and glows:
//
//   "Prefabs/Items/HealthKit"   a red cross; heals 35 at once. Its box is a trigger, and it picks
//                               itself up into whoever walks in.
//   "Prefabs/Items/RangeBadge"  a gold badge for the inventory; its box is solid, so the body touches
//                               it, and the pick-up key takes it.
//
// Weapons lie in the world as weapon items: their own template with an ItemPickup added (AsWeaponItem).
class ItemTemplates
{
public:
    static constexpr const char* kHealthKit = "Prefabs/Items/HealthKit";
    static constexpr const char* kRangeBadge = "Prefabs/Items/RangeBadge";

    static void Register();

    // A clone of the template at `path`, placed; none, with an error line naming the path, when the
    // resources have no such template.
    static GameObject* Place(const std::string& path, const Vector3& position, Transform* parent = nullptr);
    // Makes a weapon's clone a weapon item lying on display: tagged "Item", held still, glowing.
    static void AsWeaponItem(GameObject& weapon);
};
