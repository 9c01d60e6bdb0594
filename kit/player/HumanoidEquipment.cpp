/*
 * Forwards a requested slot to the core beside it; without a core the request is only remembered.
 */
#include "kit/player/HumanoidEquipment.h"

#include "kit/player/HumanoidCore.h"

namespace Gaitwerk::Player {

void HumanoidEquipment::Start()
{
    humanoidCore = GetComponent<HumanoidCore>();
}

void HumanoidEquipment::UseEquipment(int itemSlot)
{
    weaponSlot = itemSlot;
    if (humanoidCore)
        humanoidCore->SwitchWeapon(itemSlot);
}

} // namespace Gaitwerk::Player
