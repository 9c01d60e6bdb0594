/*
 * Registers the player's character and switches the parts that move a character. Parts that are
 * absent are skipped, so a character may have only some of them.
 */
#include "game/player/Character.h"

#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "game/bots/NpcController.h"
#include "kit/player/HumanoidCore.h"

void Character::Awake()
{
    if (_isPlayer)
        Player = this;
}

void Character::ControllerSetActive(bool value)
{
    if (_humanoidCore)
        _humanoidCore->SetEnabled(value);
    // The flag is the reverse of the value: switching the controller off makes the body kinematic,
    // so forces and gravity stop moving it.
    if (_rb)
        _rb->isKinematic = !value;
    if (_isPlayer)
        return;
    if (auto* controller = GetComponent<NpcController>())
        controller->SetEnabled(value);
    if (auto* agent = GetComponentInChildren<NavMeshAgent>())
        agent->SetEnabled(value);
}
