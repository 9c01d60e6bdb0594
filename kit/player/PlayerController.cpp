/*
 * Drives the humanoid, the camera and, when one is set, a boat from the player's input. Each frame
 * Update reads the axes, settles the camera target, handles the keys and finally turns the view
 * and the axes into movement and heading. LateUpdate then bends the spine toward the aim, or lets
 * the aim state follow the spine, and places the head's look-at point. Most results are written
 * into the core's public fields, where `rotationAux`, `aimRotationAux` and `aimRotationSpineAux`
 * carry smoothed rotations from frame to frame. Both halves do nothing until IsReady holds, and
 * their helpers rely on that check.
 */
#include "kit/player/PlayerController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/TouchControls.h"
#include "game/boat/Boat.h"
#include "kit/camera/CameraCore.h"
#include "kit/player/HumanoidCore.h"
#include "kit/player/HumanoidPickup.h"
#include "kit/player/IKControl.h"
#include "kit/player/RagdollHelper.h"
#include "kit/weapon/WeaponBase.h"

namespace Gaitwerk::Player {

namespace {
using Camera::CameraCore;

constexpr float kShoulderCastRadius = 0.2f;
// The rates below are multiplied by the frame time to give a blend fraction: 10 at 0.02 s covers a
// fifth of the remaining way in one frame.
constexpr float kTurnRate = 10.0f;
constexpr float kCameraHeightRate = 6.0f;
constexpr float kAimRate = 15.0f;
constexpr float kSpineRelaxRate = 20.0f;
constexpr float kLookRate = 10.0f;
// The spine leans over the camera's shoulder while crouched.
constexpr float kCrouchShoulderShift = 0.3f;
constexpr float kCrouchAimDown = -0.5f;
// Cover ahead on the camera's side with free space beside it: the body leans out past it.
constexpr float kCoverReach = 2.0f;
constexpr float kCoverRayHeight = 0.5f;
constexpr float kCoverRaySpread = 0.15f;
constexpr float kCoverSideStep = 0.75f;
constexpr float kLean = 0.2f;

Vector3 Flat(const Vector3& v)
{
    return {v.x, 0.0f, v.z};
}

// Gives the world direction of the spine bone's axis that the settings name as its front. A value
// outside the six yields zero, which is no usable facing.
Vector3 SpineFacing(const Transform& spine, HumanoidCore::Direction direction)
{
    using Direction = HumanoidCore::Direction;
    switch (direction) {
    case Direction::Forward:
        return spine.forward();
    case Direction::Back:
        return -spine.forward();
    case Direction::Up:
        return spine.up();
    case Direction::Down:
        return -spine.up();
    case Direction::Left:
        return -spine.right();
    case Direction::Right:
        return spine.right();
    }
    return Vector3::zero();
}
} // namespace

void PlayerController::Start()
{
    loadedEquipmentPlugin = static_cast<bool>(humanoidEquipment);
    if (loadedEquipmentPlugin)
        Debug::Log("[PlayerController] Loaded Equipment Plugin");
    loadedPickupPlugin = static_cast<bool>(humanoidPickup);
    if (loadedPickupPlugin)
        Debug::Log("[PlayerController] Loaded Pickup Plugin");
    cameraCore = CameraCore::Instance();
    // The shoulder offset that HandleCameraTarget puts back whenever the character is not aiming,
    // so it has to be taken before the first frame.
    originalSide = cameraCore ? cameraCore->targetOffset.x : 0.0f;
}

bool PlayerController::IsReady() const
{
    // Lists what the update helpers dereference without a check of their own; a helper that needs
    // another reference must test it or have it added here.
    return humanoidCore && cameraCore && cameraCore->cameraObject && humanoidCore->transformToRotate &&
           humanoidCore->playerAnimator;
}

bool PlayerController::MobileInput() const
{
    return playerInput && playerInput->mobileInputEnabled();
}

Boat* PlayerController::DrivenBoat() const
{
    return _isBoatControl ? _boat.get() : nullptr;
}

void PlayerController::SetBoat(Boat* boat)
{
    _boat = boat;
    // Passing null ends boat control, and input goes to the character again.
    _isBoatControl = static_cast<bool>(_boat);
}

void PlayerController::ForceRotate(const Transform& targetTransform)
{
    if (!humanoidCore || !humanoidCore->transformToRotate)
        return;
    // Stored as well as applied: PlayerMovement turns the body toward `rotationAux`, so setting
    // only the transform would let it swing back to the old heading.
    humanoidCore->rotationAux = targetTransform.rotation() * Quaternion::AngleAxis(180.0f, Vector3::up());
    humanoidCore->transformToRotate->SetRotation(humanoidCore->rotationAux);
}

void PlayerController::ForceMove(const Transform& targetTransform)
{
    if (humanoidCore && humanoidCore->playerAnimator)
        humanoidCore->playerAnimator->transform().SetPosition(targetTransform.position());
}

// ---- The frame ------------------------------------------------------------------------------------

void PlayerController::Update()
{
    if (!IsReady())
        return;
    if (humanoidCore->isAttacking) {
        // An attack holds the character and the camera; the last move input is kept.
        humanoidCore->SetXAxis(0.0f);
        humanoidCore->SetYAxis(0.0f);
    } else if (MobileInput()) {
        ReadTouchInput();
    } else {
        ReadKeyboardAndMouse();
    }
    // Must run before HandleKeyPress, because SwitchCameraSide relies on the shoulder probes made
    // in here.
    HandleCameraTarget();
    HandleKeyPress();
    PlayerMovement();
}

void PlayerController::ReadTouchInput()
{
    const Vector2 stick = playerInput->moveAxis();
    // Any deflection of the stick counts as full input.
    const Vector3 move = Vector3(stick.x, 0.0f, stick.y).normalized();
    // A stick at (0.3, 0.4) has length 0.5 and becomes (0.6, 0.8); without a press the axis is
    // zero.
    movementAxis = playerInput->isMovePressed() ? Vector2(move.x, move.z) : Vector2::zero();
    SetCharacterAxes();
    const Vector2 look = playerInput->lookInput();
    cameraCore->SetCameraX(look.x * mouseSensitivity);
    cameraCore->SetCameraZ(-look.y * mouseSensitivity);
}

void PlayerController::ReadKeyboardAndMouse()
{
    movementAxis = {Input::GetAxisRaw("Horizontal"), Input::GetAxisRaw("Vertical")};
    SetCharacterAxes();
    cameraCore->SetCameraX(Input::GetAxisRaw("Mouse X") * mouseSensitivity);
    cameraCore->SetCameraZ(-Input::GetAxisRaw("Mouse Y") * mouseSensitivity);
}

void PlayerController::SetCharacterAxes()
{
    // While a boat is driven the character's axes are left alone; `movementAxis` is still filled
    // and PlayerMovement hands it to the boat.
    if (DrivenBoat() != nullptr)
        return;
    humanoidCore->SetXAxis(movementAxis.x);
    humanoidCore->SetYAxis(movementAxis.y);
}

void PlayerController::HandleKeyPress()
{
    if (Input::GetKeyDown(switchAimSideKey) && canSwitchAimSide)
        SwitchCameraSide();
    // The key counts in every frame it is held, not only on the press.
    const bool jump = (MobileInput() && playerInput->isJumpPressed()) || Input::GetKey(jumpKey);
    if (jump) {
        if (Boat* boat = DrivenBoat()) {
            boat->GetOut();
        } else {
            humanoidCore->Jump();
            humanoidCore->SetStand();
        }
    }
    // The position in the list is the weapon index passed to the core: the first key asks for
    // index 0.
    for (size_t slot = 0; slot < keyCodes.size(); ++slot)
        if (Input::GetKeyDown(keyCodes[slot]))
            humanoidCore->SwitchWeapon(static_cast<int>(slot));
    // Hold mode reports the key's state in every frame; otherwise each press flips running on or
    // off.
    if (runMode == RunMode::Hold)
        humanoidCore->PlayerRun(Input::GetKey(runKey));
    else if (Input::GetKeyDown(runKey))
        humanoidCore->ToggleRun();
    if (Input::GetKeyDown(reloadKey))
        humanoidCore->ReloadWeapon();
    // With automatic pick-up on, the component takes items in its own update and the key is
    // ignored.
    if (loadedPickupPlugin && humanoidPickup && !humanoidPickup->automaticPickup &&
        Input::GetKeyDown(pickUpWeaponKey))
        humanoidPickup->PickUpItem();
}

void PlayerController::PlayerMovement()
{
    HumanoidCore& core = *humanoidCore;
    if (core.humanoidStatus == HumanoidCore::Status::Dead)
        return;
    const Transform& view = cameraCore->cameraObject->transform();
    const Vector3 f = view.forward();
    const Vector3 r = view.right();
    // The boat receives the raw input axes, not camera-relative ones, and returning here leaves
    // the character's move axis and heading as they were.
    if (Boat* boat = DrivenBoat()) {
        boat->moveAxis = {movementAxis.x, 0.0f, movementAxis.y};
        return;
    }
    // Input is turned into the camera's directions with height dropped. With the camera facing +z,
    // x = 1 and y = 0 give (1, 0, 0).
    const float x = movementAxis.x;
    const float y = movementAxis.y;
    // The core normalises it for its speed.
    core.moveAxis = {f.x * y + r.x * x, 0.0f, f.z * y + r.z * x};
    // While aiming the body faces where the camera looks, even when it moves sideways or backward.
    if (core.isAiming)
        core.rotationAux = Quaternion::LookRotation(Flat(f));
    core.transformToRotate->SetRotation(Quaternion::Lerp(core.playerAnimator->transform().rotation(),
                                                         core.rotationAux, kTurnRate * Time::deltaTime()));
    // Set after the turn above, so a new walking direction takes effect in the next frame. Zero
    // movement is skipped because it has no direction to face; the last heading stays.
    if (core.moveAxis != Vector3::zero() && !core.isAiming)
        core.rotationAux = Quaternion::LookRotation(core.moveAxis);
}

// ---- The camera target ----------------------------------------------------------------------------

void PlayerController::HandleCameraTarget()
{
    ProbeShoulders();
    CameraCore& camera = *cameraCore;
    const HumanoidCore& core = *humanoidCore;
    if (core.isAiming) {
        sideCollision = currentSideCollision;
        // Swaps shoulders only if the current side is blocked and the other is free. The offset
        // from before the swap is saved, so leaving the aim restores it.
        if (currentSideCollision && !oppositeSideCollision) {
            originalSide = camera.targetOffset.x;
            camera.targetOffset.x = -camera.targetOffset.x;
        }
    } else {
        sideCollision = false;
        camera.targetOffset.x = originalSide;
    }
    if (core.isAiming)
        camera.targetDistanceModifier = aimCameraDifference;
    else
        camera.targetDistanceModifier = core.isSwimming ? swimCameraDifference : 0.0f;
    FollowBodyOrHips();
}

void PlayerController::ProbeShoulders()
{
    const CameraCore& camera = *cameraCore;
    // Without a pivot the results of the last probe stay in force.
    if (!camera.cameraPivot[0])
        return;
    const Transform& view = camera.cameraObject->transform();
    const Vector3 f = view.forward();
    const Vector3 r = view.right();
    const Vector3 pivot = camera.cameraPivot[0]->position();
    const float side = camera.useTargetOffset ? camera.targetOffset.x : 0.0f;
    const float reach = camera.targetDistance * 0.5f;
    RaycastHit hit;
    // Sweeps a sphere from the pivot backward and toward the current shoulder, over half the
    // camera distance; the next line mirrors it for the other shoulder. With the offset unused,
    // `side` is 0 and both sweeps run straight back.
    currentSideCollision = Physics::SphereCast(pivot, kShoulderCastRadius, -f + r * side, hit, reach);
    oppositeSideCollision = Physics::SphereCast(pivot, kShoulderCastRadius, -f - r * side, hit, reach);
}

void PlayerController::FollowBodyOrHips()
{
    CameraCore& camera = *cameraCore;
    const HumanoidCore& core = *humanoidCore;
    const bool animated =
        !core.ragdollHelper || core.ragdollHelper->state == RagdollHelper::RagdollState::animated;
    // While the ragdoll is not in its animated state the camera follows the first bone body, with
    // the shoulder offset off. If there is none, the present target stays.
    if (!animated) {
        Transform* hips =
            core.boneRb.empty() || !core.boneRb.front() ? nullptr : &core.boneRb.front()->transform();
        if (hips != nullptr && camera.target != hips) {
            camera.target = hips;
            camera.useTargetOffset = false;
        }
        return;
    }
    Transform* body = &core.playerAnimator->transform();
    // Acts only on a change of target, so `useTargetOffset` is not overwritten in every frame.
    if (camera.target != body) {
        camera.target = body;
        camera.useTargetOffset = true;
    }
}

void PlayerController::SwitchCameraSide()
{
    // A swap into a blocked shoulder is refused.
    if (oppositeSideCollision)
        return;
    cameraCore->targetOffset.x = -cameraCore->targetOffset.x;
    // Saved as the new resting side; otherwise HandleCameraTarget would undo the swap in the next
    // frame without aiming.
    originalSide = cameraCore->targetOffset.x;
}

// ---- After animation: aim and spine ---------------------------------------------------------------

void PlayerController::LateUpdate()
{
    if (!IsReady())
        return;
    const HumanoidCore& core = *humanoidCore;
    if (core.humanoidType == HumanoidCore::Type::Npc || core.humanoidStatus == HumanoidCore::Status::Dead ||
        !core.aimHelperSpine)
        return;
    // A bare-handed fighter's spine is left to the animation.
    bool turnsSpine = true;
    if (core.isAiming)
        turnsSpine = AimSpine();
    else
        RelaxSpine();
    // With the animator disabled the spine bone is not written, though the smoothed rotations have
    // still been updated.
    if (turnsSpine && core.playerAnimator->enabled())
        core.aimHelperSpine->SetRotation(core.aimRotationSpineAux);
    // From the head where the spine has put it.
    PlaceLookAtPoint();
}

// Computes the smoothed aim and spine rotations for a character that is aiming. The result tells
// LateUpdate whether to write the spine bone.
bool PlayerController::AimSpine()
{
    HumanoidCore& core = *humanoidCore;
    const Transform& view = cameraCore->cameraObject->transform();
    const Vector3 f = view.forward();
    const Vector3 r = view.right();
    const Vector3 u = view.up();
    const float dt = Time::deltaTime();
    const bool blocked = core.SomethingInFront();
    // A level view (f.y = 0, u.y = 1) gives -0.2, the lower limit. Looking up by 45 degrees gives
    // about 0.71 - 0.14 = 0.57, which is cut to 0.35.
    float spineHeight = Mathf::Clamp(f.y - u.y / 5.0f, -0.2f, 0.35f);
    float aimHeight = f.y;
    if (blocked) {
        // Something close in front levels the spine and keeps the aim from pointing below the
        // horizon.
        spineHeight = 0.0f;
        aimHeight = Mathf::Clamp(aimHeight, 0.0f, 1.0f);
    }
    if (autoLean) {
        // Leaning needs cover with a free side, a current weapon and no reload under way; the sign
        // follows the camera's shoulder.
        const bool leans =
            SomethingInFrontAim(kCoverReach) && core.currentWeapon && !core.currentWeapon->reloadProgress;
        core.lean = leans ? (cameraCore->targetOffset.x > 0.0f ? -kLean : kLean) : 0.0f;
    }
    Vector3 spine(f.x - u.x / 5.0f, spineHeight, f.z - u.z / 5.0f);
    if (core.crouch) {
        // Crouching narrows how far the aim may tilt and shifts the spine toward the camera's
        // side. Its fixed downward tilt gives way when something blocks the front.
        aimHeight = Mathf::Clamp(aimHeight, -0.7f, 0.4f);
        spine += (cameraCore->targetOffset.x > 0.0f ? r : -r) * kCrouchShoulderShift;
        if (!blocked)
            spine.y = kCrouchAimDown;
    }
    // Recoil pushes the aim along the camera's up: a recoil of 1 adds a tenth of that vector here
    // and a fifth to the spine below.
    const Quaternion aim = Quaternion::LookRotation(Vector3(f.x, aimHeight, f.z) + u * (core.recoil / 10.0f));
    core.aimRotationAux = Quaternion::Lerp(core.aimRotationAux, aim, kAimRate * dt);
    // A bare-handed fighter aims but keeps its spine to the animation.
    if (core.playerFeatures.canMeleeAttack && !core.equippedWeapon)
        return false;
    // The twist is taken as it stands, without normalising.
    const Quaternion twist(0.0f, 0.5f, core.lean, 1.0f);
    // Read from the right: the spine's starting rotation, then the twist with its lean, then the
    // turn toward the view. Swapping the factors would change the axes the twist acts on.
    const Quaternion target =
        Quaternion::LookRotation(spine + u * (core.recoil / 5.0f)) * twist * core.startSpineRot;
    core.aimRotationSpineAux = Quaternion::Lerp(core.aimRotationSpineAux, target, kAimRate * dt);
    return true;
}

// Tells whether cover stands ahead while the camera's shoulder side is open, using two rays from
// half a unit above the body's position. With the view along +z and a positive offset, the first
// runs along (-0.15, 0, 1) and must hit; the second starts 0.75 to the right, runs along (0.75, 0,
// 1) and must miss.
bool PlayerController::SomethingInFrontAim(float distance) const
{
    const HumanoidCore& core = *humanoidCore;
    const Transform& view = cameraCore->cameraObject->transform();
    const Vector3 f = view.forward();
    // Away from the camera's shoulder.
    const Vector3 side = cameraCore->targetOffset.x > 0.0f ? -view.right() : view.right();
    const Transform& body = *core.transformToRotate;
    const Vector3 origin = body.position() + body.up() * kCoverRayHeight;
    // The view's own height is left out, so looking up or down does not tilt the rays into the sky
    // or the ground.
    const Vector3 past(f.x + kCoverRaySpread * side.x, kCoverRaySpread * side.y,
                       f.z + kCoverRaySpread * side.z);
    if (!Physics::Raycast(origin, past, distance))
        return false;
    const Vector3 beside(f.x - kCoverSideStep * side.x, -kCoverSideStep * side.y,
                         f.z - kCoverSideStep * side.z);
    return !Physics::Raycast(origin - side * kCoverSideStep, beside, distance);
}

void PlayerController::PlaceLookAtPoint()
{
    const HumanoidCore& core = *humanoidCore;
    IKControl* ik = core.ikControl.get();
    if (ik == nullptr || !ik->head)
        return;
    const Vector3 head = ik->head->position();
    const Transform& view = cameraCore->cameraObject->transform();
    // The point lies relative to the head: along the view when not aiming, along the aim pivot
    // when aiming armed, and otherwise to the camera's right by the melee offset.
    if (!core.isAiming)
        ik->lookAtPosition = head + view.forward();
    else if ((!core.playerFeatures.canMeleeAttack || core.equippedWeapon) && core.aimHelper)
        ik->lookAtPosition = head + core.aimHelper->forward();
    else
        ik->lookAtPosition = head + view.right() * core.advancedSettings.meleeAimOffset;
}

void PlayerController::RelaxSpine()
{
    HumanoidCore& core = *humanoidCore;
    const float dt = Time::deltaTime();
    // Dropped at once, so no lean is left over for the next aim.
    core.lean = 0.0f;
    CameraCore& camera = *cameraCore;
    const float height = core.isSwimming ? targetOffsetYSwimming : targetOffsetYGrounded;
    camera.targetOffset.y = Mathf::Lerp(camera.targetOffset.y, height, kCameraHeightRate * dt);
    const Transform& spine = *core.aimHelperSpine;
    // Follows the animated spine while not aiming, so that a new aim blends from the current pose
    // and not from where the last one ended.
    core.aimRotationSpineAux =
        Quaternion::Lerp(core.aimRotationSpineAux, spine.rotation(), kSpineRelaxRate * dt);
    Vector3 facing = SpineFacing(spine, core.advancedSettings.spineFacingDirection);
    // A spine facing downward is treated as level, so a bent-over pose does not pull the resting
    // aim into the ground.
    facing.y = Mathf::Clamp(facing.y, 0.0f, 5.0f);
    if (core.crouch)
        facing -= core.transformToRotate->right() * kCrouchShoulderShift;
    // Keeps the aim rotation near the way the spine faces, which is where AimSpine will start
    // blending.
    core.aimRotationAux =
        Quaternion::Lerp(core.aimRotationAux, Quaternion::LookRotation(facing), kLookRate * dt);
}

} // namespace Gaitwerk::Player
