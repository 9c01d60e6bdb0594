#pragma once

#include <string>

class BottomPanel;
class BottomSlot;
class FishingController;
class RectTransform;
class UIManager;

// The toolbar along the bottom of the main canvas, laid out for 1280 x 720, and above it the rod
// popup and the fish library (RodPopupBuilder). The player's fishing controller is built later,
// with the player: the scene hands it over with ConnectFishingController.
//
//   Canvas/BottomPanel/RodSlot, .../BackpackSlot, .../FishLibSlot     each with its Button
//   Canvas/BottomPanel/FishSlot1 ... FishSlot6                         hidden without carried fish
class BottomPanelBuilder
{
public:
    static constexpr int kFishSlots = 6;

    static BottomPanel& Build(UIManager& manager, RectTransform& root);
    static void ConnectFishingController(const UIManager& manager, FishingController& controller);

private:
    static BottomSlot& BuildSlot(RectTransform& panel, const std::string& name, float x,
                                 const std::string& caption);
};
