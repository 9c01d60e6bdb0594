/*
 * Polls the controller's keys on each Update and passes them on as calls to its humanoid core.
 */
#include "content/kitrange/WeaponKeys.h"

#include "engine/input/Input.h"
#include "kit/player/HumanoidCore.h"
#include "kit/player/PlayerController.h"

void WeaponKeys::Update()
{
    if (!controller || !controller->humanoidCore)
        return;
    Gaitwerk::Player::HumanoidCore& core = *controller->humanoidCore;
    const bool aimHeld = Input::GetKey(controller->aimKey);
    // Comparing with the core's own state calls SetAim on a change, not on every frame the key is
    // held.
    if (aimHeld != core.isAiming)
        core.SetAim(aimHeld);
    const bool fire =
        core.equippedWeapon ? Input::GetKey(controller->shootKey) : Input::GetKeyDown(controller->shootKey);
    if (fire)
        core.UseWeapon();
    if (Input::GetKeyDown(controller->equipWeaponKey))
        core.ToggleWeapon();
}
