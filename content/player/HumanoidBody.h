#pragma once

#include "content/player/HumanoidModel.h"
#include "engine/math/Vector3.h"

#include <string>

class Animator;
class GameObject;

namespace Gaitwerk::Player {
class HumanoidCore;
} // namespace Gaitwerk::Player

// A humanoid of the character kit, player or not, assembled as the kit expects it:
//
//   <name>                 HumanoidCore, HumanoidInventory, HumanoidHealth, HumanoidFootsteps
//   <name>/Model           on "Humanoid": Animator (the humanoid controller and figure), Rigidbody,
//                          CapsuleCollider, TransformPathMaker, AnimationListener, RagdollHelper,
//                          IKControl, AudioSource
//   <name>/Model/Hips/...  the figure's bones (HumanoidModel) with the ragdoll's bodies and joints
//                          (HumanoidRagdoll); AimHelper hangs under the chest
//
// The model is both the body the controller turns and the parent the hips return to after a ragdoll.
class HumanoidBody
{
public:
    struct Parts
    {
        GameObject& root;
        GameObject& model;
        Gaitwerk::Player::HumanoidCore& core;
        Animator& animator;
        HumanoidModel figure;
    };

    // Facing the root's forward; `eulerAngles` turns the root.
    static Parts Build(const std::string& name, const Vector3& position, const Vector3& eulerAngles);
};
