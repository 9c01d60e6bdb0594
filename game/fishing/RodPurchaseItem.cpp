/*
 * Sells one rod through the shared interact button. `Start` looks up the name and price by `_id`,
 * entering the trigger puts the offer on the button and leaving it clears the button. A tap runs
 * `TryBuy`, which checks ownership and money before it pays and records the rod.
 */
#include "game/fishing/RodPurchaseItem.h"

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/physics/Collider.h"
#include "game/configs/Configs.h"
#include "game/fishing/FishingController.h"
#include "game/main/GameValues.h"
#include "game/main/RodValues.h"
#include "game/main/SaveManager.h"
#include "game/sdks/Analytics.h"
#include "game/ui/Notification.h"
#include "game/ui/UIManager.h"

#include <optional>

void RodPurchaseItem::Start()
{
    const Configs* configs = Configs::Instance();
    const RodConfig::RodData* rod =
        configs != nullptr && configs->RodConfig ? configs->RodConfig->GetRodData(_id) : nullptr;
    _isForSale = rod != nullptr;
    if (rod == nullptr) {
        Debug::LogError(Format("No rod data for {0}: the stand sells nothing", _id));
        return;
    }
    _name = rod->Name;
    _price = rod->Price;
}

void RodPurchaseItem::OnTriggerEnter(Collider& other)
{
    // A stand without a table entry never touches the shared button, neither here nor on exit.
    if (!_isForSale || !IsPlayer(other))
        return;
    UIManager* ui = UIManager::Instance();
    if (ui == nullptr)
        return;
    const Vector3 point = _worldPoint ? _worldPoint->position() : transform().position();
    // The stand may be gone by the time the button is tapped.
    const Ref<RodPurchaseItem> stand(this);
    // The button keeps this callback after the method returns, so it captures a `Ref` that is
    // tested on the tap instead of a bare `this`.
    ui->SetActiveInteractButton(
        true,
        [stand] {
            if (stand)
                stand->TryBuy();
        },
        point, Format("{0}$", _price), _name);
}

void RodPurchaseItem::OnTriggerExit(Collider& other)
{
    if (!_isForSale || !IsPlayer(other))
        return;
    if (UIManager* ui = UIManager::Instance())
        ui->SetActiveInteractButton(false, {}, Vector3::zero(), std::nullopt, std::nullopt);
}

void RodPurchaseItem::TryBuy()
{
    // Both checks run at the tap, since money and ownership may have changed since the button
    // appeared. Ownership goes first, so an owned rod is never charged again.
    if (RodValues::IsBought(_id)) {
        Notification::Show("This fishing rod is already purchased");
        return;
    }
    // Having exactly the price is enough: 100 money buys a rod that costs 100.
    if (SaveManager::Data().money < _price) {
        Notification::Show("Need more money!");
        return;
    }
    GameValues::SubstractMoney(_price);
    RodValues::BuyRod(_id);
    Analytics::BuyRod(_id);
}

bool RodPurchaseItem::IsPlayer(const Collider& other)
{
    return other.GetComponent<FishingController>() != nullptr;
}
