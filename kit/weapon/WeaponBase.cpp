/*
 * Drives a firearm through timed coroutines that share a few flags and counters. Shoot and Reload
 * check whether a cycle may start; ShootProgress and ReloadProgress then hold `shootProgress` or
 * `reloadProgress` across their waits, and Shoot turns requests away while either is set. A shot
 * leads through two raycasts to HandleHit, or to a copy of the projectile template, while shells
 * and magazines leave through Eject. FixedUpdate settles the spread that shots raise and refreshes
 * `isColliding`, which also stops Shoot. Awake has to find the parts before Start stores the grip
 * poses that RestGrips brings back after a shot or reload.
 */
#include "kit/weapon/WeaponBase.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/CallableRegistry.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "kit/camera/CameraCore.h"
#include "kit/player/HumanoidCore.h"
#include "kit/player/HumanoidHealth.h"
#include "kit/weapon/WeaponPresets.h"

#include <algorithm>

namespace Gaitwerk::Weapon {

namespace {
// A holder that does not aim when the trigger is pulled gets this long to start.
constexpr float kAimWaitSeconds = 0.25f;
// Rest value and share per physics step of the recoil decay, for one ray per shot.
constexpr float kRecoilDecayShare = 0.02f;
constexpr float kRecoilGrowth = 0.02f;
// Several rays per shot keep some spread at rest.
constexpr float kSpreadRecoilRest = 0.025f;
constexpr float kSpreadRecoilDecayShare = 0.03f;
// Bullet holes: a side of 0.1 to 0.2 m, lifted 2 cm off the surface.
constexpr float kBulletHoleSmallest = 0.1f;
constexpr float kBulletHoleLargest = 0.2f;
constexpr float kBulletHoleLift = 0.02f;
// Spin given to an ejected shell in its own axes, whole numbers, the upper ends exclusive.
constexpr int kShellSpinLowest = -100;
constexpr int kShellSpinHighest = 100;
constexpr int kShellRollLowest = 200;
constexpr int kShellRollHighest = 500;
// Fractions per second of the glide toward the pose.
constexpr float kPositionGlideRate = 6.0f;
constexpr float kRotationGlideRate = 8.0f;
constexpr float kCrouchPull = 0.1f;
constexpr float kAirborneLift = 0.3f;
constexpr float kAirbornePush = 0.1f;
} // namespace

// Invoke looks these two methods up by text, so the names here must match the ones passed to it in
// ShootProgress and MagEjection.
WeaponBase::WeaponBase()
{
    CallableRegistry::Register<WeaponBase>("ShellEjection", &WeaponBase::ShellEjection);
    CallableRegistry::Register<WeaponBase>("FullMagAppear", &WeaponBase::FullMagAppear);
}

void WeaponBase::Awake()
{
    // Without a first child the part references stay empty, and the code that uses them tests for
    // that.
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
    rb = GetComponent<Rigidbody>();
    bc = GetComponent<BoxCollider>();
}

void WeaponBase::Start()
{
    if (useLeftHand == UseLeftHand::Yes)
        usingLeftHand = true;
    currentAmmo = maxInClipBullets;
    // RestGrips writes these values back, so they have to be taken before an animation moves the
    // grips. Index 0 is the left hand, index 1 the right.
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
    // Runs before the holder test, so the spread of a stowed or dropped weapon settles too.
    DecayRecoil();
    if (!humanoidCore || humanoidCore->currentWeapon.get() != this)
        return;
    // A weapon without a permanent left-hand grip takes the hand while aiming. This also ends the
    // grip that MoveTo switches on for a reload.
    if (useLeftHand == UseLeftHand::No)
        usingLeftHand = humanoidCore->isAiming;
    TestMuzzle();
}

void WeaponBase::DecayRecoil()
{
    const bool oneRay = raysPerShot == 1;
    const float rest = oneRay ? 0.0f : kSpreadRecoilRest;
    const float share = oneRay ? kRecoilDecayShare : kSpreadRecoilDecayShare;
    // Covers a fixed share of the remaining distance per step, so it slows near the rest value.
    // One ray: 0.1 becomes 0.098. Several rays: a spread of 0 climbs by 0.025 * 0.03 = 0.00075.
    currentRecoil += (rest - currentRecoil) * share;
}

void WeaponBase::TestMuzzle()
{
    const float length = bc ? bc->size.get().z : 0.0f;
    const Vector3 position = transform().position();
    const Vector3 forward = transform().forward();
    // The line starts two collider lengths behind the origin and ends one ahead: a length of 0.5
    // tests from -1.0 to +0.5 along forward. Starting that far back also finds a wall that the
    // weapon has already been pushed through. Only the Default layer counts.
    isColliding = Physics::Linecast(position - forward * (2.0f * length), position + forward * length,
                                    1 << LayerMask::NameToLayer("Default"));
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

// Without an animator nothing plays, and the shot and reload cycles still keep their times, since
// those come from waits and not from the animation.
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

// ---- The shot ---------------------------------------------------------------------------------------

void WeaponBase::Shoot()
{
    if (isColliding || reloadProgress || shootProgress)
        return;
    if (currentAmmo >= 1) {
        StartCoroutine(ShootProgress());
        return;
    }
    if (currentAmmo == 0) {
        if (audioS && !audioS->isPlaying())
            PlayOnce(noAmmoAudio);
        // Asked for even while the empty click is still sounding; Reload itself decides whether
        // the reserve allows it.
        Reload();
    }
}

Routine WeaponBase::ShootProgress()
{
    // Set before the first wait, so that further Shoot calls during the aiming delay do not start
    // a second cycle.
    shootProgress = true;
    if (!HolderAims()) {
        co_await WaitForSeconds{kAimWaitSeconds};
        // Giving up here costs no bullet. Past this point `humanoidCore` is known to be set, which
        // the recoil line below relies on.
        if (!HolderAims()) {
            shootProgress = false;
            co_return;
        }
    }
    if (animator)
        animator->Rebind();
    PlayState("Shoot");
    if (useMuzzleEffects)
        PlayMuzzleEffects();
    // The kick is drawn anew per shot between one and two times `recoil`: a value of 0.5 gives 0.5
    // to 1.0.
    humanoidCore->recoil = Random::Range(recoil, 2.0f * recoil);
    if (ejectShellType == EjectShellType::EjectShellDirectly)
        Invoke("ShellEjection", shellEjectDelay);
    PlayOnce(shotAudio);
    // The bullet is spent before the shot is worked out, so a ray that meets nothing or a missing
    // projectile template still costs one.
    --currentAmmo;
    if (shootingMode == ShootingMode::Projectile)
        ProjectileShoot();
    else
        RaycastShoot();
    // Raised after the rays, so a shot flies with the spread left by earlier ones. The test comes
    // before the addition, so the limit can be passed by less than one step: with `recoil` 0.05, a
    // spread of 0.04 becomes 0.06.
    if (currentRecoil < recoil)
        currentRecoil += kRecoilGrowth;
    // `shootProgress` stays set through this wait, which is what spaces the shots by `fireRate`.
    co_await WaitForSeconds{fireRate};
    shootProgress = false;
    RestGrips();
}

void WeaponBase::PlayMuzzleEffects()
{
    for (const Ref<ParticleSystem>& effect : {muzzleFlashFX, muzzleSmokeFX, bulletTracerFX})
        if (effect)
            effect->Play();
}

// Works in two stages per ray: the camera ray finds the point aimed at, then a ray from the barrel
// toward that point finds what is really struck. Cover between barrel and target therefore takes
// the hit, even when the camera sees past it.
void WeaponBase::RaycastShoot()
{
    const Camera::CameraCore* camera = Camera::CameraCore::Instance();
    if (camera == nullptr || !camera->cameraObject || !barrel)
        return;
    const Transform& view = camera->cameraObject->transform();
    for (int i = 0; i < raysPerShot; ++i) {
        Vector3 spread = Random::insideUnitSphere() * currentRecoil;
        // Later rays scatter wider: with `currentRecoil` 0.05, rays 0 and 1 stray by up to 0.05
        // and ray 3 by up to 0.15.
        if (i >= 1)
            spread = spread * static_cast<float>(i);
        RaycastHit aimed;
        // A ray into empty space has no point to aim the barrel at and is dropped; the remaining
        // rays go on.
        if (!Physics::Raycast(view.position(), view.forward() + spread, aimed))
            continue;
        RaycastHit hit;
        if (!Physics::Raycast(barrel->position(), aimed.point - barrel->position(), hit))
            continue;
        Debug::Log("We have a Transform: " + hit.transform->name());
        HandleHit(hit);
    }
}

void WeaponBase::HandleHit(const RaycastHit& hit)
{
    // The tag is read from the part that was struck, while the core and health are looked up on
    // its root, so colliders on limbs need the "Npc" tag themselves.
    if (hit.transform->gameObject().tag() != "Npc") {
        ShotVisuals(hit);
        return;
    }
    const Transform& root = hit.transform->root();
    if (root.GetComponent<Player::HumanoidCore>() == nullptr)
        return;
    if (Player::HumanoidHealth* health = root.GetComponent<Player::HumanoidHealth>())
        health->Damage(damage);
}

void WeaponBase::ShotVisuals(const RaycastHit& hit)
{
    const std::string& tag = hit.transform->gameObject().tag();
    // Untagged objects get no hole either, so a surface needs a tag of its own to show one.
    if (tag.empty() || tag == "Weapon" || tag == "Player" || tag == "Npc")
        return;
    // Turns the template's up axis onto the surface normal, so the hole lies flat; x and z share
    // one random size and y keeps 1.
    const Quaternion rotation = Quaternion::FromToRotation(Vector3::up(), hit.normal);
    const float size = Random::Range(kBulletHoleSmallest, kBulletHoleLargest);
    const Template* hole = Resources::Load(kBulletHolePath);
    if (hole == nullptr) {
        Debug::LogWarning(Format("[WeaponBase] No template under {0}; the hit on {1} leaves no hole",
                                 kBulletHolePath, hit.transform->name()));
        return;
    }
    Transform& placed = Instantiate(*hole, hit.point, rotation).transform();
    // Lift and scale come before SetParent, because afterwards local values would be measured in
    // the struck object's space. As its child, the hole then moves with that object.
    placed.SetLocalPosition(placed.localPosition() + hit.normal * kBulletHoleLift);
    placed.SetLocalScale({size, 1.0f, size});
    placed.SetParent(hit.transform, true);
}

void WeaponBase::ProjectileShoot()
{
    if (projectile == nullptr) {
        Debug::LogWarning(
            Format("[WeaponBase] {0} has no projectile template; the shot launches nothing", name()));
        return;
    }
    if (!barrel)
        return;
    RaycastHit aimed;
    bool hitSomething = false;
    const Camera::CameraCore* camera = Camera::CameraCore::Instance();
    if (camera != nullptr && camera->cameraObject) {
        const Transform& view = camera->cameraObject->transform();
        hitSomething = Physics::Raycast(view.position(), view.forward(), aimed);
    }
    // Starts along the barrel and turns to the camera's target only if the view ray met something
    // and the holder still aims. The spread in `currentRecoil` plays no part here.
    Transform& launched = Instantiate(*projectile, barrel->position(), barrel->rotation()).transform();
    if (hitSomething && HolderAims())
        launched.LookAt(aimed.point);
}

// ---- Reloading and ejection -------------------------------------------------------------------------

void WeaponBase::Reload()
{
    // A second request during a reload is dropped, so the same gap is not refilled twice.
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
    if (ejectShellType == EjectShellType::EjectShellWhenReload)
        StartCoroutine(ShellEjectProgress());
    // Ejection runs beside the reload; its delays count from the start of the reload and do not
    // lengthen it.
    StartCoroutine(MagEjectProgress());
    co_await WaitForSeconds{reloadTime};
    // Bullets change hands only after the full wait. With a magazine of 30 holding 12 and a
    // reserve of 10, 18 are wanted, 10 move, and the counts end at 22 and 0.
    const int moved = std::min(toRefill, reloadBullets);
    reloadBullets -= moved;
    currentAmmo += moved;
    reloadProgress = false;
    RestGrips();
}

Routine WeaponBase::ShellEjectProgress()
{
    co_await WaitForSeconds{shellEjectDelay};
    ShellEjection();
}

Routine WeaponBase::MagEjectProgress()
{
    co_await WaitForSeconds{magEjectDelay};
    MagEjection();
}

// Returns null without a template, and also when the copy carries no rigid body; in that case the
// copy still exists but gets no velocity. `what` serves only the warning.
Rigidbody* WeaponBase::Eject(const Template* part, const char* what, const Transform& at)
{
    if (part == nullptr) {
        Debug::LogWarning(
            Format("[WeaponBase] {0} has no {1} template; nothing is thrown out", name(), what));
        return nullptr;
    }
    GameObject& copy = Instantiate(*part, at.position(), at.rotation());
    Rigidbody* body = copy.GetComponent<Rigidbody>();
    // Starting at the holder's velocity keeps a part from falling behind a running holder.
    if (body != nullptr && humanoidCore && humanoidCore->rb)
        body->SetVelocity(humanoidCore->rb->velocity());
    return body;
}

// Reached through Invoke after a shot or through ShellEjectProgress during a reload; both have
// already waited `shellEjectDelay`.
void WeaponBase::ShellEjection()
{
    if (!useShellEjection || shellCount < 1)
        return;
    const Transform& at = emptyShellPosRot ? *emptyShellPosRot : transform();
    for (int i = 0; i < shellCount; ++i) {
        Rigidbody* shell = Eject(emptyShell, "shell", at);
        if (shell == nullptr)
            continue;
        shell->AddRelativeForce(shellEjectPosition, ForceMode::Force);
        const int x = Random::Range(kShellSpinLowest, kShellSpinHighest);
        const int y = Random::Range(kShellSpinLowest, kShellSpinHighest);
        // The roll about z keeps one direction, 200 to 499, while x and y may tumble either way,
        // -100 to 99.
        const int z = Random::Range(kShellRollLowest, kShellRollHighest);
        shell->AddRelativeTorque(Vector3(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)),
                                 ForceMode::VelocityChange);
    }
}

void WeaponBase::MagEjection()
{
    if (!useMagEjection || !currentMag)
        return;
    // Hidden before the copy appears in the same place, so two magazines are not shown at once.
    // With the default delays it returns 0.1 + 0.5 = 0.6 seconds after the reload began.
    currentMag->SetActive(false);
    Eject(emptyMag, "magazine", currentMag->transform());
    Invoke("FullMagAppear", fullMagAppearDelay);
}

void WeaponBase::FullMagAppear()
{
    // Tested again, since the magazine may have gone during the delay.
    if (currentMag)
        currentMag->SetActive(true);
}

void WeaponBase::AimAudio()
{
    PlayOnce(aimAudio);
}

void WeaponBase::PutInInventory()
{
    if (rb)
        Object::Destroy(rb.get());
    rb = nullptr;
    // Switched off rather than removed: TestMuzzle still reads its size while the weapon is held.
    if (bc)
        bc->SetEnabled(false);
    Stow();
}

// Adds a body without looking for an existing one, so PutInInventory must have run before. Pose
// and holder stay as they are.
void WeaponBase::RemoveFromInventory()
{
    rb = &gameObject().AddComponent<Rigidbody>();
    if (bc)
        bc->SetEnabled(true);
}

void WeaponBase::Stow()
{
    transform().SetLocalPosition(inventoryPos);
    // The stored rotation has a length of about 1.17 and must be brought to 1 before use.
    transform().SetLocalRotation(inventoryRot.normalized());
}

void WeaponBase::ToggleRenderer(bool value)
{
    if (mesh)
        mesh->SetActive(value);
    // A shown weapon keeps its stowed pose, and MoveTo glides it up from there.
    if (value) {
        PlayOnce(switchAudio);
        return;
    }
    Stow();
}

void WeaponBase::MoveTo(const Transform*)
{
    if (!humanoidCore)
        return;
    const Player::HumanoidCore& holder = *humanoidCore;
    Vector3 position = currentPositioning.defaultPosition;
    Quaternion rotation = Quaternion::identity();
    if (!holder.isAiming && !reloadProgress) {
        // Crouching wins over being airborne, so the two offsets do not add up.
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
        // While aiming or reloading, the aiming pose applies only with `halfSwitchingWeapons` set;
        // otherwise the default position stays, with no rotation.
        if (holder.halfSwitchingWeapons) {
            position = currentPositioning.aimingPosition;
            rotation = currentPositioning.aimingRotation;
        }
    }
    // Comes last so that it overrides the poses chosen above: the weapon sinks to its stowed pose
    // until the switch is half done. The belly offset below is still added.
    if (holder.switchingWeapons && !holder.halfSwitchingWeapons) {
        position = inventoryPos;
        rotation = inventoryRot;
    }
    position.z += holder.advancedSettings.bellyOffset;
    const float dt = Time::deltaTime();
    Transform& own = transform();
    // Moves a share of the remaining way per call, fast at first and then slower: a frame of 0.02
    // seconds covers 12 percent of the position and 16 percent of the rotation.
    own.SetLocalPosition(Vector3::Slerp(own.localPosition(), position, dt * kPositionGlideRate));
    // The stored poses need not be of unit length.
    own.SetLocalRotation(
        Quaternion::Slerp(own.localRotation(), rotation.normalized(), dt * kRotationGlideRate));
}

// Leaves `positioningPreset` alone, so a later UpdatePreset replaces these values unless the
// preset is Custom.
void WeaponBase::SetDefaultPositioning(const Vector3& defaultPos, const Quaternion& defaultRot,
                                       const Vector3& aimPos, const Quaternion& aimRot)
{
    currentPositioning = {defaultPos, defaultRot, aimPos, aimRot};
}

void WeaponBase::UpdatePreset(const WeaponPresets& presets)
{
    // Find throws before the assignment, so a bad preset value leaves the current pose untouched.
    if (const std::optional<CurrentPositioning> preset = presets.Find(positioningPreset))
        currentPositioning = *preset;
    Debug::Log("Preset Updated");
}

} // namespace Gaitwerk::Weapon
