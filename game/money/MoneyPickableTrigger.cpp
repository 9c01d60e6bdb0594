/*
 * Spins the coin and passes the player's touch to the MoneyPickable found above it, which pays and
 * hides this object.
 */
#include "game/money/MoneyPickableTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/money/MoneyPickable.h"

void MoneyPickableTrigger::Awake()
{
    _money = gameObject().GetComponentInParent<MoneyPickable>();
}

void MoneyPickableTrigger::Update()
{
    // Scaled by frame time: at 90 degrees per second, a frame of 0.02 seconds turns it 1.8
    // degrees.
    transform().Rotate({0.0f, _rotateSpeed * Time::deltaTime(), 0.0f});
}

void MoneyPickableTrigger::OnTriggerEnter(Collider& other)
{
    if (!other.CompareTag("Player") || !_money)
        return;
    _money->Pickup();
}
