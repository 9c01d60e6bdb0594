#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class Text;

namespace Gaitwerk::Player {
class HumanoidCore;
class HumanoidHealth;
} // namespace Gaitwerk::Player

// The kit range's read-out of the player: health, the weapon in the hands with its magazine and
// reserve, the weapons carried and the items collected.
class RangeHud : public Behaviour
{
public:
    void LateUpdate() override;

    Ref<Gaitwerk::Player::HumanoidCore> core;
    Ref<Gaitwerk::Player::HumanoidHealth> health;
    Ref<Text> healthText;
    Ref<Text> weaponText;
    Ref<Text> carriedText;
};
