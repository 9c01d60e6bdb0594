#pragma once

#include "engine/math/Vector3.h"

class GameObject;
class Transform;

// The firearms' low-poly looks and where their parts sit. A weapon's model lies along its local +Z
// (the barrel points there), +Y up; its origin is the point that the hand presets place in the
// holder's aim pivot space, so the geometry is laid out around it for the hands to reach: the
// right grip behind, the left one on the fore-end.
class WeaponModels
{
public:
    enum class Kind
    {
        Pistol,
        Rifle,
        Rpg,
    };

    // Where a weapon's parts go, in its own space.
    struct Layout
    {
        // The wrists' places on the weapon; the hands point their fingers along the barrel.
        Vector3 rightGrip;
        Vector3 leftGrip;
        Vector3 muzzle;
        // Where shells leave, toward +X.
        Vector3 shellPort;
        Vector3 magazine;
        // The box that holds it when it lies in the world; its length along Z is also how far the
        // muzzle test reaches.
        Vector3 boxCentre;
        Vector3 boxSize;
    };

    static Layout LayoutOf(Kind kind);
    // The parts that stay on the weapon, under `mesh`.
    static void BuildBody(Kind kind, Transform& mesh);
    // The magazine in the weapon (and dropped from it); for the launcher, the loaded rocket's head.
    static GameObject& BuildMagazine(Kind kind, Transform* parent);
    static GameObject& BuildShell(Kind kind, Transform* parent);
    // The launcher's rocket in flight, along +Z.
    static GameObject& BuildRocket(Transform* parent);
    // A dark disc one unit across and a few millimetres thick, lying across Y.
    static GameObject& BuildBulletHole(Transform* parent);
};
