#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class Animator;
class Rigidbody;

namespace Gaitwerk::Player {
class HumanoidCore;
}

// Marks a character as the player or not, and switches its controller on or off.
class Character : public Behaviour
{
public:
    // The player's character: the last one with `_isPlayer` that was created.
    static inline Ref<Character> Player;

    void Awake() override;

    // The core and its body: on, or off with the body kinematic; a non-player's NpcController and
    // navigation agent too.
    void ControllerSetActive(bool value);

    bool IsPlayer() const { return _isPlayer; }
    ::Animator* Animator() const { return _animator.get(); }

    bool _isPlayer = false;
    Ref<::Animator> _animator;
    Ref<Gaitwerk::Player::HumanoidCore> _humanoidCore;
    Ref<Rigidbody> _rb;
};
