#pragma once

#include "engine/math/Vector3.h"

class FishingController;
class GameObject;
class RodConfig;
class TouchControls;

namespace Gaitwerk::Player {
class HumanoidCore;
class PlayerController;
} // namespace Gaitwerk::Player

// The player's humanoid, assembled as the character kit expects it:
//
//   Player                 HumanoidCore, HumanoidInventory, PlayerController
//   Player/Model           tagged "Player" on "Humanoid": Animator (the humanoid controller and
//                          figure), Rigidbody, CapsuleCollider, TransformPathMaker,
//                          AnimationListener, RagdollHelper, AudioSource, and the fishing gear
//                          (PlayerRig), so that the trader and the rod stands know the player by it
//   Player/Model/Hips/...  the figure's bones (HumanoidModel); AimHelper hangs under the chest
//
// The model is both the body the controller turns and the parent the hips return to after a ragdoll.
// The game's own parts of the body (the detector, the clothing items) come from PlayerBody.
class HumanoidPlayer
{
public:
    struct Parts
    {
        GameObject& root;
        GameObject& model;
        Gaitwerk::Player::HumanoidCore& core;
        Gaitwerk::Player::PlayerController& controller;
        FishingController& fishing;
    };

    // Faces east (+X), toward Sunny Bay from the western sea.
    static Parts Build(const Vector3& position, TouchControls* touch, GameObject* tapZone,
                       const RodConfig& rods);
};
