#pragma once

class FishLibPopup;
class GameObject;
class RectTransform;
class RodPopup;
class UIManager;

// The rod popup and the fish library of the main canvas, laid out for 1280 x 720, hidden, and
// wired into UIManager; their entries are the templates "Prefabs/UI/RodSlot" and
// "Prefabs/UI/FishLibSlot", placed by a FixedGrid.
//
//   Canvas/RodPopup/CloseButton, Canvas/RodPopup/Content/RodSlot (Clone)/EquipButton
//   Canvas/FishLibPopup/CloseButton, Canvas/FishLibPopup/Content/FishLibSlot (Clone)
//   Canvas/FishLibPopup/Details/ChooseFishText, .../NameText, .../Icon, .../RareText, .../MaxWeightText
class RodPopupBuilder
{
public:
    static constexpr const char* kRodSlotTemplate = "Prefabs/UI/RodSlot";
    static constexpr const char* kFishLibSlotTemplate = "Prefabs/UI/FishLibSlot";

    static void Build(UIManager& manager, RectTransform& root);

private:
    static RodPopup& BuildRodPopup(RectTransform& root);
    static FishLibPopup& BuildFishLibPopup(RectTransform& root);
    static GameObject& BuildRodSlot();
    static GameObject& BuildFishLibSlot();
};
