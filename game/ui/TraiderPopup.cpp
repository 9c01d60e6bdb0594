/*
 * Sells carried fish at the price the fish table gives for their weight. Show works out the total,
 * and the sell-all button pays that stored total rather than pricing the fish again. So whatever
 * changes the carried fish while the popup is open must call UpdateTotalPrice, as the single sale
 * does. Both sales add the money before they remove the fish.
 */
#include "game/ui/TraiderPopup.h"

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/configs/Configs.h"
#include "game/fishing/FishingController.h"
#include "game/main/FishValues.h"
#include "game/main/GameValues.h"
#include "game/main/SaveManager.h"
#include "game/sdks/Analytics.h"
#include "game/ui/Notification.h"
#include "game/ui/UIManager.h"
#include "game/ui/WarningText.h"
#include "kit/player/PlayerController.h"

namespace {
constexpr const char* kNothingToSell = "I can't see the fish";

void ShowGain(int money)
{
    if (UIManager* ui = UIManager::Instance(); ui != nullptr && ui->WarningText)
        ui->WarningText->Show(Format("+{0}$", money));
}
} // namespace

void TraiderPopup::Awake()
{
    if (_button)
        _button->onClick.AddListener(this, &TraiderPopup::Button_OnClick);
    if (_sellThisOne)
        _sellThisOne->onClick.AddListener(this, &TraiderPopup::SellThisOne_OnClick);
    if (_closeButton)
        _closeButton->onClick.AddListener(this, &TraiderPopup::Hide);
}

void TraiderPopup::Show()
{
    gameObject().SetActive(true);
    UpdateTotalPrice();
}

void TraiderPopup::Hide()
{
    gameObject().SetActive(false);
}

void TraiderPopup::Button_OnClick()
{
    // The total is also 0 when the carried fish are all unknown to the table; they are then kept.
    if (_totalPrice == 0) {
        Notification::Show(kNothingToSell);
        return;
    }
    const int sold = _totalPrice;
    GameValues::AddMoney(sold);
    ShowGain(sold);
    FishValues::RemoveAll();
    Hide();
    Analytics::SellFish(sold);
}

void TraiderPopup::SellThisOne_OnClick()
{
    // A fish in the hands that is no longer carried has been sold already: it earns nothing twice.
    const std::optional<SaveData::FishData> fish = FishValues::CurrentFish;
    // A fish is matched by its id and weight together, here and in the removal below.
    if (!fish || !FishValues::IsCarried(fish->Id, fish->Weight)) {
        Notification::Show(kNothingToSell);
        return;
    }
    const int price = PriceOf(*fish);
    GameValues::AddMoney(price);
    ShowGain(price);
    FishValues::Remove(fish->Id, fish->Weight);
    using Gaitwerk::Player::PlayerController;
    if (PlayerController* player = PlayerController::Instance();
        player != nullptr && player->FishingController)
        player->FishingController->HideFish();
    // Also when no model was in the hands.
    FishValues::CurrentFish.reset();
    // The popup stays open after a single sale; without this the sell-all button would pay for the
    // sold fish again.
    UpdateTotalPrice();
    Analytics::SellFish(price);
}

void TraiderPopup::UpdateTotalPrice()
{
    int total = 0;
    // Each price is rounded before it is added: two fish worth 2.5 each count as 2 + 2 = 4, not 5.
    // A sum beyond the int range wraps round, where a plain + would be undefined.
    for (const SaveData::FishData& fish : SaveManager::Data().fishes)
        total = Mathf::WrappingAdd(total, PriceOf(fish));
    _totalPrice = total;
    if (_totalPriceTxt)
        _totalPriceTxt->text = Format("{0}$", total);
}

int TraiderPopup::PriceOf(const SaveData::FishData& fish)
{
    const Configs* configs = Configs::Instance();
    const FishConfig::FishData* row =
        configs != nullptr && configs->FishConfig ? configs->FishConfig->GetFishData(fish.Id) : nullptr;
    // A missing table ends here too, just like an id it does not have.
    if (row == nullptr) {
        Debug::LogError(Format("No fish data for {0}", fish.Id));
        return 0;
    }
    return Mathf::RoundToInt(row->PricePerKilo * fish.Weight);
}
