/*
 * Runs a humanoid by splitting its work between frames and physics steps. Each frame probes for
 * ground, obstacles and water, blends the animator's parameters toward the current input, and
 * decides on falling and swimming; the physics step turns those results into velocity, capsule
 * size and buoyancy. Methods such as SetCrouch, SetAim and SwitchWeapon change flags that both
 * passes share. Falling into the ragdoll hands the motion from the model's body to the bones, and
 * the model follows the hips until they are put back. Both passes do nothing while a required part
 * is missing or the model is inactive.
 */
#include "kit/player/HumanoidCore.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "kit/core/helpers/Buoyancy.h"
#include "kit/player/HumanoidInventory.h"
#include "kit/player/RagdollHelper.h"
#include "kit/player/TransformPathMaker.h"
#include "kit/weapon/WeaponBase.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace Gaitwerk::Player {

namespace {
using Ids = HumanoidCore::AnimatorIds;

// Ground check: a thin sphere swept down the model's own axis from above the head.
constexpr float kGroundCastHeight = 2.0f;
constexpr float kGroundCastRadius = 0.15f;
// Starting 2 above the model's origin and travelling 2.5, the sphere's centre ends 0.5 below the
// origin and its lowest point 0.65 below.
constexpr float kGroundCastReach = 2.5f;
// A humanoid standing still on ground grips it; one that moves or flies slides.
constexpr float kStandingFriction = 3.0f;

constexpr float kUpwardSensorReach = 2.0f;
constexpr float kLedgeSensorAhead = 0.45f;
constexpr float kLedgeSensorHeight = 2.1f;
// From 2.1 up, a reach of 1.8 finds ledges between 0.3 and 2.1 above the model's origin while the
// body stands upright.
constexpr float kLedgeSensorReach = 1.8f;
constexpr float kOutwardSensorReach = 1.8f;
constexpr float kFrontTestHeight = 0.5f;
constexpr float kFrontTestReach = 0.5f;

// Rates per second of the animator's floats.
constexpr float kStateRate = 5.0f;
constexpr float kBlockedMoveRate = 5.0f;
constexpr float kMoveRate = 10.0f;
constexpr float kRunBlendRate = 10.0f;
constexpr float kRecoilDecayRate = 10.0f;
constexpr float kCapsuleRate = 5.0f;

// MovementSpeed reads the blended state back and splits it at 0.5, 1.5 and 3.5, so these four
// values and those limits have to change together.
constexpr float kCrouchedState = 0.0f;
constexpr float kStandingState = 1.0f;
constexpr float kAimingState = 2.0f;
constexpr float kMeleeAimingState = 3.0f;
constexpr float kRunning = 2.0f;
constexpr float kWalking = 1.0f;

constexpr float kStandingJumpDivisor = 1.1f;
constexpr float kForwardJumpSpeed = 4.0f;
constexpr float kSwimJumpFactor = 1.2f;

// Ceiling tests start half a metre up the model.
constexpr float kCeilingRayStart = 0.5f;
// Counted from the ray's start, so this reaches 1.9 above the model's origin, and the forced
// crouch below reaches 5.9.
constexpr float kCeilingClearance = 1.4f;
constexpr float kForcedCrouchReach = 5.4f;
constexpr float kCapsuleCentreFactor = 0.9f;
constexpr float kCapsuleHeightFactor = 1.8f;
constexpr float kGetUpCastRadius = 0.2f;
constexpr float kGetUpCastReach = 3.0f;

// Water seen nearer than this below the ray's start means the body is deep enough to swim.
constexpr float kSwimDepthDistance = 3.75f;
constexpr float kSplashFallSpeed = -6.0f;
constexpr float kFastSwimPitch = 1.15f;
constexpr float kSwimPitch = 0.9f;

constexpr float kRagdollFallSpeed = -15.0f;
// The hips must have slowed below this before the body gets up on land.
constexpr float kGetUpHipsSpeed = 1.0f;
constexpr float kRagdollVelocityFactor = 1.5f;
} // namespace

void HumanoidCore::Start()
{
    rotationAux = transform().rotation();
    aimRotationAux = rotationAux;
    aimRotationSpineAux = rotationAux;
    // False during the first half of a weapon switch and true otherwise, so it has to begin as
    // true.
    halfSwitchingWeapons = true;
    crouch = false;
    humanoidInventory = GetComponent<HumanoidInventory>();
    if (playerAnimator) {
        const GameObject& model = playerAnimator->gameObject();
        rb = model.GetComponent<Rigidbody>();
        capsuleCollider = model.GetComponent<CapsuleCollider>();
        pathMaker = model.GetComponent<TransformPathMaker>();
    }
    // Needs the capsule found just above; without one it does nothing.
    IgnoreBoneCollisions();
    // Its own copy, so that the ground check's friction changes this humanoid alone.
    if (capsuleCollider)
        capsuleCollider->material();
    ReportMissingParts();
}

void HumanoidCore::Update()
{
    // The order matters: ModelInWorld dereferences the animator, which IsAssembled has just proved
    // present.
    if (!IsAssembled() || !ModelInWorld())
        return;
    // The first two calls refresh what the later ones use: the animator is given the new grounded
    // flag, and SwimLogic reads the water hit. TrackRagdollRoot follows RagdollWhenFall so that
    // the model is on the hips in the very frame it falls.
    GroundCheck();
    HumanoidSensors();
    AnimatorMovementState();
    RagdollWhenFall();
    TrackRagdollRoot();
    SwimLogic();
    recoil = Mathf::Lerp(recoil, 0.0f, Time::deltaTime() * kRecoilDecayRate);
}

void HumanoidCore::FixedUpdate()
{
    if (IsDead() || !IsAssembled() || !ModelInWorld())
        return;
    // Gravity changes the vertical speed first, and PlayerMovement then keeps that speed while it
    // replaces the horizontal part. A dead humanoid skips this pass but still gets Update, so its
    // model goes on following the ragdoll.
    GravityPhysics();
    PlayerMovement();
    SwimPhysics();
}

bool HumanoidCore::IsAssembled() const
{
    return playerAnimator && rb && capsuleCollider && transformToRotate && ragdollHelper;
}

bool HumanoidCore::ModelInWorld() const
{
    return playerAnimator->gameObject().activeInHierarchy();
}

void HumanoidCore::ReportMissingParts() const
{
    std::vector<std::string> missing;
    // Without an animator, Start does not look for the body or the capsule, so this one cause can
    // put three parts in the message.
    if (!playerAnimator)
        missing.emplace_back("playerAnimator");
    if (!rb)
        missing.emplace_back("a rigid body on the model");
    if (!capsuleCollider)
        missing.emplace_back("a capsule collider on the model");
    if (!transformToRotate)
        missing.emplace_back("transformToRotate");
    if (!ragdollHelper)
        missing.emplace_back("ragdollHelper");
    if (missing.empty())
        return;
    std::string list = missing.front();
    for (size_t i = 1; i < missing.size(); ++i)
        list += ", " + missing[i];
    Debug::LogError(Format("[HumanoidCore] {0} lacks {1}; it stays still", name(), list));
}

void HumanoidCore::IgnoreBoneCollisions()
{
    if (!capsuleCollider)
        return;
    // The capsule encloses the bones' own colliders; if they could collide, the body would be
    // pushed about by its own limbs.
    for (const Ref<Rigidbody>& bone : boneRb) {
        if (!bone)
            continue;
        const GameObject& object = bone->gameObject();
        if (const BoxCollider* box = object.GetComponent<BoxCollider>())
            Physics::IgnoreCollision(*capsuleCollider, *box);
        for (const SphereCollider* sphere : object.GetComponents<SphereCollider>())
            Physics::IgnoreCollision(*capsuleCollider, *sphere);
    }
}

Rigidbody* HumanoidCore::Hips() const
{
    // The hips must be the first entry of boneRb. An empty list or an unset first entry gives
    // null, which callers have to check.
    return boneRb.empty() ? nullptr : boneRb.front().get();
}

bool HumanoidCore::IsRagdolled() const
{
    return ragdollHelper && ragdollHelper->ragdolled();
}

void HumanoidCore::MoveAnimatorFloat(int id, float target, float rate)
{
    const float value = playerAnimator->GetFloat(id);
    // The animator itself holds the running value. At rate 10 and a frame of 0.02 s, a float at 0
    // with target 1 becomes 0.2, then 0.36.
    playerAnimator->SetFloat(id, Mathf::Lerp(value, target, Time::deltaTime() * rate));
}

// ---- Sensing and the animator -----------------------------------------------------------------------

void HumanoidCore::GroundCheck()
{
    const Transform& model = playerAnimator->transform();
    const Vector3 down = -model.up();
    RaycastHit hit;
    grounded = Physics::SphereCast(model.position() - down * kGroundCastHeight, kGroundCastRadius, down, hit,
                                   kGroundCastReach, groundLayers);
    // Friction holds a resting body on a slope, and one that is still blending out of the ragdoll.
    // Otherwise it is zero, so that a moving body does not drag and an airborne one does not catch
    // on walls.
    const bool grips =
        moveAxis == Vector3::zero() || ragdollHelper->state == RagdollHelper::RagdollState::blendToAnim;
    const float friction = grounded && grips ? kStandingFriction : 0.0f;
    PhysicMaterial& material = capsuleCollider->material();
    material.staticFriction = friction;
    material.dynamicFriction = friction;
}

void HumanoidCore::HumanoidSensors()
{
    const Transform& model = playerAnimator->transform();
    const Vector3 p = model.position();
    const Vector3 lift = Vector3::up();
    hasUpwardsSensorHit = Physics::Raycast(p + lift, Vector3::up(), upwardsSensorHit, kUpwardSensorReach,
                                           upwardsSensorLayerMask);
    hasFrontSensorHit = Physics::Raycast(p + transformToRotate->forward() * kLedgeSensorAhead +
                                             transformToRotate->up() * kLedgeSensorHeight,
                                         -model.up(), frontSensorHit, kLedgeSensorReach);
    hasOutwardSensorHit = Physics::Raycast(p + lift, model.forward(), outwardSensorHit, kOutwardSensorReach);
    // Starting above the model lets the ray meet a water surface that is higher than a sunken
    // body's feet. The hit distance counts from that raised start, which SwimLogic's depth limit
    // depends on.
    hasDetectableHit =
        Physics::Raycast(p + Vector3(0, heightFromGroundRaycast, 0), Vector3::down(), detectableHit,
                         heightFromGroundRaycast + raycastDownDistance, detectableLayers);
}

bool HumanoidCore::SomethingInFront() const
{
    if (!transformToRotate)
        return false;
    const Transform& body = *transformToRotate;
    return Physics::Raycast(body.position() + body.up() * kFrontTestHeight, body.forward(), kFrontTestReach,
                            frontLayers);
}

void HumanoidCore::AnimatorMovementState()
{
    currentAnimatorState = playerAnimator->GetCurrentAnimatorStateInfo(0);
    inMoveState = currentAnimatorState.IsName(kGroundedState);
    playerAnimator->SetBool(Ids::Grounded, grounded);
    playerAnimator->SetFloat(Ids::Speed, runKeyPressed);
    playerAnimator->SetBool(Ids::HoldingWeapon, equippedWeapon);
    playerAnimator->SetBool(Ids::Swimming, isSwimming);

    // Read before the blend below, so MovementSpeed works with the value as it stood before this
    // frame's step.
    currentMovementState = playerAnimator->GetFloat(Ids::State);
    // Crouching wins over aiming. Aiming gives 2 with a weapon in hand or when melee is disabled,
    // and 3 when unarmed with melee allowed.
    float state = kStandingState;
    if (crouch)
        state = kCrouchedState;
    else if (isAiming)
        state = equippedWeapon || !playerFeatures.canMeleeAttack ? kAimingState : kMeleeAimingState;
    MoveAnimatorFloat(Ids::State, state, kStateRate);

    if (SomethingInFront()) {
        if (!isAiming) {
            // Blocked by an obstacle, the movement floats run down to zero, so the model stops
            // walking on the spot against it.
            MoveAnimatorFloat(Ids::Move, 0.0f, kBlockedMoveRate);
            MoveAnimatorFloat(Ids::AxisX, 0.0f, kMoveRate);
            MoveAnimatorFloat(Ids::AxisY, 0.0f, kMoveRate);
            return;
        }
        // Aiming at a wall keeps stepping back but never forward into it.
        yAxis = Mathf::Clamp(yAxis, -1.0f, 0.0f);
    }
    // Axes of 0.3 and 0.4 give 0.7, while 1 and 1 are capped at 1, so a diagonal does not raise
    // the blend. At a run factor of 2 the first case sends Move toward 1.4.
    const float amount = std::min(std::abs(xAxis) + std::abs(yAxis), 1.0f);
    MoveAnimatorFloat(Ids::Move, runKeyPressed * amount, kMoveRate);
    MoveAnimatorFloat(Ids::AxisX, xAxis, kMoveRate);
    MoveAnimatorFloat(Ids::AxisY, yAxis, kMoveRate);
}

// ---- Movement -------------------------------------------------------------------------------------

void HumanoidCore::PlayerMovement()
{
    // A ragdolled body is kinematic and takes no velocity here. Leaving the grounded animator
    // state also stops this method, so the velocity set by a jump is not overwritten while the
    // jump plays.
    if (rb->isKinematic || !(inMoveState || isSwimming) || isClimbing)
        return;
    const float speed = MovementSpeed();
    if (!SomethingInFront()) {
        LerpSpeed(isRunning && moveAxis != Vector3::zero() ? kRunning : kWalking);
        SetGroundVelocity(speed);
    } else if (isAiming && grounded) {
        // With an obstacle ahead, an aiming humanoid on the ground may still move, which lets it
        // step back. Otherwise no new velocity is set.
        SetGroundVelocity(speed);
    }
    Crouch();
    Aim();
}

float HumanoidCore::MovementSpeed() const
{
    const float state = currentMovementState;
    if (state < 0.5f)
        return playerSettings.crouchSpeed;
    // The state is a blend, so speeds change partway: going from standing at 1 to crouching at 0,
    // crouchSpeed applies once the value drops below 0.5. The run factor's limit of 1.5 likewise
    // lies midway between walking at 1 and running at 2.
    if (state < 1.5f) {
        const bool runs = runKeyPressed > 1.5f && !crouch && !isAiming;
        if (isSwimming)
            return runs ? advancedSettings.swimFastSpeed : advancedSettings.swimSpeed;
        return runs ? playerSettings.runSpeed : playerSettings.walkSpeed;
    }
    if (state < 3.5f)
        return playerSettings.aimWalkSpeed;
    return 0.0f;
}

void HumanoidCore::SetGroundVelocity(float speed)
{
    // With root motion the animation moves the body, and a velocity set here would compete with
    // it.
    if (playerAnimator->hasRootMotion())
        return;
    const Vector3 direction = moveAxis.normalized();
    // Normalizing keeps diagonals from being faster: an axis of (3, 0, 4) at speed 5 gives 3 and
    // 4. The vertical part is kept, or gravity and jumps would be cancelled at each step.
    rb->SetVelocity({speed * direction.x, rb->velocity().y, speed * direction.z});
}

void HumanoidCore::LerpSpeed(float final)
{
    runKeyPressed = Mathf::Lerp(runKeyPressed, final, Time::deltaTime() * kRunBlendRate);
}

void HumanoidCore::GravityPhysics()
{
    if (!playerFeatures.useGravity || isSwimming || rb->isKinematic ||
        ragdollHelper->state != RagdollHelper::RagdollState::animated)
        return;
    Vector3 velocity = rb->velocity();
    // The setting is added as it stands, so it must be negative to pull down; -10 over a step of
    // 0.02 s adds -0.2.
    velocity.y += playerSettings.baseGravity * Time::deltaTime();
    rb->SetVelocity(velocity);
}

void HumanoidCore::Jump()
{
    if (!playerFeatures.canJump || !IsAssembled())
        return;
    const bool canJumpOnGround = !WeaponReloads() && grounded && inMoveState && !isClimbing && !crouch &&
                                 !climbHit && !isAiming && !IsRagdolled();
    const Transform& body = *transformToRotate;
    const float force = playerSettings.jumpForce;
    if (canJumpOnGround) {
        // An obstacle ahead turns a moving jump into a standing one, since the forward push would
        // only drive the body into it. With a force of 5.5 the standing jump rises at 5, and both
        // jumps replace the whole previous velocity.
        if (moveAxis == Vector3::zero() || SomethingInFront()) {
            playerAnimator->SetTrigger(Ids::JumpStanding);
            rb->SetVelocity(body.up() * (force / kStandingJumpDivisor));
        } else {
            playerAnimator->SetTrigger(Ids::JumpForward);
            rb->SetVelocity(body.up() * force + body.forward() * kForwardJumpSpeed);
        }
    } else if (isSwimming) {
        rb->SetVelocity(body.up() * (force * kSwimJumpFactor));
    }
}

bool HumanoidCore::CeilingAbove(float distance) const
{
    const Transform& model = playerAnimator->transform();
    // No layer mask is passed, so the layers are whatever Raycast takes by default. Callers must
    // have checked IsAssembled, because the animator is used untested.
    return Physics::Raycast(model.position() + model.up() * kCeilingRayStart, model.up(), distance);
}

void HumanoidCore::Crouch()
{
    if (!playerFeatures.canCrouch || IsDead() || isSwimming)
        return;
    // The ceiling is looked for above the model, which carries the body; the root stays where the
    // humanoid was placed.
    if (CeilingAbove(kCeilingClearance))
        crouch = true;
    const float target = crouch ? playerSettings.crouchHeight : CharacterHeight;
    capsuleSize = Mathf::Lerp(capsuleSize, target, Time::deltaTime() * kCapsuleRate);
    // The centre factor is half the height factor, which keeps the capsule's foot at the model's
    // origin at any size. Size 1 gives centre 0.9 and height 1.8, spanning 0 to 1.8; changing one
    // factor alone would sink or lift the body.
    capsuleCollider->center = {0.0f, capsuleSize * kCapsuleCentreFactor, 0.0f};
    capsuleCollider->height = capsuleSize * kCapsuleHeightFactor;
}

void HumanoidCore::SetStand()
{
    if (IsDead() || !IsAssembled())
        return;
    if (crouch && !CeilingAbove(kCeilingClearance))
        crouch = false;
    if (!IsRagdolled())
        return;
    const Transform& model = playerAnimator->transform();
    RaycastHit hit;
    // Getting up needs something underfoot: the cast starts 1 above the model and travels 3, so it
    // looks about 2 below the origin. ToggleRagdoll may still refuse while the hips move too fast.
    if (Physics::SphereCast(model.position() + model.up(), kGetUpCastRadius, -model.up(), hit,
                            kGetUpCastReach))
        ToggleRagdoll();
}

void HumanoidCore::SetCrouch()
{
    if (!playerFeatures.canCrouch || IsDead() || isSwimming || !IsAssembled())
        return;
    // Toggles the crouch, but a ceiling within 5.9 of the model's origin makes the result crouched
    // whatever it was before. SetStand asks for 1.9 of clear height, so it can stand the humanoid
    // up where this cannot.
    crouch = CeilingAbove(kForcedCrouchReach) || !crouch;
}

// ---- Swimming -------------------------------------------------------------------------------------

void HumanoidCore::SwimLogic()
{
    const bool water = hasDetectableHit && detectableHit.transform != nullptr &&
                       detectableHit.transform->gameObject().layer() == LayerMask::NameToLayer("Water");
    if (water) {
        // The water object's origin is its surface.
        advancedSettings.swimWaterLevel = detectableHit.transform->position().y;
        // The distance runs down from the raised ray start, so a smaller one means deeper water.
        // With a start 5 above the model, swimming begins once the surface is more than 1.25 above
        // its origin. A frame without a water hit leaves the swimming state unchanged.
        if (detectableHit.distance < kSwimDepthDistance) {
            if (!isSwimming)
                EnterWater();
        } else if (isSwimming) {
            isSwimming = false;
            OnSwimExit.Invoke();
        }
    }
    SwimAudio();
}

void HumanoidCore::EnterWater()
{
    if (equippedWeapon)
        EquipWeaponToggle();
    if (rb->velocity().y < kSplashFallSpeed)
        PlaySplash();
    crouch = false;
    isAiming = false;
    // Must be set before the toggle below: ToggleRagdoll refuses a body whose hips are faster than
    // 1 unless it is swimming, and a body dropping into water usually is.
    isSwimming = true;
    if (IsRagdolled()) {
        PlaySplash();
        ToggleRagdoll();
    }
    OnSwimEnter.Invoke();
}

void HumanoidCore::PlaySplash()
{
    if (audioSource)
        audioSource->PlayOneShot(advancedSettings.splashAudio);
}

void HumanoidCore::SwimAudio()
{
    if (!audioSource)
        return;
    AudioSource& source = *audioSource;
    if (!isSwimming) {
        if (source.isPlaying())
            source.loop = false;
        return;
    }
    if (moveAxis == Vector3::zero()) {
        // The pass under way plays out and the loop stops.
        source.loop = false;
        return;
    }
    source.pitch = isRunning ? kFastSwimPitch : kSwimPitch;
    source.loop = true;
    // Starting the clip only when the source is silent keeps it from restarting on each frame of a
    // stroke.
    if (!source.isPlaying()) {
        source.clip = advancedSettings.swimAudio;
        source.Play();
    }
}

void HumanoidCore::SwimPhysics()
{
    if (!isSwimming)
        return;
    const Transform& model = playerAnimator->transform();
    // The offset is given in the model's axes, so the point where the lift acts turns with the
    // body.
    const Vector3 centre = model.position() + model.rotation() * advancedSettings.swimBuoyancyCentreOffset;
    Core::Helpers::ApplyBuoyancy(*rb, centre, advancedSettings.swimWaterLevel,
                                 advancedSettings.swimFloatHeight, advancedSettings.swimBounceDamp);
}

// ---- Hands and the ragdoll ------------------------------------------------------------------------

int HumanoidCore::WeaponCount() const
{
    return humanoidInventory ? humanoidInventory->WeaponCount() : 0;
}

Weapon::WeaponBase* HumanoidCore::GetCurrentWeapon() const
{
    // Checks the range before indexing; null means no inventory, an index outside it or an empty
    // slot.
    if (WeaponCount() <= 0 || currentWeaponID < 0 || currentWeaponID >= WeaponCount())
        return nullptr;
    return humanoidInventory->weapons[static_cast<size_t>(currentWeaponID)].get();
}

bool HumanoidCore::WeaponReloads() const
{
    return currentWeapon && currentWeapon->reloadProgress;
}

bool HumanoidCore::WeaponBusy() const
{
    return currentWeapon && (currentWeapon->reloadProgress || currentWeapon->shootProgress);
}

void HumanoidCore::SwitchWeapon(int numberPressed)
{
    if (isSwimming || numberPressed >= WeaponCount())
        return;
    // The count test above has already turned away non-negative numbers when there is no
    // inventory, and a negative one short-circuits here, so the inventory is not dereferenced when
    // absent.
    if (numberPressed < 0 || !humanoidInventory->weapons[static_cast<size_t>(numberPressed)]) {
        Debug::LogError(Format("[HumanoidCore] {0} has no weapon in slot {1}", name(), numberPressed));
        return;
    }
    if (const Weapon::WeaponBase* selected = GetCurrentWeapon();
        selected != nullptr && selected->reloadProgress)
        return;
    if (numberPressed != currentWeaponID && !switchingWeapons)
        StartCoroutine(WeaponSwitchProgress(numberPressed));
    // The slot number changes only halfway through the routine, so drawing now shows the old
    // slot's weapon until the swap. Asking for the slot already selected just draws it.
    if (!equippedWeapon)
        EquipWeaponToggle();
}

Routine HumanoidCore::WeaponSwitchProgress(int numberP)
{
    const float switchTime = advancedSettings.switchWeaponTime;
    switchingWeapons = true;
    halfSwitchingWeapons = false;
    // With a switch time of 0.4 s the weapons are exchanged at 0.2 s and a further switch is
    // accepted at 0.6 s.
    co_await WaitForSeconds{switchTime * 0.5f};
    halfSwitchingWeapons = true;
    if (currentWeapon)
        currentWeapon->ToggleRenderer(false);
    currentWeaponID = numberP;
    currentWeapon = GetCurrentWeapon();
    OnWeaponSwitch.Invoke();
    // Tested after the wait, because the weapon may have been put away meanwhile, for instance on
    // entering water; the new one then stays hidden.
    if (equippedWeapon && currentWeapon) {
        currentWeapon->ToggleRenderer(true);
        leftHandInWeapon = currentWeapon->leftHand;
        rightHandInWeapon = currentWeapon->rightHand;
    }
    co_await WaitForSeconds{switchTime};
    switchingWeapons = false;
}

void HumanoidCore::ReloadWeapon()
{
    if (!equippedWeapon || switchingWeapons)
        return;
    if (currentWeapon)
        currentWeapon->Reload();
    // Raised for a reload too, even with no current weapon, so listeners cannot take this event as
    // proof of a shot.
    OnWeaponShoot.Invoke();
}

void HumanoidCore::ToggleWeapon()
{
    if (switchingWeapons || WeaponCount() <= 0 || isClimbing || isSwimming)
        return;
    EquipWeaponToggle();
}

void HumanoidCore::EquipWeaponToggle()
{
    // Flips the flag even when there are no weapons. EnterWater and FallIntoRagdoll call this only
    // while a weapon is out, which makes it put the weapon away.
    equippedWeapon = !equippedWeapon;
    if (WeaponCount() >= 1) {
        if (equippedWeapon) {
            currentWeapon = GetCurrentWeapon();
            if (currentWeapon) {
                leftHandInWeapon = currentWeapon->leftHand;
                rightHandInWeapon = currentWeapon->rightHand;
                currentWeapon->ToggleRenderer(true);
            }
        } else if (currentWeapon) {
            currentWeapon->ToggleRenderer(false);
        }
    }
    OnWeaponSwitch.Invoke();
}

void HumanoidCore::UseWeapon()
{
    if (isClimbing || switchingWeapons || isSwimming || IsDead() || !IsAssembled())
        return;
    if (equippedWeapon) {
        if (currentWeapon) {
            currentWeapon->Shoot();
            OnWeaponShoot.Invoke();
        }
        return;
    }
    if (crouch || !playerFeatures.canMeleeAttack)
        return;
    const bool attack = playerAnimator->GetBool(Ids::CanAttack);
    const bool combo = playerAnimator->GetBool(Ids::CanAttackCombo);
    const bool finish = playerAnimator->GetBool(Ids::CanAttackComboFinish);
    // Successive calls during one attack set CanAttack, then CanAttackCombo, then
    // CanAttackComboFinish. A fourth does nothing until AnimationListener::ResetAttackState clears
    // the flags.
    int stage = 0;
    if (!attack)
        stage = Ids::CanAttack;
    else if (!combo && !finish)
        stage = Ids::CanAttackCombo;
    else if (combo && !finish)
        stage = Ids::CanAttackComboFinish;
    else
        return;
    isAttacking = true;
    playerAnimator->SetBool(stage, true);
}

void HumanoidCore::SetAim(bool newAim)
{
    // The conditions guard both directions, so in the air the aim can be neither raised nor
    // lowered through this method.
    if (newAim == isAiming || isClimbing || !grounded || IsRagdolled() || isSwimming)
        return;
    isAiming = newAim;
    if (equippedWeapon && currentWeapon)
        currentWeapon->AimAudio();
}

void HumanoidCore::ToggleAim()
{
    // A weapon busy shooting or reloading keeps the aim on.
    if (equippedWeapon && WeaponBusy())
        SetAim(true);
    else
        SetAim(!isAiming);
}

void HumanoidCore::Aim()
{
    if (!equippedWeapon || IsDead())
        return;
    if (currentWeapon)
        currentWeapon->MoveTo(aimHelper.get());
    // Only a player's helper is turned from aimRotationAux; for other humanoids the helper keeps
    // the rotation it has.
    if (humanoidType == Type::Player && aimHelper)
        aimHelper->SetRotation(aimRotationAux);
}

void HumanoidCore::ToggleRagdoll()
{
    if (!IsAssembled())
        return;
    Rigidbody* hips = Hips();
    if (hips == nullptr) {
        Debug::LogError(Format("[HumanoidCore] {0} has no hips body in boneRb; it cannot ragdoll", name()));
        return;
    }
    // Keeps a tumbling body from getting up before it settles. Swimming lifts the limit, so a body
    // can recover as soon as it enters water.
    if (hips->velocity().magnitude() > kGetUpHipsSpeed && !isSwimming)
        return;
    if (ragdollHelper->ragdolled())
        GetUpFromRagdoll(*hips);
    else
        FallIntoRagdoll(*hips);
}

void HumanoidCore::GetUpFromRagdoll(Rigidbody& hips)
{
    capsuleCollider->SetEnabled(true);
    ragdollHelper->SetRagdolled(false);
    for (const Ref<Rigidbody>& bone : boneRb) {
        if (!bone)
            continue;
        // Kinematic bones follow the animation again instead of the physics.
        bone->isKinematic = true;
        bone->SetVelocity(Vector3::zero());
    }
    hips.transform().SetParent(hipsParent.get(), true);
}

void HumanoidCore::FallIntoRagdoll(Rigidbody& hips)
{
    if (equippedWeapon)
        EquipWeaponToggle();
    crouch = false;
    ragdollHelper->SetRagdolled(true);
    isAiming = false;
    if (pathMaker)
        pathMaker->Reset();
    rb->useGravity = false;
    // The bones fly on faster than the body fell.
    const Vector3 fall = rb->velocity() * kRagdollVelocityFactor;
    // A fall at -16 gives each bone -24. The speed has to be taken from the body before it is
    // zeroed below.
    for (const Ref<Rigidbody>& bone : boneRb) {
        if (!bone)
            continue;
        bone->isKinematic = false;
        bone->SetVelocity(fall);
    }
    playerAnimator->SetFloat(Ids::Move, 0.0f);
    // A running animator would write its pose over the bones that physics now moves.
    playerAnimator->SetEnabled(false);
    rb->SetVelocity(Vector3::zero());
    rb->isKinematic = true;
    capsuleCollider->SetEnabled(false);
    // Detached with its world position kept, so that moving the model in TrackRagdollRoot does not
    // carry the hips along.
    hips.transform().SetParent(nullptr, true);
}

void HumanoidCore::RagdollWhenFall()
{
    if (!IsAssembled() || IsRagdolled() || !playerFeatures.ragdollWhenFall)
        return;
    if (rb->velocity().y < kRagdollFallSpeed)
        ToggleRagdoll();
}

void HumanoidCore::TrackRagdollRoot()
{
    const Rigidbody* hips = Hips();
    // Hips still parented are left alone: if they sat under the model, moving it to them would
    // shift them again on each frame.
    if (!IsRagdolled() || hips == nullptr || hips->transform().parent() != nullptr)
        return;
    playerAnimator->transform().SetPosition(hips->position());
}

} // namespace Gaitwerk::Player
