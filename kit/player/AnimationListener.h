#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Gaitwerk::Player {

class HumanoidCore;
class TransformPathMaker;

// Receives the animation events of the model's clips, which call these methods by name.
class AnimationListener : public Behaviour
{
public:
    AnimationListener();

    void Start() override;

    void PlayPathMaker();
    void ResetPathMaker();
    void NextClimbState();
    void Jump();
    // The melee attack has ended: the three attack stages and the attacking flag clear.
    void ResetAttackState();
    void ResetJumpTrigger();

private:
    // On the model object itself.
    Ref<TransformPathMaker> pathMaker;
    // On the model's parent, the humanoid's root.
    Ref<HumanoidCore> humanoidCore;
};

} // namespace Gaitwerk::Player
