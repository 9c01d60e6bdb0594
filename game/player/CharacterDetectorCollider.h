#pragma once

#include "game/main/Singleton.h"

class Collider;

// The player's own trigger volume, on the visible body. At a boat's seat or at the boat seller it
// offers sitting down or the boat shop on the interact button; and it puts a body that has fallen
// through the world back above it.
class CharacterDetectorCollider : public Singleton<CharacterDetectorCollider>
{
public:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void FixedUpdate() override;

private:
    void OfferSeat(Collider& seat);
    void OfferBoatShop(Collider& seller);
};
