/*
 * Registers a template for each weapon and for the things it throws out or leaves behind, and
 * places copies of them by path. RegisterAll reads the presets and the animation controller once
 * and gives them to the weapons' builders. BuildWeapon assembles a weapon from its WeaponMake row,
 * the model's layout and the effects; Ejection and the rocket's builder look up other templates by
 * path. Those paths must be registered by the time such a builder runs, which is why the parts
 * come before the weapons that need them.
 */
#include "content/weapons/WeaponTemplates.h"

#include "content/audio/SynthesizedClips.h"
#include "content/weapons/WeaponEffects.h"
#include "content/weapons/WeaponModels.h"
#include "content/weapons/WeaponPresetsFile.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerReader.h"
#include "engine/anim/Avatar.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/storage/JsonFileError.h"
#include "game/configs/ConfigAssets.h"
#include "kit/weapon/ProjectileBase.h"
#include "kit/weapon/WeaponBase.h"

#include <memory>

namespace {
using Gaitwerk::Weapon::ProjectileBase;
using Gaitwerk::Weapon::WeaponBase;
using Gaitwerk::Weapon::WeaponPresets;
using Kind = WeaponModels::Kind;

// Shells and magazines lie about this long before they go.
constexpr float kShellSeconds = 20.0f;
// Counted from the moment the magazine is built, as Thrown starts the timer.
constexpr float kMagazineSeconds = 30.0f;
// The rocket flies at most this long, and its smoke lingers a little after.
constexpr float kRocketFlightSeconds = 8.0f;
// Well above the 1.2 seconds that the trail's longest-lived puff lasts.
constexpr float kTrailLingerSeconds = 3.0f;

// What one weapon is made of: its editor values, model, ejected parts and sound.
struct WeaponMake
{
    // Serves both as the template's and object's name and as the name that WeaponBase carries.
    const char* name;
    Kind kind;
    WeaponBase::PositioningPresets preset;
    WeaponBase::UseLeftHand hands;
    WeaponBase::ShootingMode mode;
    int damage;
    // Rounds in one magazine; the reserve after it holds rounds too, not magazines: the rifle's 90
    // are three refills of 30.
    int magazine;
    int reserve;
    float fireRate;
    float recoil;
    float reloadTime;
    float mass;
    // Resource paths of the ejected parts. Null means that the weapon throws out none, and
    // Ejection then leaves that feature's settings as they are.
    const char* shell;
    const char* droppedMagazine;
    // A function rather than a clip, so that filling these tables at program start makes no sound
    // data; Sounds calls it when a weapon is built.
    std::shared_ptr<const AudioClip> (*shot)();
};

const WeaponMake kPistolMake{.name = "Pistol",
                             .kind = Kind::Pistol,
                             .preset = WeaponBase::PositioningPresets::PistolPreset,
                             .hands = WeaponBase::UseLeftHand::No,
                             .mode = WeaponBase::ShootingMode::Raycast,
                             .damage = 25,
                             .magazine = 12,
                             .reserve = 36,
                             .fireRate = 0.25f,
                             .recoil = 0.04f,
                             .reloadTime = 1.2f,
                             .mass = 1.0f,
                             .shell = WeaponTemplates::kPistolShell,
                             .droppedMagazine = WeaponTemplates::kPistolMagazine,
                             .shot = &SynthesizedClips::PistolShot};
const WeaponMake kRifleMake{.name = "Rifle",
                            .kind = Kind::Rifle,
                            .preset = WeaponBase::PositioningPresets::RiflePreset,
                            .hands = WeaponBase::UseLeftHand::Yes,
                            .mode = WeaponBase::ShootingMode::Raycast,
                            .damage = 20,
                            .magazine = 30,
                            .reserve = 90,
                            .fireRate = 0.1f,
                            .recoil = 0.06f,
                            .reloadTime = 1.6f,
                            .mass = 3.5f,
                            .shell = WeaponTemplates::kRifleShell,
                            .droppedMagazine = WeaponTemplates::kRifleMagazine,
                            .shot = &SynthesizedClips::RifleShot};
// One rocket at a time and no shells; the loaded rocket's head shows on the tube.
const WeaponMake kRpgMake{.name = "Rpg",
                          .kind = Kind::Rpg,
                          .preset = WeaponBase::PositioningPresets::RpgPreset,
                          .hands = WeaponBase::UseLeftHand::Yes,
                          .mode = WeaponBase::ShootingMode::Projectile,
                          .damage = 0,
                          .magazine = 1,
                          .reserve = 4,
                          .fireRate = 1.0f,
                          .recoil = 0.3f,
                          .reloadTime = 2.0f,
                          .mass = 6.0f,
                          .shell = nullptr,
                          .droppedMagazine = nullptr,
                          .shot = &SynthesizedClips::RocketLaunch};

// A file that can't be read is logged and gives null. Registration goes on, and BuildWeapon passes
// the null on to the Animator.
std::shared_ptr<const AnimatorController> LoadController()
{
    try {
        return AnimatorControllerReader::Read(ConfigAssets::DataDir(), "weapons/controller.json",
                                              "weapons/clips");
    } catch (const JsonFileError& error) {
        Debug::LogError(error.what());
        return nullptr;
    }
}

// The weapon's animation moves its mesh as the one bone of a small skeleton.
std::shared_ptr<const Avatar> MeshAvatar()
{
    // The mapped name must match the "Mesh" object that BuildWeapon creates under the animated
    // body.
    auto avatar = std::make_shared<Avatar>();
    avatar->Map(HumanBodyBones::Hips, "Mesh");
    return avatar;
}

// Makes an empty child that only marks a place and a direction. Without angles it faces the way
// its parent does.
Transform& Point(const char* name, Transform& parent, const Vector3& at, const Vector3& eulerDegrees = {})
{
    Transform& point = GameObject::Create(name, &parent).transform();
    point.SetLocalPosition(at);
    point.SetLocalEulerAngles(eulerDegrees);
    return point;
}

// Only the shot differs from weapon to weapon; the other four sounds are the same for all.
void Sounds(WeaponBase& weapon, const WeaponMake& make)
{
    weapon.shotAudio = make.shot();
    weapon.noAmmoAudio = SynthesizedClips::EmptyClick();
    weapon.reloadAudio = SynthesizedClips::Reload();
    weapon.aimAudio = SynthesizedClips::Aim();
    weapon.switchAudio = SynthesizedClips::WeaponSwitch();
}

// Connects the weapon with what leaves it. The magazine passed in is the one shown in the weapon,
// while the dropped one is a separate template that is copied on its own.
void Ejection(WeaponBase& weapon, const WeaponMake& make, Transform& shellPort, GameObject& magazine)
{
    weapon.currentMag = &magazine;
    if (make.shell != nullptr) {
        weapon.useShellEjection = true;
        // Looked up by path, so the shell's template has to be registered before a weapon is
        // built.
        weapon.emptyShell = Resources::Load(make.shell);
        weapon.shellCount = 1;
        weapon.emptyShellPosRot = shellPort;
        weapon.shellEjectPosition = {0.0f, 1.5f, 2.0f};
    }
    if (make.droppedMagazine != nullptr) {
        weapon.useMagEjection = true;
        weapon.emptyMag = Resources::Load(make.droppedMagazine);
        weapon.magEjectDelay = 0.2f;
        // Tied to the reload time so that the new magazine shows before the reload ends: 0.72 of
        // 1.2 seconds for the pistol, 0.96 of 1.6 for the rifle. Both come after the old one drops
        // at 0.2, an order that a reload time under about 0.33 would reverse.
        weapon.fullMagAppearDelay = make.reloadTime * 0.6f;
    }
    // Depends on the mode and not on the parts above, so a launcher without shells or magazines
    // still gets its rocket.
    if (make.mode == WeaponBase::ShootingMode::Projectile)
        weapon.projectile = Resources::Load(WeaponTemplates::kRocket);
}

// The root carries the physics, the sound and the WeaponBase; "Body" below it carries the
// Animator, and "Mesh" below that the visible parts. The mesh can thus move in an animation while
// the collider and the marked points stay where they are.
GameObject& BuildWeapon(const WeaponMake& make, const WeaponPresets& presets,
                        const std::shared_ptr<const AnimatorController>& controller)
{
    const WeaponModels::Layout layout = WeaponModels::LayoutOf(make.kind);
    GameObject& root = GameObject::Create(make.name);
    root.SetTag("Weapon");
    root.AddComponent<Rigidbody>().mass = make.mass;
    auto& box = root.AddComponent<BoxCollider>();
    box.center = layout.boxCentre;
    box.size = layout.boxSize;
    // Otherwise the source could start by itself as soon as the weapon appears.
    root.AddComponent<AudioSource>().playOnAwake = false;

    GameObject& body = GameObject::Create("Body", &root.transform());
    Transform& mesh = GameObject::Create("Mesh", &body.transform()).transform();
    WeaponModels::BuildBody(make.kind, mesh);
    // Hangs under the mesh, so it follows the weapon's animation together with the other parts.
    GameObject& magazine = WeaponModels::BuildMagazine(make.kind, &mesh);
    magazine.transform().SetLocalPosition(layout.magazine);
    // The fingers along the barrel, the back of the hand up.
    Point("LeftHand", body.transform(), layout.leftGrip, {-90, 0, 0});
    Point("RightHand", body.transform(), layout.rightGrip, {-90, 0, 0});
    // The muzzle effects become children of this point. It keeps the body's direction, so they
    // fire along the weapon's +Z.
    Transform& barrel = Point("Barrel", body.transform(), layout.muzzle);
    // A quarter turn about Y makes the port's own +Z point to the weapon's +X, the side on which
    // shells leave.
    Transform& shellPort = Point("ShellPort", body.transform(), layout.shellPort, {0, 90, 0});
    body.AddComponent<Animator>(controller).SetAvatar(MeshAvatar());

    auto& weapon = root.AddComponent<WeaponBase>();
    weapon.weapon = make.name;
    weapon.shootingMode = make.mode;
    weapon.damage = make.damage;
    weapon.maxInClipBullets = make.magazine;
    weapon.reloadBullets = make.reserve;
    weapon.fireRate = make.fireRate;
    weapon.recoil = make.recoil;
    weapon.reloadTime = make.reloadTime;
    weapon.useLeftHand = make.hands;
    weapon.positioningPreset = make.preset;
    weapon.UpdatePreset(presets);
    weapon.muzzleFlashFX = WeaponEffects::MuzzleFlash(barrel);
    weapon.muzzleSmokeFX = WeaponEffects::MuzzleSmoke(barrel);
    // A projectile weapon gets no tracer, since its rocket can be seen in flight.
    if (make.mode == WeaponBase::ShootingMode::Raycast)
        weapon.bulletTracerFX = WeaponEffects::Tracer(barrel);
    // Needs the shell port and the magazine made above, so it can't move ahead of them.
    Ejection(weapon, make, shellPort, magazine);
    Sounds(weapon, make);
    return root;
}

// A small part thrown out of a weapon: a light body on "Ignore Raycast" that goes after a while.
GameObject& Thrown(GameObject& look, float mass, const Vector3& size, float seconds)
{
    look.SetLayer(LayerMask::NameToLayer("Ignore Raycast"));
    look.SetTag("Weapon");
    auto& body = look.AddComponent<Rigidbody>();
    body.mass = mass;
    // The box is centred on the holder, and its size comes from the caller: it isn't measured from
    // the mesh, so a changed shell or magazine needs a new size in RegisterAll.
    look.AddComponent<BoxCollider>().size = size;
    Object::Destroy(look, seconds);
    return look;
}

GameObject& BuildRocket()
{
    GameObject& rocket = WeaponModels::BuildRocket(nullptr);
    auto& body = rocket.AddComponent<Rigidbody>();
    // The rocket holds its line instead of dropping in an arc.
    body.useGravity = false;
    body.mass = 2.0f;
    auto& sphere = rocket.AddComponent<SphereCollider>();
    // Fits the warhead at its widest: radius 0.075 at z = 0.1. The thin body behind it has no
    // collider.
    sphere.radius = 0.075f;
    sphere.center = {0, 0, 0.1f};
    GameObject& trail = WeaponEffects::RocketTrail(rocket.transform(), kRocketFlightSeconds).gameObject();
    // The trail has a timer of its own, 8 + 3 = 11 seconds, so it also goes if it is no longer
    // under the rocket by then.
    Object::Destroy(trail, kRocketFlightSeconds + kTrailLingerSeconds);
    auto& projectile = rocket.AddComponent<ProjectileBase>();
    projectile.explosionRadius = 8.0f;
    // The same constant sets how long the trail emits, so the smoke lasts as long as the longest
    // flight.
    projectile.maxFlightSeconds = kRocketFlightSeconds;
    // The explosion's template must already be registered when this runs.
    projectile.particle = Resources::Load(WeaponTemplates::kExplosion);
    projectile.trail = trail;
    return rocket;
}

} // namespace

void WeaponTemplates::RegisterAll()
{
    // Shared, because the weapons' builders keep it after this method has returned. If the file
    // fails, Read still gives a set of presets, so registration doesn't stop here.
    const auto presets =
        std::make_shared<const WeaponPresets>(WeaponPresetsFile::Read(ConfigAssets::DataDir()));
    const std::shared_ptr<const AnimatorController> controller = LoadController();
    Resources::RegisterOnce(kBulletHole, Template("BulletHole", []() -> GameObject& {
                                return WeaponModels::BuildBulletHole(nullptr);
                            }));
    Resources::RegisterOnce(
        kExplosion, Template("Explosion", []() -> GameObject& { return WeaponEffects::Explosion(); }));
    // Both shells use the name "Shell", and both magazines "Magazine"; the path tells the
    // templates apart.
    Resources::RegisterOnce(kPistolShell, Template("Shell", []() -> GameObject& {
                                // The box is 0.018 long like the shell's mesh, which runs from
                                // -0.009 to 0.009.
                                return Thrown(WeaponModels::BuildShell(Kind::Pistol, nullptr), 0.01f,
                                              {0.01f, 0.01f, 0.018f}, kShellSeconds);
                            }));
    Resources::RegisterOnce(kRifleShell, Template("Shell", []() -> GameObject& {
                                return Thrown(WeaponModels::BuildShell(Kind::Rifle, nullptr), 0.015f,
                                              {0.01f, 0.01f, 0.04f}, kShellSeconds);
                            }));
    Resources::RegisterOnce(kPistolMagazine, Template("Magazine", []() -> GameObject& {
                                return Thrown(WeaponModels::BuildMagazine(Kind::Pistol, nullptr), 0.1f,
                                              {0.024f, 0.05f, 0.034f}, kMagazineSeconds);
                            }));
    Resources::RegisterOnce(kRifleMagazine, Template("Magazine", []() -> GameObject& {
                                return Thrown(WeaponModels::BuildMagazine(Kind::Rifle, nullptr), 0.3f,
                                              {0.028f, 0.16f, 0.07f}, kMagazineSeconds);
                            }));
    Resources::RegisterOnce(kRocket, Template("Rocket", []() -> GameObject& { return BuildRocket(); }));
    // The pairs must share one type for the list to be deduced. A new weapon needs a WeaponMake
    // row and a pair here.
    for (const auto& [path, make] :
         {std::pair{kPistol, &kPistolMake}, std::pair{kRifle, &kRifleMake}, std::pair{kRpg, &kRpgMake}}) {
        // Captures by value: the pointer refers to a constant that lives as long as the program,
        // and the shared pointers keep the presets and the controller alive for as long as the
        // template holds the builder.
        Resources::RegisterOnce(path, Template(make->name, [make, presets, controller]() -> GameObject& {
                                    return BuildWeapon(*make, *presets, controller);
                                }));
    }
}

// Returns null for a path with no template, after a warning, so callers must check the result
// before using it. With a template found, the result is the new copy and never null.
GameObject* WeaponTemplates::Spawn(const std::string& path, const Vector3& position,
                                   const Quaternion& rotation, Transform* parent)
{
    const Template* original = Resources::Load(path);
    if (original == nullptr) {
        Debug::LogWarning(Format("[WeaponTemplates] No template under {0}; nothing is placed", path));
        return nullptr;
    }
    return &Instantiate(*original, position, rotation, parent);
}
