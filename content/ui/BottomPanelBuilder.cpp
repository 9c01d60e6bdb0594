/*
 * Lays out the toolbar under the given root and wires it into BottomPanel's fields. BuildSlot
 * makes the three fixed slots and the fish slots alike, and the caption decides which kind comes
 * out. The bar is inactive while it is put together and is switched on once the last slot is in.
 * ConnectFishingController is a separate, later step that finds the finished panel through the
 * manager, so Build has to come first.
 */
#include "content/ui/BottomPanelBuilder.h"

#include "content/ui/Icons.h"
#include "content/ui/RodPopupBuilder.h"
#include "content/ui/Theme.h"
#include "content/ui/Widgets.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/fishing/FishingController.h"
#include "game/ui/UIManager.h"
#include "game/ui/bottompanel/BottomPanel.h"
#include "game/ui/bottompanel/BottomSlot.h"

namespace {
const Color kBar{0.06f, 0.13f, 0.24f, 0.75f};
constexpr float kBarHeight = 116.0f;
constexpr float kSlotSize = 96.0f;
// Slots 96 wide on a step of 108 leave 12 between neighbours.
constexpr float kSlotStep = 108.0f;
constexpr float kFirstSlotX = 70.0f;
// The fish slots stand apart from the three fixed slots.
constexpr float kFishGap = 40.0f;
constexpr int kSlotRadius = 16;
} // namespace

BottomPanel& BottomPanelBuilder::Build(UIManager& manager, RectTransform& root)
{
    Icons::Install();
    RectTransform& rect =
        Widgets::Rect("BottomPanel", root, Anchor::kBottom, {0, kBarHeight / 2}, {0, kBarHeight});
    // With the anchors in both bottom corners, the x of the size delta is added to the root's
    // width, so 0 means exactly as wide as the root; y is still the plain height.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 0});
    rect.SetSizeDelta({0, kBarHeight});
    // The slots wake, and take their buttons, once everything is wired.
    rect.gameObject().SetActive(false);
    Widgets::Panel(rect, kBar);

    BottomPanel& panel = rect.gameObject().AddComponent<BottomPanel>();
    panel._canvasGroup = rect.gameObject().AddComponent<CanvasGroup>();
    panel._rodSlot = BuildSlot(rect, "RodSlot", kFirstSlotX, "Rod");
    panel._backpackSlot = BuildSlot(rect, "BackpackSlot", kFirstSlotX + kSlotStep, "Rods");
    panel._fishLibSlot = BuildSlot(rect, "FishLibSlot", kFirstSlotX + 2 * kSlotStep, "Fish");
    // 70 + 3 * 108 + 40 = 434 for the first fish slot, and 434 + 5 * 108 = 974 for the sixth,
    // which still fits a width of 1280.
    const float firstFishX = kFirstSlotX + 3 * kSlotStep + kFishGap;
    for (int i = 0; i < kFishSlots; ++i)
        panel._fishesSlot.emplace_back(
            &BuildSlot(rect, Format("FishSlot{0}", i + 1), firstFishX + i * kSlotStep, ""));
    rect.gameObject().SetActive(true);

    RodPopupBuilder::Build(manager, root);
    return panel;
}

void BottomPanelBuilder::ConnectFishingController(const UIManager& manager, FishingController& controller)
{
    // The flag includes inactive objects, so a hidden toolbar is found too. Without a toolbar the
    // call does nothing.
    if (BottomPanel* panel = manager.GetComponentInChildren<BottomPanel>(true))
        panel->_fishingController = controller;
}

BottomSlot& BottomPanelBuilder::BuildSlot(RectTransform& panel, const std::string& name, float x,
                                          const std::string& caption)
{
    RectTransform& rect = Widgets::Rect(name, panel, Anchor::kLeft, {x, 0}, {kSlotSize, kSlotSize});
    Widgets::Card(rect, Theme::kEntry, kSlotRadius);
    BottomSlot& slot = rect.gameObject().AddComponent<BottomSlot>();
    slot._button = rect.gameObject().AddComponent<Button>();

    // A ring round the slot's own tile, under the picture and the caption.
    RectTransform& frame = Widgets::Stretch("ActiveFrame", rect);
    // The frame is 10 larger than the slot and the tile 10 smaller than the frame, so the tile is
    // 96 again and a ring 5 wide shows around it. The tile is needed because the frame, being a
    // child, draws over the slot's own card.
    frame.SetSizeDelta({10, 10});
    // The decorations ignore the pointer, which leaves clicks to the slot's card and its button.
    Widgets::Card(frame, Theme::kAccent, kSlotRadius + 4).raycastTarget = false;
    RectTransform& tile = Widgets::Stretch("Tile", frame);
    tile.SetSizeDelta({-10, -10});
    Widgets::Card(tile, Theme::kEntry, kSlotRadius).raycastTarget = false;
    // First among the siblings means drawn first, so the icon and the caption stay on top when the
    // frame is shown.
    frame.SetAsFirstSibling();
    frame.gameObject().SetActive(false);
    slot._activeFrame = frame.gameObject();

    RectTransform& icon =
        Widgets::Rect("Icon", rect, Anchor::kCentre, {0, caption.empty() ? 0.0f : 10.0f}, {80, 80});
    slot._icon = Widgets::Panel(icon, Color::white());
    slot._icon->raycastTarget = false;
    if (!caption.empty()) {
        // The fixed slots show their own pictures.
        slot._icon->sprite = Icons::Get("Icons/UI/" + name);
        Widgets::Outlined(
            Widgets::Label(Widgets::Rect("Caption", rect, Anchor::kBottom, {0, 13}, {kSlotSize, 24}), caption,
                           Theme::kSmallText, Color::white()));
    }
    return slot;
}
