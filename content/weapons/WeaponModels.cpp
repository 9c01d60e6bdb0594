/*
 * Builds the weapons, their magazines, shells and rocket, and the bullet hole from simple solids,
 * and tells where a weapon's parts sit. Meshes are made the first time a builder runs and shared
 * by later copies, so a call adds only objects that point to them. LayoutOf and the builders hold
 * separate numbers for the same shapes: whoever moves a barrel, handle or tube must move its
 * points in the layout as well. The loaded warhead and the head of the flying rocket come from the
 * same BuildMagazine call.
 */
#include "content/weapons/WeaponModels.h"

#include "content/models/LowPolyMesh.h"
#include "content/world/Props.h"
#include "engine/core/GameObject.h"

#include <memory>

namespace {
using Kind = WeaponModels::Kind;

const Color kGunMetal{0.16f, 0.17f, 0.19f, 1.0f};
const Color kSteel{0.45f, 0.47f, 0.5f, 1.0f};
const Color kWood{0.46f, 0.28f, 0.14f, 1.0f};
const Color kOlive{0.32f, 0.38f, 0.2f, 1.0f};
const Color kBrass{0.86f, 0.66f, 0.22f, 1.0f};
const Color kWarhead{0.24f, 0.3f, 0.16f, 1.0f};
const Color kScorch{0.06f, 0.05f, 0.05f, 1.0f};

// The rifle and the launcher sit nearer the holder's middle than their origins, so that the left
// hand reaches across to them.
constexpr float kRifleShift = -0.12f;
// The launcher's tube rests on the right shoulder, clear of the head.
constexpr float kTubeShift = 0.12f;
// Lifts the tube, its fittings and the launcher's layout points together.
constexpr float kTubeHeight = 0.1f;

// The same mesh for every copy of a part.
struct Piece
{
    // Shared ownership lets the parts in the scene use one mesh without copying it.
    std::shared_ptr<const Mesh> mesh;
    Color color;
};

void Add(Transform& parent, const char* name, const Piece& piece)
{
    Props::Part(name, piece.mesh, piece.color, &parent);
}

void BuildPistol(Transform& mesh)
{
    // A local static is filled on the first call only; later pistols reuse the mesh. The same
    // holds for the pieces in the other builders.
    static const Piece slide = [] {
        LowPolyMesh m;
        m.AddBox({0, 0.03f, 0.0f}, {0.034f, 0.04f, 0.2f});
        // The barrel's tip, from the slide's front at 0.1 to 0.118; the layout puts the muzzle
        // just past it at 0.12.
        m.AddPrism({0, 0.032f, 0.1f}, {0, 0.032f, 0.118f}, 0.009f, 0.009f, 6);
        return Piece{m.ToMesh("Slide"), kGunMetal};
    }();
    static const Piece frame = [] {
        LowPolyMesh m;
        m.AddBox({0, 0.0f, -0.01f}, {0.03f, 0.022f, 0.17f});
        // The handle, raked back, and the trigger guard.
        m.AddPlate({{0, 0.0f, -0.035f}, {0, 0.0f, -0.09f}, {0, -0.11f, -0.115f}, {0, -0.11f, -0.065f}},
                   0.03f);
        m.AddBox({0, -0.025f, -0.02f}, {0.01f, 0.01f, 0.05f});
        return Piece{m.ToMesh("Frame"), kSteel};
    }();
    Add(mesh, "Slide", slide);
    Add(mesh, "Frame", frame);
}

void BuildRifle(Transform& mesh)
{
    // A constexpr value, so the lambdas below can read it without capturing it.
    constexpr float x = kRifleShift;
    static const Piece metal = [] {
        LowPolyMesh m;
        m.AddBox({x, 0.02f, 0.0f}, {0.045f, 0.07f, 0.3f});
        // The barrel starts where the receiver ends (half of 0.3 is 0.15). The wooden fore-end
        // encloses it up to 0.42, and the rest shows as far as 0.58.
        m.AddPrism({x, 0.035f, 0.15f}, {x, 0.035f, 0.58f}, 0.012f, 0.011f, 6);
        m.AddBox({x, 0.075f, 0.52f}, {0.008f, 0.03f, 0.01f});
        m.AddBox({x, 0.07f, -0.06f}, {0.03f, 0.02f, 0.06f});
        // Pistol grip below the receiver.
        m.AddPlate({{x, -0.01f, -0.06f}, {x, -0.01f, -0.1f}, {x, -0.1f, -0.13f}, {x, -0.1f, -0.09f}}, 0.03f);
        return Piece{m.ToMesh("Receiver"), kGunMetal};
    }();
    static const Piece wood = [] {
        LowPolyMesh m;
        m.AddPrism({x, 0.025f, 0.15f}, {x, 0.025f, 0.42f}, 0.028f, 0.024f, 8);
        // The stock, deeper at its rear end, which reaches back to -0.42.
        m.AddPlate({{x, 0.04f, -0.15f}, {x, 0.04f, -0.42f}, {x, -0.08f, -0.42f}, {x, -0.01f, -0.15f}}, 0.04f);
        return Piece{m.ToMesh("Furniture"), kWood};
    }();
    Add(mesh, "Receiver", metal);
    Add(mesh, "Furniture", wood);
}

void BuildRpg(Transform& mesh)
{
    constexpr float x = kTubeShift;
    constexpr float y = kTubeHeight;
    static const Piece tube = [] {
        LowPolyMesh m;
        m.AddPrism({x, y, -0.7f}, {x, y, 0.3f}, 0.045f, 0.045f, 10);
        // The flared rear end narrows from 0.07 to the tube's 0.045, so the two meet without a
        // step.
        m.AddPrism({x, y, -0.78f}, {x, y, -0.7f}, 0.07f, 0.045f, 10);
        return Piece{m.ToMesh("Tube"), kOlive};
    }();
    static const Piece fittings = [] {
        LowPolyMesh m;
        // Rear grip with its trigger, front grip, and the sight on the left.
        m.AddBox({x, y - 0.08f, -0.22f}, {0.03f, 0.12f, 0.04f});
        m.AddBox({x - 0.02f, y - 0.07f, -0.12f}, {0.03f, 0.1f, 0.035f});
        m.AddBox({x - 0.06f, y + 0.04f, -0.2f}, {0.02f, 0.05f, 0.1f});
        return Piece{m.ToMesh("Fittings"), kGunMetal};
    }();
    Add(mesh, "Tube", tube);
    Add(mesh, "Fittings", fittings);
}
} // namespace

// Points are in the weapon's own space and already include the sideways shifts, so callers add
// nothing to them.
WeaponModels::Layout WeaponModels::LayoutOf(Kind kind)
{
    switch (kind) {
    case Kind::Pistol:
        return {.rightGrip = {0, -0.03f, -0.19f},
                .leftGrip = {-0.03f, -0.06f, -0.2f},
                .muzzle = {0, 0.032f, 0.12f},
                .shellPort = {0.02f, 0.05f, 0.01f},
                .magazine = {0, -0.1f, -0.09f},
                .boxCentre = {0, -0.02f, -0.03f},
                .boxSize = {0.04f, 0.15f, 0.25f}};
    case Kind::Rifle:
        return {.rightGrip = {kRifleShift, -0.02f, -0.2f},
                .leftGrip = {kRifleShift - 0.03f, 0.0f, 0.06f},
                .muzzle = {kRifleShift, 0.035f, 0.6f},
                .shellPort = {kRifleShift + 0.03f, 0.05f, 0.0f},
                .magazine = {kRifleShift, -0.06f, 0.05f},
                .boxCentre = {kRifleShift, 0.0f, 0.08f},
                .boxSize = {0.06f, 0.16f, 1.0f}};
    case Kind::Rpg:
        return {.rightGrip = {kTubeShift, kTubeHeight - 0.1f, -0.3f},
                .leftGrip = {kTubeShift - 0.05f, kTubeHeight - 0.09f, -0.19f},
                .muzzle = {kTubeShift, kTubeHeight, 0.42f},
                .shellPort = {kTubeShift, kTubeHeight, -0.78f},
                .magazine = {kTubeShift, kTubeHeight, 0.3f},
                .boxCentre = {kTubeShift, kTubeHeight - 0.03f, -0.2f},
                .boxSize = {0.1f, 0.2f, 1.1f}};
    }
    // Reached only by a value outside the three kinds. A new kind needs its own case here and in
    // BuildBody, which would otherwise add no parts.
    return {};
}

void WeaponModels::BuildBody(Kind kind, Transform& mesh)
{
    switch (kind) {
    case Kind::Pistol:
        BuildPistol(mesh);
        return;
    case Kind::Rifle:
        BuildRifle(mesh);
        return;
    case Kind::Rpg:
        BuildRpg(mesh);
        return;
    }
}

// Returns an empty holder with the mesh in a child, so a caller can place, rename or give
// components to the holder without touching the look. The pistol's and the warhead's shapes start
// from the holder's origin in different ways: the first is centred on it, the second stands in
// front of it.
GameObject& WeaponModels::BuildMagazine(Kind kind, Transform* parent)
{
    static const Piece pistol = [] {
        LowPolyMesh m;
        m.AddBox({0, 0, 0}, {0.024f, 0.05f, 0.034f});
        return Piece{m.ToMesh("PistolMagazine"), kGunMetal};
    }();
    static const Piece rifle = [] {
        LowPolyMesh m;
        m.AddPlate({{0, 0.02f, 0.03f}, {0, 0.02f, -0.03f}, {0, -0.14f, -0.01f}, {0, -0.14f, 0.06f}}, 0.028f);
        return Piece{m.ToMesh("RifleMagazine"), kGunMetal};
    }();
    static const Piece warhead = [] {
        LowPolyMesh m;
        m.AddPrism({0, 0, 0}, {0, 0, 0.1f}, 0.04f, 0.075f, 10);
        // The cone closes to a point at 0.26, starting from the widest ring of the part before it.
        m.AddPrism({0, 0, 0.1f}, {0, 0, 0.26f}, 0.075f, 0.0f, 10);
        return Piece{m.ToMesh("Warhead"), kWarhead};
    }();
    GameObject& object = GameObject::Create("Magazine", parent);
    // A kind that is neither pistol nor rifle gets the warhead.
    const Piece& piece = kind == Kind::Pistol ? pistol : kind == Kind::Rifle ? rifle : warhead;
    Add(object.transform(), "Look", piece);
    return object;
}

// Shells lie along Z, centred on their origin. Every kind but the pistol gets the longer rifle
// shell.
GameObject& WeaponModels::BuildShell(Kind kind, Transform* parent)
{
    static const Piece small = [] {
        LowPolyMesh m;
        m.AddPrism({0, 0, -0.009f}, {0, 0, 0.009f}, 0.0045f, 0.0045f, 6);
        return Piece{m.ToMesh("PistolShell"), kBrass};
    }();
    static const Piece large = [] {
        LowPolyMesh m;
        m.AddPrism({0, 0, -0.02f}, {0, 0, 0.02f}, 0.005f, 0.004f, 6);
        return Piece{m.ToMesh("RifleShell"), kBrass};
    }();
    GameObject& object = GameObject::Create("Shell", parent);
    Add(object.transform(), "Look", kind == Kind::Pistol ? small : large);
    return object;
}

GameObject& WeaponModels::BuildRocket(Transform* parent)
{
    static const Piece body = [] {
        LowPolyMesh m;
        m.AddPrism({0, 0, -0.3f}, {0, 0, 0.0f}, 0.025f, 0.025f, 8);
        // Two thin fins, above and below the tail, that sweep back a little past the body's end.
        m.AddPlate({{0, 0, -0.3f}, {0, 0, -0.2f}, {0, 0.07f, -0.32f}}, 0.006f);
        m.AddPlate({{0, 0, -0.3f}, {0, 0, -0.2f}, {0, -0.07f, -0.32f}}, 0.006f);
        return Piece{m.ToMesh("RocketBody"), kGunMetal};
    }();
    GameObject& object = GameObject::Create("Rocket", parent);
    Add(object.transform(), "Body", body);
    // The body ends at z = 0 and the head begins there, so it needs no offset. The new name tells
    // it from a magazine.
    GameObject& head = BuildMagazine(Kind::Rpg, &object.transform());
    head.SetName("Warhead");
    return object;
}

GameObject& WeaponModels::BuildBulletHole(Transform* parent)
{
    static const Piece hole = [] {
        LowPolyMesh m;
        // The bottom lies at the origin and the disc rises 0.004 along +Y, so +Y has to point out
        // of the surface that was hit.
        m.AddPrism({0, 0, 0}, {0, 0.004f, 0}, 0.5f, 0.42f, 10);
        return Piece{m.ToMesh("BulletHole"), kScorch};
    }();
    GameObject& object = GameObject::Create("BulletHole", parent);
    Add(object.transform(), "Look", hole);
    return object;
}
