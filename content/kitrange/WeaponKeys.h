#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Gaitwerk::Player {
class PlayerController;
}

// Binds the player controller's shoot, aim and equip keys to the core's actions, which the kit
// leaves to the scene: hold the aim key to aim, hold the shoot key to fire (bare-handed, each press
// is a blow of the melee combo), and the equip key takes the weapon up or puts it away.
class WeaponKeys : public Behaviour
{
public:
    void Update() override;

    Ref<Gaitwerk::Player::PlayerController> controller;
};
