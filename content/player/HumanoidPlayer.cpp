/*
 * Assembles the player from parts built elsewhere: the humanoid body comes first, the fishing gear
 * goes on its model, and the PlayerController on its root is then wired to the core, the touch
 * input and the fishing controller. The returned references point at those same objects.
 */
#include "content/player/HumanoidPlayer.h"

#include "content/player/HumanoidBody.h"
#include "content/player/PlayerBody.h"
#include "content/player/PlayerRig.h"
#include "engine/core/GameObject.h"
#include "engine/ui/TouchControls.h"
#include "game/fishing/FishingController.h"
#include "kit/player/HumanoidCore.h"
#include "kit/player/PlayerController.h"

using Gaitwerk::Player::HumanoidCore;

HumanoidPlayer::Parts HumanoidPlayer::Build(const Vector3& position, TouchControls* touch,
                                            GameObject* tapZone, const RodConfig& rods)
{
    // Faces east.
    const HumanoidBody::Parts body = HumanoidBody::Build("Player", position, {0, 90, 0});
    GameObject& root = body.root;
    GameObject& model = body.model;
    HumanoidCore& core = body.core;
    Animator& animator = body.animator;
    model.SetTag("Player");

    FishingController& fishing = PlayerRig::Build(model, animator, tapZone, rods);
    auto& controller = root.AddComponent<Gaitwerk::Player::PlayerController>();
    controller.humanoidCore = core;
    controller.playerInput = touch;
    controller.FishingController = fishing;
    // Needs the finished body, because it looks up the Animator and Rigidbody on the model.
    PlayerBody::Build(root, model, core, body.figure);
    return {root, model, core, controller, fishing};
}
