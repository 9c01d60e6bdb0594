#include "kit/weapon/WeaponBase.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "kit/player/HumanoidCore.h"

#include <algorithm>

namespace Gaitwerk::Weapon {

namespace {
// A holder that does not aim when the trigger is pulled gets this long to start.
constexpr float kAimWaitSeconds = 0.25f;
// Rest value and share per physics step of the recoil decay, for one ray per shot.
constexpr float kRecoilDecayShare = 0.02f;
constexpr float kRecoilGrowth = 0.02f;
// Fractions per second of the glide toward the pose.
constexpr float kPositionGlideRate = 6.0f;
constexpr float kRotationGlideRate = 8.0f;
constexpr float kCrouchPull = 0.1f;
constexpr float kAirborneLift = 0.3f;
constexpr float kAirbornePush = 0.1f;
} // namespace

void WeaponBase::Awake()
{
    Transform* body = transform().GetChild(0);
    if (body != nullptr) {
        animator = body->GetComponent<Animator>();
        leftHand = body->Find("LeftHand");
        rightHand = body->Find("RightHand");
        barrel = body->Find("Barrel");
        if (Transform* found = body->Find("Mesh"))
            mesh = found->gameObject();
    }
    audioS = GetComponent<AudioSource>();
}

void WeaponBase::Start()
{
    if (useLeftHand == UseLeftHand::Yes)
        usingLeftHand = true;
    currentAmmo = maxInClipBullets;
    if (leftHand) {
        startPos[0] = leftHand->localPosition();
        startRot[0] = leftHand->localRotation();
    }
    if (rightHand) {
        startPos[1] = rightHand->localPosition();
        startRot[1] = rightHand->localRotation();
    }
}

void WeaponBase::FixedUpdate()
{
    currentRecoil += (0.0f - currentRecoil) * kRecoilDecayShare;
    if (!humanoidCore || humanoidCore->currentWeapon.get() != this)
        return;
    if (useLeftHand == UseLeftHand::No)
        usingLeftHand = humanoidCore->isAiming;
}

bool WeaponBase::HolderAims() const
{
    return humanoidCore && humanoidCore->isAiming;
}

void WeaponBase::PlayOnce(const std::shared_ptr<const AudioClip>& clip)
{
    if (audioS && clip)
        audioS->PlayOneShot(clip);
}

void WeaponBase::PlayState(const char* state)
{
    if (animator)
        animator->Play(state, 0, 0.0f);
}

void WeaponBase::RestGrips()
{
    if (leftHand) {
        leftHand->SetLocalPosition(startPos[0]);
        leftHand->SetLocalRotation(startRot[0]);
    }
    if (rightHand) {
        rightHand->SetLocalPosition(startPos[1]);
        rightHand->SetLocalRotation(startRot[1]);
    }
}

void WeaponBase::Shoot()
{
    if (reloadProgress || shootProgress)
        return;
    if (currentAmmo >= 1) {
        StartCoroutine(ShootProgress());
        return;
    }
    if (currentAmmo == 0) {
        if (audioS && !audioS->isPlaying())
            PlayOnce(noAmmoAudio);
        Reload();
    }
}

Routine WeaponBase::ShootProgress()
{
    shootProgress = true;
    if (!HolderAims()) {
        co_await WaitForSeconds{kAimWaitSeconds};
        if (!HolderAims()) {
            shootProgress = false;
            co_return;
        }
    }
    if (animator)
        animator->Rebind();
    PlayState("Shoot");
    humanoidCore->recoil = Random::Range(recoil, 2.0f * recoil);
    PlayOnce(shotAudio);
    --currentAmmo;
    if (currentRecoil < recoil)
        currentRecoil += kRecoilGrowth;
    co_await WaitForSeconds{fireRate};
    shootProgress = false;
    RestGrips();
}

void WeaponBase::Reload()
{
    if (currentAmmo < maxInClipBullets && reloadBullets > 0 && !reloadProgress)
        StartCoroutine(ReloadProgress());
}

Routine WeaponBase::ReloadProgress()
{
    reloadProgress = true;
    shootProgress = false;
    const int toRefill = maxInClipBullets - currentAmmo;
    PlayState("Reload");
    PlayOnce(reloadAudio);
    co_await WaitForSeconds{reloadTime};
    const int moved = std::min(toRefill, reloadBullets);
    reloadBullets -= moved;
    currentAmmo += moved;
    reloadProgress = false;
    RestGrips();
}

void WeaponBase::AimAudio()
{
    PlayOnce(aimAudio);
}

void WeaponBase::ToggleRenderer(bool value)
{
    if (mesh)
        mesh->SetActive(value);
    if (value) {
        PlayOnce(switchAudio);
        return;
    }
    transform().SetLocalPosition(inventoryPos);
    transform().SetLocalRotation(inventoryRot.normalized());
}

void WeaponBase::MoveTo(const Transform*)
{
    if (!humanoidCore)
        return;
    const Player::HumanoidCore& holder = *humanoidCore;
    Vector3 position = currentPositioning.defaultPosition;
    Quaternion rotation = Quaternion::identity();
    if (!holder.isAiming && !reloadProgress) {
        if (holder.crouch) {
            position.z -= kCrouchPull;
        } else if (!holder.grounded) {
            position.y += kAirborneLift;
            position.z += kAirbornePush;
        }
        rotation = currentPositioning.defaultRotation;
    } else {
        if (reloadProgress)
            usingLeftHand = true;
        if (holder.halfSwitchingWeapons) {
            position = currentPositioning.aimingPosition;
            rotation = currentPositioning.aimingRotation;
        }
    }
    if (holder.switchingWeapons && !holder.halfSwitchingWeapons) {
        position = inventoryPos;
        rotation = inventoryRot;
    }
    position.z += holder.advancedSettings.bellyOffset;
    const float dt = Time::deltaTime();
    Transform& own = transform();
    own.SetLocalPosition(Vector3::Slerp(own.localPosition(), position, dt * kPositionGlideRate));
    // The stored poses need not be of unit length.
    own.SetLocalRotation(
        Quaternion::Slerp(own.localRotation(), rotation.normalized(), dt * kRotationGlideRate));
}

void WeaponBase::SetDefaultPositioning(const Vector3& defaultPos, const Quaternion& defaultRot,
                                       const Vector3& aimPos, const Quaternion& aimRot)
{
    currentPositioning = {defaultPos, defaultRot, aimPos, aimRot};
}

} // namespace Gaitwerk::Weapon
