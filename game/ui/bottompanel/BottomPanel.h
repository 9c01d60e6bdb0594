#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>
#include <vector>

class BottomSlot;
class CanvasGroup;
class FishingController;

// The toolbar along the bottom of the screen: the rod slot (fishing mode), the backpack slot (the
// rod popup), the fish-library slot and one slot per carried fish (that fish in the hands). Fishing
// mode, the rod popup and a fish in the hands exclude one another. The panel hides while a fishing
// attempt runs and closes everything when the player sits down in a boat.
class BottomPanel : public Behaviour
{
public:
    // Shown and taking taps, or invisible and ignoring them; the slots keep their state.
    void SetActive(bool value);

    void Start() override;
    void OnDestroy() override;

    Ref<CanvasGroup> _canvasGroup;
    Ref<BottomSlot> _rodSlot;
    Ref<BottomSlot> _backpackSlot;
    Ref<BottomSlot> _fishLibSlot;
    // In display order; as many as the carried fish the panel can offer.
    std::vector<Ref<BottomSlot>> _fishesSlot;
    Ref<FishingController> _fishingController;

private:
    void RodSlot_OnClick();
    void RodSlot_OnClose();
    void BackpackSlot_OnClick();
    void BackpackSlot_OnClose();
    void FishLib_OnClick();
    void FishLib_OnClose();
    void FishSlot_OnClick(const std::string& fishId, float weight, BottomSlot& slot);
    void FishSlot_OnClose();
    void UpdateFishes();
    void Boat_OnSit();
    void RodPopup_OnClose();
    void FishingController_OnFishingStart();
    void FishingController_OnFishingFinish();

    // The slots' actions call back only while the panel lives.
    std::function<void()> Bind(void (BottomPanel::*handler)());
    static void Close(const Ref<BottomSlot>& slot);
    void CloseFishSlots(const BottomSlot* except = nullptr);
    void ChangeFishingMode(bool value);
    void HideFish();
};
