#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <string>

class GameObject;
class Transform;

// The firearms and everything they leave behind, as object templates under resource paths:
//
//   Prefabs/Weapons/Pistol, .../Rifle, .../Rpg     the three weapons, lying in the world
//   Prefabs/Weapons/Rocket                         the launcher's projectile
//   Prefabs/Weapons/Shells/Pistol, .../Rifle       ejected shells
//   Prefabs/Weapons/Magazines/Pistol, .../Rifle    dropped magazines
//   Prefabs/Particles/BulletHole                   what a ray leaves on a surface
//   Prefabs/Particles/Explosion                    the rocket's blast
//
// A weapon is built as the kit expects one (WeaponBase, a rigid body, a box collider and an audio
// source on the root, tagged "Weapon"; its first child "Body" with the animator of "Shoot" and
// "Reload" and the children "LeftHand", "RightHand", "Mesh" and "Barrel"), with its settings, its
// hand preset from content/data/weapons/presets.json, its muzzle effects and its sounds. Shells and
// magazines lie on "Ignore Raycast", so shots pass them, and go after a while.
class WeaponTemplates
{
public:
    static constexpr const char* kPistol = "Prefabs/Weapons/Pistol";
    static constexpr const char* kRifle = "Prefabs/Weapons/Rifle";
    static constexpr const char* kRpg = "Prefabs/Weapons/Rpg";
    static constexpr const char* kRocket = "Prefabs/Weapons/Rocket";
    static constexpr const char* kPistolShell = "Prefabs/Weapons/Shells/Pistol";
    static constexpr const char* kRifleShell = "Prefabs/Weapons/Shells/Rifle";
    static constexpr const char* kPistolMagazine = "Prefabs/Weapons/Magazines/Pistol";
    static constexpr const char* kRifleMagazine = "Prefabs/Weapons/Magazines/Rifle";
    static constexpr const char* kBulletHole = "Prefabs/Particles/BulletHole";
    static constexpr const char* kExplosion = "Prefabs/Particles/Explosion";

    // Registers every path above that has no template yet; the weapons find the templates they
    // throw out or launch by path when they are made.
    static void RegisterAll();
    // A copy of the template under `path`; none, with a warning naming the path, when nothing is
    // registered there.
    static GameObject* Spawn(const std::string& path, const Vector3& position,
                             const Quaternion& rotation = Quaternion::identity(),
                             Transform* parent = nullptr);
};
