#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <string>

class Animator;
class AudioClip;
class AudioSource;
class BoxCollider;
class ParticleSystem;
class Rigidbody;
class Template;
struct RaycastHit;

namespace Gaitwerk::Player {
class HumanoidCore;
}

namespace Gaitwerk::Weapon {

class WeaponPresets;

// A firearm. Lying in the world it is an object with its own rigid body and box collider; once a
// humanoid's inventory has taken it in, it hangs under the holder's aim pivot, its holder's core
// drives it and the holder's hands grip it through the IK.
//
// A shot waits briefly for the holder to aim, then either casts rays from the orbit camera through
// the barrel (damaging non-player characters, leaving bullet holes elsewhere) or launches a
// projectile template from the barrel. The magazine reloads from a reserve; shells and magazines
// are thrown out as copies of their templates. Every physics step the weapon in the hands tests
// whether its muzzle is blocked, and a blocked weapon does not fire.
//
// It expects its first child to carry the animator (with the states "Shoot" and "Reload") and the
// children "LeftHand", "RightHand", "Mesh" and "Barrel".
class WeaponBase : public Behaviour
{
public:
    enum class UseLeftHand
    {
        No = 0,
        Yes = 1,
    };
    enum class PositioningPresets
    {
        PistolPreset = 0,
        RiflePreset = 1,
        RpgPreset = 2,
        Custom = 3,
    };
    enum class ShootingMode
    {
        Raycast = 0,
        Projectile = 1,
    };
    enum class EjectShellType
    {
        // One ejection per shot.
        EjectShellDirectly = 0,
        // One ejection per reload.
        EjectShellWhenReload = 1,
    };

    // The weapon's four pose values in the holder's aim pivot space.
    struct CurrentPositioning
    {
        Vector3 defaultPosition;
        Quaternion defaultRotation = Quaternion::identity();
        Vector3 aimingPosition;
        Quaternion aimingRotation = Quaternion::identity();

        static CurrentPositioning defaultSettings() { return {}; }
    };

    // Where bullet holes come from.
    static constexpr const char* kBulletHolePath = "Prefabs/Particles/BulletHole";

    WeaponBase();

    // Finds the parts, so that they can be shown, hidden and gripped before the weapon starts.
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    // Starts one shot cycle when the weapon may fire; an empty magazine asks for a reload instead.
    void Shoot();
    // Starts a reload when the magazine is not full, the reserve holds bullets and none runs.
    void Reload();
    void AimAudio();
    // Taken into an inventory: no rigid body, the collider off, the stowed pose.
    void PutInInventory();
    // Back in the world: a rigid body of its own again and the collider on.
    void RemoveFromInventory();
    // Shows or hides the mesh; a hidden weapon snaps to its stowed pose.
    void ToggleRenderer(bool value);
    // One step of the glide toward the pose the holder's state asks for. The reference is not used.
    void MoveTo(const Transform* reference);
    void SetDefaultPositioning(const Vector3& defaultPos, const Quaternion& defaultRot, const Vector3& aimPos,
                               const Quaternion& aimRot);
    // Copies `positioningPreset` from the presets into the pose values; Custom keeps them. Throws
    // std::out_of_range for a value outside the enumeration.
    void UpdatePreset(const WeaponPresets& presets);

    // The holder; set when an inventory takes the weapon in.
    Ref<Player::HumanoidCore> humanoidCore;
    // Found when the weapon starts. The body and the collider are the weapon's own while it lies in
    // the world; the collider's length along z is also the muzzle test's.
    Ref<Rigidbody> rb;
    Ref<BoxCollider> bc;
    Ref<Transform> barrel;
    Ref<Transform> leftHand;
    Ref<Transform> rightHand;
    Ref<Animator> animator;

    // Muzzle effects, each optional.
    bool useMuzzleEffects = true;
    Ref<ParticleSystem> bulletTracerFX;
    Ref<ParticleSystem> muzzleFlashFX;
    Ref<ParticleSystem> muzzleSmokeFX;

    // Shell ejection: `shellCount` copies of `emptyShell` at `emptyShellPosRot`, pushed by
    // `shellEjectPosition` in their own axes.
    bool useShellEjection = false;
    EjectShellType ejectShellType = EjectShellType::EjectShellDirectly;
    float shellEjectDelay = 0.1f;
    const Template* emptyShell = nullptr;
    int shellCount = 0;
    Ref<Transform> emptyShellPosRot;
    Vector3 shellEjectPosition;

    // Magazine ejection: `currentMag` hides, a copy of `emptyMag` drops, and `currentMag` shows again.
    bool useMagEjection = false;
    float magEjectDelay = 0.1f;
    Ref<GameObject> currentMag;
    const Template* emptyMag = nullptr;
    float fullMagAppearDelay = 0.5f;

    // The left hand grips the weapon.
    bool usingLeftHand = false;
    bool shootProgress = false;
    // The muzzle is blocked.
    bool isColliding = false;
    bool reloadProgress = false;

    // Settings. The weapon's name; the inventory merges weapons of equal name.
    std::string weapon;
    int raysPerShot = 1;
    ShootingMode shootingMode = ShootingMode::Raycast;
    const Template* projectile = nullptr;
    // Hit points taken from a non-player character per ray hit.
    int damage = 0;
    int maxInClipBullets = 0;
    // Bullets outside the magazine.
    int reloadBullets = 0;
    // Seconds from a shot until the next may start.
    float fireRate = 0.0f;
    float recoil = 0.0f;
    // Seconds of a reload.
    float reloadTime = 0.0f;
    // Full when the weapon starts.
    int currentAmmo = 0;
    // The spread of the next rays; grows per shot and decays every physics step.
    float currentRecoil = 0.0f;

    // Positioning.
    UseLeftHand useLeftHand = UseLeftHand::Yes;
    PositioningPresets positioningPreset = PositioningPresets::PistolPreset;
    CurrentPositioning currentPositioning = CurrentPositioning::defaultSettings();

    std::shared_ptr<const AudioClip> shotAudio;
    std::shared_ptr<const AudioClip> noAmmoAudio;
    std::shared_ptr<const AudioClip> reloadAudio;
    std::shared_ptr<const AudioClip> aimAudio;
    std::shared_ptr<const AudioClip> switchAudio;

    // The stowed pose under the holder's aim pivot; the rotation as stored, not of unit length.
    static constexpr Vector3 inventoryPos{0.0f, -0.5f, 0.2f};
    static constexpr Quaternion inventoryRot{0.5f, -0.35f, 0.0f, 1.0f};

private:
    // Called by name after a delay.
    void ShellEjection();
    void FullMagAppear();
    Routine ShootProgress();
    Routine ReloadProgress();
    Routine ShellEjectProgress();
    Routine MagEjectProgress();
    void RaycastShoot();
    void HandleHit(const RaycastHit& hit);
    void ShotVisuals(const RaycastHit& hit);
    void ProjectileShoot();
    void MagEjection();
    void PlayMuzzleEffects();
    void DecayRecoil();
    void TestMuzzle();
    // A copy of an ejected part's template at the pose, moving with the holder; none without one.
    Rigidbody* Eject(const Template* part, const char* what, const Transform& at);
    bool HolderAims() const;
    void PlayOnce(const std::shared_ptr<const AudioClip>& clip);
    void PlayState(const char* state);
    // The grips back in the pose they had when the weapon started.
    void RestGrips();
    // Snaps to the stowed pose.
    void Stow();

    Ref<GameObject> mesh;
    Ref<AudioSource> audioS;
    Vector3 startPos[2];
    Quaternion startRot[2];
};

} // namespace Gaitwerk::Weapon
