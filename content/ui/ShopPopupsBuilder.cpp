/*
 * Assembles two popups as object trees under the canvas root and hands each to the manager once
 * its component has its references. The trader's popup is complete as built, while the boat popup
 * receives only a slot template and the rectangle that its entries go into. Offsets run from an
 * anchor to a rectangle's centre with y up, so everything hung from a top edge has a negative y.
 */
#include "content/ui/ShopPopupsBuilder.h"

#include "content/ui/FixedGrid.h"
#include "content/ui/PopupLayout.h"
#include "content/ui/Theme.h"
#include "content/ui/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "game/ui/TraiderPopup.h"
#include "game/ui/UIManager.h"
#include "game/ui/boatpopup/BoatPopup.h"
#include "game/ui/boatpopup/BoatSlot.h"

namespace {
// Tied to the grid below: three slots and two gaps of 20 make 3 * 300 + 2 * 20 = 940, exactly the
// width of Content. A wider slot needs a wider Content or fewer columns.
constexpr Vector2 kBoatSlotSize{300, 370};
} // namespace

void ShopPopupsBuilder::Build(UIManager& manager, RectTransform& root)
{
    BuildTraiderPopup(manager, root);
    BuildBoatPopup(manager, root);
}

void ShopPopupsBuilder::BuildTraiderPopup(UIManager& manager, RectTransform& root)
{
    RectTransform& rect = PopupLayout::Popup("TraiderPopup", root, {600, 340}, "Fish trader");
    // Low enough that the toast line, which answers its buttons, stays clear of its title.
    rect.SetAnchoredPosition({0, -20});
    Widgets::Label(Widgets::Rect("WorthText", rect, Anchor::kTop, {0, -112}, {520, 34}),
                   "Your catch is worth", Theme::kBodyText, Theme::kDimText);
    RectTransform& totalRect = Widgets::Rect("TotalText", rect, Anchor::kTop, {0, -162}, {520, 60});
    Text& total = Widgets::Label(totalRect, "0$", 52, Color::white());

    TraiderPopup& popup = rect.gameObject().AddComponent<TraiderPopup>();
    popup._totalPriceTxt = total;
    // The two buttons stand 276 apart and are 250 wide, which leaves a gap of 26 between them.
    popup._button = Widgets::LabelButton("SellAllButton", rect, Anchor::kBottom, {-138, 62}, {250, 70},
                                         "Sell all", Theme::kAccent);
    popup._sellThisOne = Widgets::LabelButton("SellThisOneButton", rect, Anchor::kBottom, {138, 62},
                                              {250, 70}, "Sell the fish in hand", Theme::kGood);
    popup._closeButton = PopupLayout::CloseButton(rect);
    manager.TraiderPopup = popup;
}

void ShopPopupsBuilder::BuildBoatPopup(UIManager& manager, RectTransform& root)
{
    // Short enough to leave the money counter above it in sight.
    RectTransform& rect = PopupLayout::Popup("BoatPopup", root, {1000, 470}, "Boats");
    // 190 is half of the height 380, so the top edge of Content lies right under the title band.
    // Change both numbers together.
    RectTransform& content =
        Widgets::Rect("Content", rect, Anchor::kTop, {0, -PopupLayout::kTitleBand - 190}, {940, 380});
    PopupLayout::Grid(content, kBoatSlotSize, 3).spacing = {20, 10};

    BoatPopup& popup = rect.gameObject().AddComponent<BoatPopup>();
    popup._boatSlotPrefab = PopupLayout::TemplateAt(kBoatSlotTemplate, "BoatSlot", &BuildBoatSlot);
    popup._content = content;
    popup._closeButton = PopupLayout::CloseButton(rect);
    // Kept as a game object, unlike the trader's popup, which the manager holds by its component.
    manager.BoatPopup = rect.gameObject();
}

// Passed to TemplateAt as a function. The name, description, values and button caption start
// empty, because the template stands for no particular boat.
GameObject& ShopPopupsBuilder::BuildBoatSlot()
{
    RectTransform& rect = UI::CreateObject("BoatSlot");
    rect.SetSizeDelta(kBoatSlotSize);
    Widgets::Card(rect, Theme::kEntry, PopupLayout::kEntryRadius).raycastTarget = false;
    BoatSlot& slot = rect.gameObject().AddComponent<BoatSlot>();

    // The picture on top, then the name, the description and the driving values; the button below.
    RectTransform& icon = Widgets::Rect("Icon", rect, Anchor::kTop, {0, -72}, {200, 124});
    slot._icon = Widgets::Panel(icon, Color::white());
    slot._icon->raycastTarget = false;
    slot._name = Widgets::Label(Widgets::Rect("Name", rect, Anchor::kTop, {0, -152}, {280, 32}), "",
                                Theme::kBodyText + 2, Color::white());
    slot._description = Widgets::Label(Widgets::Rect("Description", rect, Anchor::kTop, {0, -190}, {280, 44}),
                                       "", Theme::kSmallText - 1, Theme::kDimText);
    // Rows are 24 high and 24 apart, so they touch without overlapping. The last one ends at 276 +
    // 12 = 288 below the top, and the button begins at 370 - 68 = 302, leaving 14 free.
    const auto value = [&](const char* name, float top) -> Ref<Text> {
        return PopupLayout::LeftLabel(name, rect, {150, top}, {260, 24}, Theme::kSmallText - 1);
    };
    slot._speedText = value("Speed", -228);
    slot._steeringText = value("Steering", -252);
    slot._accelerationText = value("Acceleration", -276);

    Button& buy =
        Widgets::LabelButton("BuyButton", rect, Anchor::kBottom, {0, 40}, {200, 56}, "", Theme::kAccent);
    slot._buyButton = buy;
    // Relies on LabelButton giving the button a Text child even for an empty caption, as the
    // result is dereferenced directly.
    slot._buyButtonText = *buy.GetComponentInChildren<Text>();
    return rect.gameObject();
}
