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

namespace Gaitwerk::Player {
class HumanoidCore;
}

namespace Gaitwerk::Weapon {

// A weapon that a humanoid's inventory has taken in: it hangs under the holder's aim pivot, its
// holder's core drives it, and the holder's hands grip it through the IK. This is the side of the
// firearm that the holder's steps call on: showing and hiding it, the aim sound, gliding it into
// its pose every physics step, the shot cycle and the magazine reload. Where a shot goes once it
// is fired (rays, hits, projectiles, effects, ejected shells and magazines) is not here.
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

    // The weapon's four pose values in the holder's aim pivot space.
    struct CurrentPositioning
    {
        Vector3 defaultPosition;
        Quaternion defaultRotation = Quaternion::identity();
        Vector3 aimingPosition;
        Quaternion aimingRotation = Quaternion::identity();

        static CurrentPositioning defaultSettings() { return {}; }
    };

    // Finds the parts, so that they can be shown, hidden and gripped before the weapon starts.
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    // Starts one shot cycle when the weapon may fire; an empty magazine asks for a reload instead.
    void Shoot();
    // Starts a reload when the magazine is not full, the reserve holds bullets and none runs.
    void Reload();
    void AimAudio();
    // Shows or hides the mesh; a hidden weapon snaps to its stowed pose.
    void ToggleRenderer(bool value);
    // One step of the glide toward the pose the holder's state asks for. The reference is not used.
    void MoveTo(const Transform* reference);
    void SetDefaultPositioning(const Vector3& defaultPos, const Quaternion& defaultRot, const Vector3& aimPos,
                               const Quaternion& aimRot);

    // The holder; set when an inventory takes the weapon in.
    Ref<Player::HumanoidCore> humanoidCore;
    // Found when the weapon starts.
    Ref<Transform> barrel;
    Ref<Transform> leftHand;
    Ref<Transform> rightHand;
    Ref<Animator> animator;
    // The left hand grips the weapon.
    bool usingLeftHand = false;
    bool shootProgress = false;
    bool reloadProgress = false;
    // The weapon's name; the inventory merges weapons of equal name.
    std::string weapon;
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
    // Grows per shot and decays every physics step.
    float currentRecoil = 0.0f;
    UseLeftHand useLeftHand = UseLeftHand::Yes;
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
    Routine ShootProgress();
    Routine ReloadProgress();
    bool HolderAims() const;
    void PlayOnce(const std::shared_ptr<const AudioClip>& clip);
    void PlayState(const char* state);
    // The grips back in the pose they had when the weapon started.
    void RestGrips();

    Ref<GameObject> mesh;
    Ref<AudioSource> audioS;
    Vector3 startPos[2];
    Quaternion startRot[2];
};

} // namespace Gaitwerk::Weapon
