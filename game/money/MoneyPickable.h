#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class MoneyPickableTrigger;

// A coin's root: pays the player and brings the coin back after a while. The root stays active
// while the coin is away, so the return routine lives exactly as long as the coin does.
class MoneyPickable : public Behaviour
{
public:
    // Pays 1 to 3 money, shows the gain and hides the coin for kAwaySeconds of game time.
    void Pickup();

    static constexpr float kAwaySeconds = 90.0f;

    // The child that is hidden while the coin is away.
    Ref<MoneyPickableTrigger> _trigger;

private:
    Routine ShowAgainLater();
};
