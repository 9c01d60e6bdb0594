/*
 * Turns slot taps and game events into fishing mode, the two shared popups and the fish in the
 * hands. Start gives the slots their actions and subscribes to static events; OnDestroy has to
 * undo those subscriptions one for one. Exclusion works by closing: a click handler closes its
 * rivals through their own close actions, then opens what its slot stands for. Closing runs a
 * slot's action even when the slot is already closed, so the close handlers must tolerate being
 * repeated. UpdateFishes refills the fish slots from the save whenever the fish count changes.
 */
#include "game/ui/bottompanel/BottomPanel.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/boat/Boat.h"
#include "game/fishing/FishingController.h"
#include "game/main/FishValues.h"
#include "game/main/SaveManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/bottompanel/BottomSlot.h"
#include "game/ui/rodpopup/FishLibPopup.h"
#include "game/ui/rodpopup/RodPopup.h"

namespace {
// Looked up at each use; the result is null while there is no UIManager, so callers test it.
RodPopup* SharedRodPopup()
{
    UIManager* manager = UIManager::Instance();
    return manager != nullptr ? manager->RodPopup.get() : nullptr;
}

FishLibPopup* SharedFishLibPopup()
{
    UIManager* manager = UIManager::Instance();
    return manager != nullptr ? manager->FishLibPopup.get() : nullptr;
}
} // namespace

void BottomPanel::SetActive(bool value)
{
    if (!_canvasGroup)
        return;
    // Alpha alone would leave invisible slots tappable, so both change together. The object itself
    // stays active.
    _canvasGroup->interactable = value;
    _canvasGroup->SetAlpha(value ? 1.0f : 0.0f);
}

void BottomPanel::Start()
{
    if (_rodSlot)
        _rodSlot->Init(Bind(&BottomPanel::RodSlot_OnClick), Bind(&BottomPanel::RodSlot_OnClose));
    if (_backpackSlot)
        _backpackSlot->Init(Bind(&BottomPanel::BackpackSlot_OnClick),
                            Bind(&BottomPanel::BackpackSlot_OnClose));
    if (_fishLibSlot)
        _fishLibSlot->Init(Bind(&BottomPanel::FishLib_OnClick), Bind(&BottomPanel::FishLib_OnClose));

    FishingController::OnFishingFinish.Add(this, &BottomPanel::FishingController_OnFishingFinish);
    FishingController::OnFishingStart.Add(this, &BottomPanel::FishingController_OnFishingStart);
    FishValues::OnFishCountChanged.Add(this, &BottomPanel::UpdateFishes);
    RodPopup::OnClose.Add(this, &BottomPanel::RodPopup_OnClose);
    Boat::OnSit.Add(this, &BottomPanel::Boat_OnSit);
    // Fills the fish slots once now, since the event reports only later changes.
    UpdateFishes();
}

void BottomPanel::OnDestroy()
{
    FishingController::OnFishingFinish.Remove(this, &BottomPanel::FishingController_OnFishingFinish);
    FishingController::OnFishingStart.Remove(this, &BottomPanel::FishingController_OnFishingStart);
    FishValues::OnFishCountChanged.Remove(this, &BottomPanel::UpdateFishes);
    RodPopup::OnClose.Remove(this, &BottomPanel::RodPopup_OnClose);
    Boat::OnSit.Remove(this, &BottomPanel::Boat_OnSit);
}

void BottomPanel::RodSlot_OnClick()
{
    if (const Boat* boat = Boat::Instance(); boat != nullptr && boat->IsUnderControl()) {
        Debug::LogError("нельзя, ты сидишь");
        return;
    }
    Close(_backpackSlot);
    Close(_fishLibSlot);
    ChangeFishingMode(true);
    // With fish slots present, their close actions already reach HideFish; the direct call after
    // this also covers a panel that has none.
    CloseFishSlots();
    HideFish();
}

void BottomPanel::RodSlot_OnClose()
{
    ChangeFishingMode(false);
}

void BottomPanel::BackpackSlot_OnClick()
{
    // Closing the rod slot ends fishing mode before the popup appears.
    Close(_rodSlot);
    Close(_fishLibSlot);
    if (RodPopup* popup = SharedRodPopup())
        popup->Show();
    CloseFishSlots();
    HideFish();
}

void BottomPanel::BackpackSlot_OnClose()
{
    if (RodPopup* popup = SharedRodPopup())
        popup->gameObject().SetActive(false);
}

void BottomPanel::FishLib_OnClick()
{
    // No other slot is closed here, so fishing mode or a fish in the hands stays as it was behind
    // the library.
    if (FishLibPopup* popup = SharedFishLibPopup())
        popup->gameObject().SetActive(true);
}

void BottomPanel::FishLib_OnClose()
{
    if (FishLibPopup* popup = SharedFishLibPopup())
        popup->gameObject().SetActive(false);
}

void BottomPanel::FishSlot_OnClick(const std::string& fishId, float weight, BottomSlot& slot)
{
    // The clicked slot is spared: closing it would clear the open state that its own
    // Button_OnClick has just set.
    CloseFishSlots(&slot);
    Close(_rodSlot);
    Close(_backpackSlot);
    // Every close above has put its fish away first, so this one stays in the hands.
    FishValues::CurrentFish = SaveData::FishData(fishId, weight);
    if (_fishingController)
        _fishingController->TakeFishToHands(FishValues::CurrentFish->Id);
}

void BottomPanel::FishSlot_OnClose()
{
    HideFish();
}

void BottomPanel::UpdateFishes()
{
    // Closing comes before refilling. When a fish leaves the list, the later ones move down a
    // slot, and an open slot would otherwise stay lit for a different fish.
    CloseFishSlots();
    const auto& fishes = SaveManager::Data().fishes;
    for (size_t i = 0; i < _fishesSlot.size(); ++i) {
        BottomSlot* slot = _fishesSlot[i].get();
        if (slot == nullptr)
            continue;
        // With three slots and two fish, slots 0 and 1 are filled and slot 2 is hidden. Fish
        // beyond the last slot are not offered.
        if (i >= fishes.size()) {
            slot->Hide();
            continue;
        }
        slot->Show();
        // Bind takes only handlers without parameters, so the fish click gets its own wrapper with
        // the same check that the panel still exists.
        const Ref<BottomPanel> self = this;
        slot->Init(
            [self](const std::string& fishId, float weight, BottomSlot& clicked) {
                if (self)
                    self->FishSlot_OnClick(fishId, weight, clicked);
            },
            Bind(&BottomPanel::FishSlot_OnClose), fishes[i].Id, fishes[i].Weight);
    }
}

void BottomPanel::Boat_OnSit()
{
    Close(_backpackSlot);
    Close(_fishLibSlot);
    ChangeFishingMode(false);
    CloseFishSlots();
    HideFish();
    // This clears the rod slot's highlight; the ChangeFishingMode(false) it triggers merely
    // repeats the one above.
    Close(_rodSlot);
}

void BottomPanel::RodPopup_OnClose()
{
    // Brings the slot back in step when the popup closes on its own. Left open, the slot would
    // treat the next tap as a close and show nothing.
    Close(_backpackSlot);
}

void BottomPanel::FishingController_OnFishingStart()
{
    SetActive(false);
}

void BottomPanel::FishingController_OnFishingFinish()
{
    SetActive(true);
}

std::function<void()> BottomPanel::Bind(void (BottomPanel::*handler)())
{
    return [self = Ref<BottomPanel>(this), handler] {
        if (self)
            (self.get()->*handler)();
    };
}

void BottomPanel::Close(const Ref<BottomSlot>& slot)
{
    if (slot)
        slot->Action_OnClose();
}

void BottomPanel::CloseFishSlots(const BottomSlot* except)
{
    for (const Ref<BottomSlot>& slot : _fishesSlot)
        if (slot != except)
            Close(slot);
}

void BottomPanel::ChangeFishingMode(bool value)
{
    if (_fishingController)
        _fishingController->ChangeFishingMode(value);
}

void BottomPanel::HideFish()
{
    if (_fishingController)
        _fishingController->HideFish();
}
