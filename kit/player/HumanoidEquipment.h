#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Gaitwerk::Player {

class HumanoidCore;

// Switches its humanoid to a weapon slot, for controls a scene binds.
class HumanoidEquipment : public Behaviour
{
public:
    void Start() override;

    // The core refuses a slot beyond the weapons carried; the slot asked for is kept either way.
    void UseEquipment(int itemSlot);

    // Found when it starts.
    Ref<HumanoidCore> humanoidCore;
    // The last slot asked for.
    int weaponSlot = 0;
};

} // namespace Gaitwerk::Player
