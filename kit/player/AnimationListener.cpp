/*
 * Passes animation events from the model on to the path maker beside it and to the humanoid core
 * on its parent. The constructor registers the handlers by name, Start looks up both targets once,
 * and a handler whose target is absent does nothing.
 */
#include "kit/player/AnimationListener.h"

#include "engine/anim/Animator.h"
#include "engine/core/CallableRegistry.h"
#include "engine/core/GameObject.h"
#include "kit/player/HumanoidCore.h"
#include "kit/player/TransformPathMaker.h"

namespace Gaitwerk::Player {

namespace {
using Ids = HumanoidCore::AnimatorIds;
}

AnimationListener::AnimationListener()
{
    // The strings are what events are matched against, so renaming a method here must leave its
    // string alone unless the clips change too.
    CallableRegistry::Register<AnimationListener>("PlayPathMaker", &AnimationListener::PlayPathMaker);
    CallableRegistry::Register<AnimationListener>("ResetPathMaker", &AnimationListener::ResetPathMaker);
    CallableRegistry::Register<AnimationListener>("NextClimbState", &AnimationListener::NextClimbState);
    CallableRegistry::Register<AnimationListener>("Jump", &AnimationListener::Jump);
    CallableRegistry::Register<AnimationListener>("ResetAttackState", &AnimationListener::ResetAttackState);
    CallableRegistry::Register<AnimationListener>("ResetJumpTrigger", &AnimationListener::ResetJumpTrigger);
}

void AnimationListener::Start()
{
    pathMaker = GetComponent<TransformPathMaker>();
    const Transform* parent = transform().parent();
    humanoidCore = parent != nullptr ? parent->GetComponent<HumanoidCore>() : nullptr;
}

void AnimationListener::PlayPathMaker()
{
    if (pathMaker)
        pathMaker->Play();
}

void AnimationListener::ResetPathMaker()
{
    if (pathMaker)
        pathMaker->Reset();
}

void AnimationListener::NextClimbState()
{
    if (pathMaker)
        pathMaker->NextState();
}

void AnimationListener::Jump()
{
    if (humanoidCore)
        humanoidCore->Jump();
}

void AnimationListener::ResetAttackState()
{
    if (!humanoidCore)
        return;
    // Cleared before the animator is looked at, so the attack ends even without one.
    humanoidCore->isAttacking = false;
    Animator* animator = humanoidCore->playerAnimator.get();
    if (animator == nullptr)
        return;
    // UseWeapon reads these three flags to choose the next stage; with them all off, the next
    // attack begins at CanAttack again.
    animator->SetBool(Ids::CanAttack, false);
    animator->SetBool(Ids::CanAttackCombo, false);
    animator->SetBool(Ids::CanAttackComboFinish, false);
}

void AnimationListener::ResetJumpTrigger()
{
    Animator* animator = humanoidCore ? humanoidCore->playerAnimator.get() : nullptr;
    if (animator == nullptr)
        return;
    // Jump sets one of the two triggers, and one left unconsumed could start another jump later.
    animator->ResetTrigger(Ids::JumpStanding);
    animator->ResetTrigger(Ids::JumpForward);
}

} // namespace Gaitwerk::Player
