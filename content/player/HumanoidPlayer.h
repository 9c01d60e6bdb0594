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

// The player's humanoid: a HumanoidBody named "Player" with, besides,
//
//   Player                 PlayerController
//   Player/Model           tagged "Player", and the fishing gear (PlayerRig), so that the trader
//                          and the rod stands know the player by it
//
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
