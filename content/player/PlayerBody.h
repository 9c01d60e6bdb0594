#pragma once

#include "content/player/HumanoidModel.h"

class GameObject;
class SkinItem;

namespace Gaitwerk::Player {
class HumanoidCore;
}

// What the game puts on the player's humanoid besides the kit's parts:
//
//   Player                      Character (the player), switching the core and the model's body
//   Player/Model                CharacterDetectorCollider with its trigger sphere about the body
//   Player/Model/.../<part>     per look, on the look's first part: SkinItem, and a MeshOutline
//                               around every part of the look that SkinItemOutline shows near the camera
class PlayerBody
{
public:
    static void Build(GameObject& root, GameObject& model, Gaitwerk::Player::HumanoidCore& core,
                      const HumanoidModel& figure);
    // The look's clothing item on its first part, named after the look and of the look's kind; none
    // for a look without parts.
    static SkinItem* AddSkinItem(const HumanoidModel::Look& look);

private:
    static void DressLooks(const HumanoidModel& figure);
};
