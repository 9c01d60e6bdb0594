#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class MoneyPickable;

// The visible, spinning part of a coin with its trigger volume: hands the player's touch to the coin.
class MoneyPickableTrigger : public Behaviour
{
public:
    void Awake() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    // Degrees per second about the coin's own up axis; negative spins the other way.
    float _rotateSpeed = 0.0f;

private:
    Ref<MoneyPickable> _money;
};
