#include "game/money/MoneyPickable.h"

#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "game/main/GameValues.h"
#include "game/money/MoneyPickableTrigger.h"
#include "game/money/PickupMoneyEffectPanel.h"

namespace {
constexpr int kMinAmount = 1;
constexpr int kMaxAmountExclusive = 4;
} // namespace

void MoneyPickable::Pickup()
{
    const int amount = Random::Range(kMinAmount, kMaxAmountExclusive);
    GameValues::AddMoney(amount);
    // The gain is paid even in a scene without the floating text; only the effect is skipped.
    if (PickupMoneyEffectPanel* panel = PickupMoneyEffectPanel::Instance())
        panel->ShowEffect(amount);
    if (!_trigger)
        return;
    _trigger->gameObject().SetActive(false);
    StartCoroutine(ShowAgainLater());
}

Routine MoneyPickable::ShowAgainLater()
{
    co_await WaitForSeconds{kAwaySeconds};
    if (_trigger)
        _trigger->gameObject().SetActive(true);
}
