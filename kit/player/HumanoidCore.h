#pragma once

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"

#include <memory>
#include <vector>

class AudioClip;
class AudioSource;
class CapsuleCollider;
class Rigidbody;

namespace Gaitwerk::Weapon {
class WeaponBase;
}

namespace Gaitwerk::Player {

class HumanoidInventory;
class IKControl;
class RagdollHelper;
class TransformPathMaker;

// The central state of one humanoid, the player's or a non-player character's. It sits on the
// humanoid's root; the model child carries the animator, the rigid body, the capsule, the path
// maker, the animation-event listener and the ragdoll helper, and the ragdoll's bone bodies hang
// below the model. Controllers write its inputs and call its actions; the other kit components and
// the game read and write its fields directly.
//
// Every frame it senses the ground and its surroundings, drives the animator, falls into the
// ragdoll when falling fast, keeps the model at the lying hips and enters or leaves the water; every
// physics step (while alive) it adds the extra gravity, moves the body, crouches under low ceilings
// and floats it while swimming.
class HumanoidCore : public Behaviour
{
public:
    enum class Type
    {
        Player = 0,
        Npc = 1,
    };
    enum class Status
    {
        Active = 0,
        Dead = 1,
    };
    enum class Direction
    {
        Forward = 0,
        Back = 1,
        Up = 2,
        Down = 3,
        Left = 4,
        Right = 5,
    };

    class PlayerSettings
    {
    public:
        // Vertical speed added per second on top of the engine's gravity.
        float baseGravity = -9.81f;
        // Ground speeds in metres per second.
        float crouchSpeed = 1.0f;
        float walkSpeed = 2.3f;
        float runSpeed = 4.6f;
        float aimWalkSpeed = 1.5f;
        float jumpForce = 7.0f;
        // Capsule scale while crouched, 0 to 2.
        float crouchHeight = 0.75f;
    };

    class PlayerFeatures
    {
    public:
        bool useGravity = true;
        bool ragdollWhenFall = true;
        bool canMeleeAttack = true;
        bool canJump = true;
        bool canCrouch = true;
    };

    class PlayerAdvancedSettings
    {
    public:
        float meleeAimOffset = -20.0f;
        // Seconds of a weapon switch.
        float switchWeaponTime = 0.5f;
        // -1 to 1.
        float bellyOffset = 0.0f;
        Direction spineFacingDirection = Direction::Forward;
        float swimSpeed = 2.0f;
        float swimFastSpeed = 3.0f;
        // Height of the water surface; replaced by the height of the water found below.
        float swimWaterLevel = 4.5f;
        // Depth over which the buoyancy grows from nothing to the size of gravity.
        float swimFloatHeight = 0.45f;
        // Where the buoyancy acts, in the model's own axes.
        Vector3 swimBuoyancyCentreOffset;
        float swimBounceDamp = 2.0f;
        std::shared_ptr<const AudioClip> swimAudio;
        std::shared_ptr<const AudioClip> splashAudio;
    };

    // Parameter ids of the model's animator controller, computed once from their names.
    struct AnimatorIds
    {
        static constexpr int Grounded = Animator::StringToHash("Grounded");
        static constexpr int Speed = Animator::StringToHash("Speed");
        static constexpr int HoldingWeapon = Animator::StringToHash("HoldingWeapon");
        static constexpr int Swimming = Animator::StringToHash("Swimming");
        // 0 crouched, 1 standing, 2 aiming, 3 aiming bare-handed for melee.
        static constexpr int State = Animator::StringToHash("State");
        static constexpr int Move = Animator::StringToHash("Move");
        static constexpr int AxisX = Animator::StringToHash("AxisX");
        static constexpr int AxisY = Animator::StringToHash("AxisY");
        static constexpr int JumpStanding = Animator::StringToHash("Jump Standing");
        static constexpr int JumpForward = Animator::StringToHash("Jump Forward");
        static constexpr int CanAttack = Animator::StringToHash("CanAttack");
        static constexpr int CanAttackCombo = Animator::StringToHash("CanAttackCombo");
        static constexpr int CanAttackComboFinish = Animator::StringToHash("CanAttackComboFinish");
    };
    // The layer-0 state that counts as moving on the ground.
    static constexpr const char* kGroundedState = "Grounded";

    static constexpr const char* Version = "1.1.0";
    // Capsule scale of a standing humanoid.
    static constexpr float CharacterHeight = 1.0f;

    // Also run again on revive: the references are fetched anew, the status and swimming kept.
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    void SetXAxis(float x) { xAxis = x; }
    void SetYAxis(float y) { yAxis = y; }
    void PlayerRun(bool run) { isRunning = run; }
    void ToggleRun() { isRunning = !isRunning; }

    // Whether something of frontLayers stands half a metre ahead of the body at waist height.
    bool SomethingInFront() const;

    void Jump();
    void SetStand();
    void SetCrouch();

    // Selects the inventory's weapon at that index with a timed switch, and takes it into the hands
    // when none is there.
    void SwitchWeapon(int numberPressed);
    void ReloadWeapon();
    // Shoots the weapon in the hands; bare-handed, the three stages of the melee attack.
    void UseWeapon();
    // Takes the selected weapon into the hands or puts it away.
    void ToggleWeapon();
    void SetAim(bool newAim);
    void ToggleAim();
    // Falls into the ragdoll, or gets up from it once the hips have slowed (or in water).
    void ToggleRagdoll();
    void RagdollWhenFall();

    Event<> OnSwimEnter;
    Event<> OnSwimExit;
    // The selected or the equipped weapon changed.
    Event<> OnWeaponSwitch;
    // A shot or a reload request.
    Event<> OnWeaponShoot;

    // Configuration.
    Type humanoidType = Type::Player;
    Status humanoidStatus = Status::Active;
    int groundLayers = 0;
    int frontLayers = 0;
    PlayerSettings playerSettings;
    PlayerFeatures playerFeatures;
    PlayerAdvancedSettings advancedSettings;
    int detectableLayers = 0;
    int upwardsSensorLayerMask = 0;

    // Sensor results of this frame.
    bool hasUpwardsSensorHit = false;
    bool hasFrontSensorHit = false;
    bool hasOutwardSensorHit = false;
    // The water and floor ray; the footsteps read it.
    bool hasDetectableHit = false;
    RaycastHit detectableHit;

    // References; those without a note are set when the humanoid is assembled.
    Ref<Transform> aimHelper;
    Ref<Transform> aimHelperSpine;
    // The core's own; fetched when it starts.
    Ref<HumanoidInventory> humanoidInventory;
    Ref<Animator> playerAnimator;
    Ref<RagdollHelper> ragdollHelper;
    Ref<IKControl> ikControl;
    // The model's; fetched from the animator's object when it starts.
    Ref<Rigidbody> rb;
    Ref<CapsuleCollider> capsuleCollider;
    Ref<TransformPathMaker> pathMaker;
    // The body the controllers turn to face the movement.
    Ref<Transform> transformToRotate;
    // The ragdoll's bone bodies; the first is the hips.
    std::vector<Ref<Rigidbody>> boneRb;
    // Where the hips bone returns when the ragdoll ends.
    Ref<Transform> hipsParent;
    Ref<AudioSource> audioSource;

    // Input and movement state. moveAxis is the wanted direction in world space; its length does
    // not matter.
    Vector3 moveAxis;
    bool isRunning = false;
    // Smoothed run factor: 1 walking, 2 running.
    float runKeyPressed = 0.0f;
    // The animator's "State" when this frame's animator step began.
    float currentMovementState = 0.0f;
    bool grounded = false;
    bool inMoveState = false;

    // Action state.
    bool isAttacking = false;
    bool crouch = false;
    bool isAiming = false;
    bool isSwimming = false;
    // Nothing sets the climbing flags; the guards that test them stay.
    bool isClimbing = false;
    bool climbHit = false;
    bool switchingWeapons = false;
    bool halfSwitchingWeapons = false;
    // The selected weapon of the inventory, and its index there.
    Ref<Weapon::WeaponBase> currentWeapon;
    int currentWeaponID = 0;
    bool equippedWeapon = false;
    // Grips of the weapon in the hands.
    Ref<Transform> leftHandInWeapon;
    Ref<Transform> rightHandInWeapon;

    // Aim and spine state; the player controller computes it.
    Quaternion rotationAux;
    Quaternion aimRotationSpineAux;
    Quaternion aimRotationAux;
    float lean = 0.0f;
    // Set per shot; decays every frame.
    float recoil = 0.0f;
    Quaternion startSpineRot = Quaternion::identity();

private:
    // Whether the references every step needs are there; a humanoid without them stands still.
    bool IsAssembled() const;
    // A boat's seat switches the model off: out of the world, its body neither falls nor moves, so
    // the steps wait (the extra gravity would otherwise pile up in its velocity and drop it into the
    // ragdoll when it gets out).
    bool ModelInWorld() const;
    void ReportMissingParts() const;
    void IgnoreBoneCollisions();
    Rigidbody* Hips() const;
    bool IsRagdolled() const;
    bool IsDead() const { return humanoidStatus == Status::Dead; }
    // Moves an animator float toward a target at a rate per second of frame time.
    void MoveAnimatorFloat(int id, float target, float rate);

    void GroundCheck();
    void HumanoidSensors();
    void AnimatorMovementState();

    void PlayerMovement();
    float MovementSpeed() const;
    void SetGroundVelocity(float speed);
    void LerpSpeed(float final);
    void GravityPhysics();
    void Crouch();
    bool CeilingAbove(float distance) const;
    void SwimLogic();
    void EnterWater();
    void SwimAudio();
    void SwimPhysics();
    void PlaySplash();

    void TrackRagdollRoot();
    void Aim();
    void EquipWeaponToggle();
    Weapon::WeaponBase* GetCurrentWeapon() const;
    Routine WeaponSwitchProgress(int numberP);
    int WeaponCount() const;
    bool WeaponReloads() const;
    bool WeaponBusy() const;
    void FallIntoRagdoll(Rigidbody& hips);
    void GetUpFromRagdoll(Rigidbody& hips);

    // Start height of the water and floor ray above the model, and its reach below it.
    float heightFromGroundRaycast = 5.0f;
    float raycastDownDistance = 0.35f;
    float xAxis = 0.0f;
    float yAxis = 0.0f;
    float capsuleSize = 0.0f;
    AnimatorStateInfo currentAnimatorState;
    RaycastHit upwardsSensorHit;
    RaycastHit frontSensorHit;
    RaycastHit outwardSensorHit;
};

} // namespace Gaitwerk::Player
