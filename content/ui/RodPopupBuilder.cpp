/*
 * Builds the rod popup and the fish library, and the templates for their list entries. Build
 * stores both popups in the manager. Each popup is a card with a grid that starts empty, and its
 * component gets the grid's rectangle as parent and a template as the source of entries.
 * BuildRodSlot and BuildFishLibSlot are the functions behind those templates. Sizes are worked out
 * by hand, so popup, content, cell and slot sizes have to be changed together.
 */
#include "content/ui/RodPopupBuilder.h"

#include "content/ui/FixedGrid.h"
#include "content/ui/Icons.h"
#include "content/ui/PopupLayout.h"
#include "content/ui/Theme.h"
#include "content/ui/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "game/ui/UIManager.h"
#include "game/ui/rodpopup/FishLibPopup.h"
#include "game/ui/rodpopup/FishLibSlot.h"
#include "game/ui/rodpopup/RodPopup.h"
#include "game/ui/rodpopup/RodSlot.h"

namespace {
// A fish never caught shows the outline of a fish in shadow.
const Color kUnknownFish{0.04f, 0.09f, 0.16f, 0.9f};
constexpr float kTitleBand = PopupLayout::kTitleBand;
constexpr int kEntryRadius = PopupLayout::kEntryRadius;
} // namespace

void RodPopupBuilder::Build(UIManager& manager, RectTransform& root)
{
    manager.RodPopup = BuildRodPopup(root);
    manager.FishLibPopup = BuildFishLibPopup(root);
}

RodPopup& RodPopupBuilder::BuildRodPopup(RectTransform& root)
{
    RectTransform& rect = PopupLayout::Popup("RodPopup", root, {920, 500}, "My rods");
    // The centre is at -276, so a height of 400 covers 76 to 476 below the top: it starts right
    // under the title band and leaves 24 of the popup's 500 at the bottom.
    RectTransform& content = Widgets::Rect("Content", rect, Anchor::kTop, {0, -kTitleBand - 200}, {880, 400});
    // With the default spacing of 10, two columns take 2 * 435 + 10 = 880 and two rows 2 * 195 +
    // 10 = 400, which fills the content exactly. A fifth rod would land below it, since the grid
    // does not clip or scroll.
    PopupLayout::Grid(content, {435, 195}, 2);

    RodPopup& popup = rect.gameObject().AddComponent<RodPopup>();
    popup._rodSlotPrefab = PopupLayout::TemplateAt(kRodSlotTemplate, "RodSlot", &BuildRodSlot);
    popup._content = content;
    popup._closeButton = PopupLayout::CloseButton(rect);
    return popup;
}

FishLibPopup& RodPopupBuilder::BuildFishLibPopup(RectTransform& root)
{
    RectTransform& rect = PopupLayout::Popup("FishLibPopup", root, {1000, 530}, "Fish library");
    RectTransform& content =
        Widgets::Rect("Content", rect, Anchor::kTopLeft, {250, -kTitleBand - 220}, {448, 440});
    // Four columns of 104 with gaps of 8 take 440 of the 448 width, and four rows fill the 440
    // height, so 16 fish fit.
    PopupLayout::Grid(content, {104, 104}, 4).spacing = {8, 8};

    // Card and grid stand side by side: the grid covers 26 to 474 from the left, the card 500 to
    // 980 of the popup's 1000.
    RectTransform& details =
        Widgets::Rect("Details", rect, Anchor::kTopRight, {-260, -kTitleBand - 220}, {480, 440});
    Widgets::Card(details, Theme::kEntry, kEntryRadius).raycastTarget = false;

    FishLibPopup& popup = rect.gameObject().AddComponent<FishLibPopup>();
    popup._fishLibSlot = PopupLayout::TemplateAt(kFishLibSlotTemplate, "FishLibSlot", &BuildFishLibSlot);
    popup._contentParent = content;
    popup._closeButton = PopupLayout::CloseButton(rect);
    // The prompt lies in the middle of the card, in the same area as the fish picture added below,
    // so the two overlap when shown together; FishLibPopup holds both.
    popup._chooseFishTxt =
        Widgets::Label(Widgets::Rect("ChooseFishText", details, Anchor::kCentre, {0, 0}, {440, 60}),
                       "Choose a caught fish", Theme::kBodyText + 2, Theme::kDimText);
    popup._nameFishTxt = Widgets::Label(Widgets::Rect("NameText", details, Anchor::kTop, {0, -40}, {440, 44}),
                                        "", Theme::kTitleText - 2, Color::white());
    // From the top, the name takes 18 to 62 and the picture 60 to 310; from the bottom, the weight
    // takes 22 to 58 and the rarity 64 to 100. In a card of 440 that leaves 30 between picture and
    // rarity.
    RectTransform& icon = Widgets::Rect("Icon", details, Anchor::kTop, {0, -185}, {250, 250});
    popup._fishIcon = Widgets::Panel(icon, Color::white());
    popup._fishIcon->raycastTarget = false;
    popup._rareTxt = Widgets::Label(Widgets::Rect("RareText", details, Anchor::kBottom, {0, 82}, {440, 36}),
                                    "", Theme::kBodyText, Color::white());
    popup._maxWeightTxt =
        Widgets::Label(Widgets::Rect("MaxWeightText", details, Anchor::kBottom, {0, 40}, {440, 36}), "",
                       Theme::kBodyText, Color::white());
    return popup;
}

GameObject& RodPopupBuilder::BuildRodSlot()
{
    RectTransform& rect = UI::CreateObject("RodSlot");
    // Must equal the cell size given to the grid in BuildRodPopup: FixedGrid sets the size of its
    // children anyway, and the parts below are placed for these numbers.
    rect.SetSizeDelta({435, 195});
    Widgets::Card(rect, Theme::kEntry, kEntryRadius).raycastTarget = false;
    RodSlot& slot = rect.gameObject().AddComponent<RodSlot>();

    // The picture with the equip button under it on the left; name, description and the
    // statistics on the right.
    RectTransform& icon = Widgets::Rect("Icon", rect, Anchor::kTopLeft, {64, -58}, {104, 104});
    slot._icon = Widgets::Panel(icon, Color::white());
    slot._icon->raycastTarget = false;
    constexpr float kTextLeft = 130.0f;
    // Takes the left edge and turns it into the centre that LeftLabel expects: left 130 and width
    // 295 give 277.5, so the name runs from 130 to 425 in the slot's 435.
    const auto line = [&](const char* name, float left, float top, float width, int fontSize) -> Text& {
        return PopupLayout::LeftLabel(name, rect, {left + width * 0.5f, top}, {width, 26}, fontSize);
    };
    slot._rodName = line("Name", kTextLeft, -24, 295, Theme::kBodyText + 2);
    slot._description = PopupLayout::LeftLabel("Description", rect, {kTextLeft + 147.5f, -62}, {295, 44},
                                               Theme::kSmallText - 1);
    slot._description->color = Theme::kDimText;
    // Two columns of statistics: the first from 130 to 280, the second from 280 to 430. Resilience
    // stands beside the bait speed, and the greatest weight has a row of its own across both.
    constexpr float kColumn = 150.0f;
    slot._baitSpeedTxt = line("BaitSpeed", kTextLeft, -104, kColumn, Theme::kSmallText - 1);
    slot._luckTxt = line("Luck", kTextLeft, -128, kColumn, Theme::kSmallText - 1);
    slot._stabilityTxt = line("Stability", kTextLeft, -152, kColumn, Theme::kSmallText - 1);
    slot._resilience = line("Resilience", kTextLeft + kColumn, -104, kColumn, Theme::kSmallText - 1);
    slot._weightMaxTxt = line("MaxWeight", kTextLeft, -176, 2 * kColumn, Theme::kSmallText - 1);

    // Frame and equip button take nearly the same place under the picture, so they would overlap
    // if shown together; RodSlot is given both. The frame's text is its child and goes with it.
    RectTransform& frame = Widgets::Rect("SelectedFrame", rect, Anchor::kBottomLeft, {64, 30}, {112, 42});
    Widgets::Card(frame, Theme::kGood, 21).raycastTarget = false;
    Widgets::Outlined(
        Widgets::Label(Widgets::Stretch("Text", frame), "Equipped", Theme::kSmallText - 1, Color::white()));
    slot._selectedFrame = frame.gameObject();
    slot._equipButton = Widgets::LabelButton("EquipButton", rect, Anchor::kBottomLeft, {64, 32}, {112, 46},
                                             "Equip", Theme::kAccent);
    return rect.gameObject();
}

// The slot's size must match the grid cell in BuildFishLibPopup. Its name label is 108 wide, 2
// more than the cell on either side; with gaps of 8 that still leaves 4 between neighbouring
// names.
GameObject& RodPopupBuilder::BuildFishLibSlot()
{
    RectTransform& rect = UI::CreateObject("FishLibSlot");
    rect.SetSizeDelta({104, 104});
    // Unlike the rod slot's card, this one keeps its raycast setting, because the whole slot is
    // the button. The pictures on top of it take no raycasts, so a press on them falls through to
    // the card.
    Widgets::Card(rect, Theme::kEntry, kEntryRadius);
    rect.gameObject().AddComponent<Button>();
    FishLibSlot& slot = rect.gameObject().AddComponent<FishLibSlot>();

    // The shadow and the real picture share one place and size, so one can stand in for the other.
    // The question mark is a child of the shadow and is hidden along with it.
    RectTransform& placeholder = Widgets::Rect("DefaultImage", rect, Anchor::kCentre, {0, 14}, {78, 78});
    slot._defaultImage = Widgets::Panel(placeholder, kUnknownFish);
    // Icons::Get is called directly here; if the picture is not in the icons folder, the shadow
    // becomes a tinted square tile instead of an outline.
    slot._defaultImage->sprite = Icons::Get("Icons/UI/PullFish");
    slot._defaultImage->raycastTarget = false;
    Widgets::Outlined(
        Widgets::Label(Widgets::Stretch("Text", placeholder), "?", Theme::kTitleText, Color::white()));
    RectTransform& image = Widgets::Rect("Image", rect, Anchor::kCentre, {0, 14}, {78, 78});
    slot._image = Widgets::Panel(image, Color::white());
    slot._image->raycastTarget = false;
    // Two short lines for the longer names.
    slot._fishName = Widgets::Label(Widgets::Rect("Name", rect, Anchor::kBottom, {0, 20}, {108, 40}), "???",
                                    Theme::kSmallText - 1, Color::white());
    return rect.gameObject();
}
