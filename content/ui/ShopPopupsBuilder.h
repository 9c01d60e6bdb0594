#pragma once

class GameObject;
class RectTransform;
class UIManager;

// The trader's selling popup and the boat seller's popup of the main canvas, laid out for
// 1280 x 720, hidden, and wired into UIManager; the boat entries are the template
// "Prefabs/UI/BoatSlot", placed by a FixedGrid.
//
//   Canvas/TraiderPopup/SellAllButton, .../SellThisOneButton, .../CloseButton, .../TotalText
//   Canvas/BoatPopup/CloseButton, Canvas/BoatPopup/Content/BoatSlot (Clone)/BuyButton
class ShopPopupsBuilder
{
public:
    static constexpr const char* kBoatSlotTemplate = "Prefabs/UI/BoatSlot";

    static void Build(UIManager& manager, RectTransform& root);

private:
    static void BuildTraiderPopup(UIManager& manager, RectTransform& root);
    static void BuildBoatPopup(UIManager& manager, RectTransform& root);
    static GameObject& BuildBoatSlot();
};
