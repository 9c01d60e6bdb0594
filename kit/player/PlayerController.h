#pragma once

#include "engine/core/Ref.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"
#include "game/main/Singleton.h"

#include <array>

class Boat;
class FishingController;
class TouchControls;

namespace Gaitwerk::Camera {
class CameraCore;
}

namespace Gaitwerk::Player {

class HumanoidCore;
class HumanoidEquipment;
class HumanoidPickup;

// The player's input controller and the game's handle on the player character. Every frame it turns
// the touch controls, or keyboard and mouse, into the character's movement relative to the camera,
// the camera's yaw and pitch and the key actions; after animation it eases the camera height and
// aims the spine along the view. While the game has seated the player in a boat the move input
// drives the boat and the jump input leaves it.
class PlayerController : public ::Singleton<PlayerController>
{
public:
    enum class AimMode
    {
        Hold = 0,
        Toggle = 1,
    };
    enum class RunMode
    {
        Hold = 0,
        Toggle = 1,
    };

    void Start() override;
    void Update() override;
    // The camera height, the aim and the spine, over the animated pose.
    void LateUpdate() override;

    // A live boat takes the move and jump input; none (or a destroyed one) gives it back.
    void SetBoat(Boat* boat);
    // The body faces away from the target's forward, at once.
    void ForceRotate(const Transform& targetTransform);
    void ForceMove(const Transform& targetTransform);

    // Nothing in the kit uses it; the game reaches the player's fishing through it.
    Ref<::FishingController> FishingController;
    Ref<HumanoidCore> humanoidCore;
    // The touch controls and their mobile-input setting.
    Ref<TouchControls> playerInput;
    // Optional; only tested for presence when the controller starts.
    Ref<HumanoidEquipment> humanoidEquipment;
    // Optional; takes the pick-up key while its own automatic pick-up is off.
    Ref<HumanoidPickup> humanoidPickup;
    // Replaced by the scene's camera when the controller starts.
    Ref<Camera::CameraCore> cameraCore;
    bool canSwitchAimSide = true;
    bool autoLean = true;
    // Nothing reads it.
    AimMode aimMode = AimMode::Hold;
    // Taken off the camera distance while aiming, and while swimming.
    float aimCameraDifference = 0.3f;
    float swimCameraDifference = -0.3f;
    // Nothing reads it.
    float aimIsRightSide = 0.0f;
    // Camera height over its target on foot and while swimming.
    float targetOffsetYGrounded = 1.5f;
    float targetOffsetYSwimming = 2.5f;
    RunMode runMode = RunMode::Hold;
    KeyCode jumpKey = KeyCode::Space;
    KeyCode runKey = KeyCode::LeftShift;
    // The kit reads none of these four; a scene may bind them to the core's actions.
    KeyCode crouchKey = KeyCode::C;
    KeyCode shootKey = KeyCode::Mouse0;
    KeyCode aimKey = KeyCode::Mouse1;
    KeyCode equipWeaponKey = KeyCode::Tab;
    KeyCode switchAimSideKey = KeyCode::T;
    KeyCode reloadKey = KeyCode::R;
    KeyCode pickUpWeaponKey = KeyCode::E;
    // Multiplies the look input, touch and mouse alike.
    float mouseSensitivity = 3.0f;
    // This frame's move input: x sideways, y forward.
    Vector2 movementAxis;
    // Nothing reads it.
    Vector2 cameraAxis;
    // Weapon slot keys, slot i at element i.
    std::array<KeyCode, 9> keyCodes{KeyCode::Alpha1, KeyCode::Alpha2, KeyCode::Alpha3,
                                    KeyCode::Alpha4, KeyCode::Alpha5, KeyCode::Alpha6,
                                    KeyCode::Alpha7, KeyCode::Alpha8, KeyCode::Alpha9};
    // Whether the optional parts were there when the controller started.
    bool loadedEquipmentPlugin = false;
    bool loadedPickupPlugin = false;
    // While aiming, the current shoulder's probe; nothing reads it.
    bool sideCollision = false;
    // Whether the camera's current and opposite shoulders are blocked.
    bool currentSideCollision = false;
    bool oppositeSideCollision = false;
    // The shoulder the camera returns to after an aim-time flip.
    float originalSide = 0.0f;

private:
    bool IsReady() const;
    bool MobileInput() const;
    // The boat being driven; none once it is destroyed.
    Boat* DrivenBoat() const;
    void ReadTouchInput();
    void ReadKeyboardAndMouse();
    void SetCharacterAxes();

    // What the camera follows, its shoulder and its distance modifier.
    void HandleCameraTarget();
    void ProbeShoulders();
    void FollowBodyOrHips();
    void SwitchCameraSide();
    void HandleKeyPress();
    void PlayerMovement();

    // False when the spine is left to the animation.
    bool AimSpine();
    void RelaxSpine();
    // Cover ahead on the camera's side and free space beside it, within `distance`.
    bool SomethingInFrontAim(float distance) const;
    // Where the head looks: along the view, or while aiming along the aim (or the fist's side).
    void PlaceLookAtPoint();

    bool _isBoatControl = false;
    Ref<Boat> _boat;
};

} // namespace Gaitwerk::Player
