#pragma once

#include "engine/core/Behaviour.h"

class Collider;

// The trader's trigger volume: the selling popup opens while the player stands in it.
class Traider : public Behaviour
{
public:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    // The player's collider carries the fishing controller on its own object.
    static bool IsPlayer(const Collider& other);
};
