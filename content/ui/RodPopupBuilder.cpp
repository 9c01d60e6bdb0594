#include "content/ui/RodPopupBuilder.h"

#include "content/ui/FixedGrid.h"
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
// Popups stand over the world, so they are nearly opaque.
const Color kPopupPanel{0.08f, 0.16f, 0.28f, 0.95f};
const Color kEquipped{0.25f, 0.7f, 0.35f, 1.0f};
const Color kPlaceholder{0.3f, 0.34f, 0.4f, 1.0f};
// Popups stand clear of the bottom toolbar.
constexpr float kAboveToolbar = 55.0f;

// A popup's object is switched off before its components come: they wake, and the lists are
// built, only when it is first shown.
RectTransform& Popup(const std::string& name, RectTransform& root, const Vector2& size,
                     const std::string& title)
{
    RectTransform& rect = Widgets::Rect(name, root, Anchor::kCentre, {0, kAboveToolbar}, size);
    rect.gameObject().SetActive(false);
    Widgets::Panel(rect, kPopupPanel);
    Widgets::Label(Widgets::Rect("Title", rect, Anchor::kTop, {0, -32}, {size.x - 160, 44}), title, 30,
                   Color::white());
    return rect;
}

Button& CloseButton(RectTransform& popup)
{
    return Widgets::LabelButton("CloseButton", popup, Anchor::kTopRight, {-40, -35}, {56, 50}, "X",
                                Theme::kAccent);
}

Text& LeftLabel(const std::string& name, RectTransform& parent, const Vector2& position, const Vector2& size,
                int fontSize)
{
    Text& label = Widgets::Label(Widgets::Rect(name, parent, Anchor::kTopLeft, position, size), "", fontSize,
                                 Color::white());
    label.alignment = TextAnchor::MiddleLeft;
    return label;
}

FixedGrid& Grid(RectTransform& content, const Vector2& cellSize, int columns)
{
    FixedGrid& grid = content.gameObject().AddComponent<FixedGrid>();
    grid.cellSize = cellSize;
    grid.columns = columns;
    return grid;
}

const Template* TemplateAt(const char* path, const char* name, Template::Builder builder)
{
    if (Resources::Load(path) == nullptr)
        Resources::Register(path, Template(name, std::move(builder)));
    return Resources::Load(path);
}
} // namespace

void RodPopupBuilder::Build(UIManager& manager, RectTransform& root)
{
    manager.RodPopup = BuildRodPopup(root);
    manager.FishLibPopup = BuildFishLibPopup(root);
}

RodPopup& RodPopupBuilder::BuildRodPopup(RectTransform& root)
{
    RectTransform& rect = Popup("RodPopup", root, {900, 540}, "My rods");
    RectTransform& content = Widgets::Rect("Content", rect, Anchor::kTop, {0, -305}, {870, 450});
    Grid(content, {430, 220}, 2);

    RodPopup& popup = rect.gameObject().AddComponent<RodPopup>();
    popup._rodSlotPrefab = TemplateAt(kRodSlotTemplate, "RodSlot", &BuildRodSlot);
    popup._content = content;
    popup._closeButton = CloseButton(rect);
    return popup;
}

FishLibPopup& RodPopupBuilder::BuildFishLibPopup(RectTransform& root)
{
    RectTransform& rect = Popup("FishLibPopup", root, {1000, 580}, "Fish library");
    RectTransform& content = Widgets::Rect("Content", rect, Anchor::kTopLeft, {265, -315}, {470, 460});
    Grid(content, {110, 110}, 4);

    RectTransform& details = Widgets::Rect("Details", rect, Anchor::kTopRight, {-250, -315}, {440, 460});
    Widgets::Panel(details, Theme::kEntry).raycastTarget = false;

    FishLibPopup& popup = rect.gameObject().AddComponent<FishLibPopup>();
    popup._fishLibSlot = TemplateAt(kFishLibSlotTemplate, "FishLibSlot", &BuildFishLibSlot);
    popup._contentParent = content;
    popup._closeButton = CloseButton(rect);
    popup._chooseFishTxt =
        Widgets::Label(Widgets::Rect("ChooseFishText", details, Anchor::kCentre, {0, 0}, {400, 60}),
                       "Choose a caught fish", 26, Color::white());
    popup._nameFishTxt = Widgets::Label(Widgets::Rect("NameText", details, Anchor::kTop, {0, -40}, {400, 44}),
                                        "", 30, Color::white());
    RectTransform& icon = Widgets::Rect("Icon", details, Anchor::kTop, {0, -160}, {180, 180});
    popup._fishIcon = Widgets::Panel(icon, Color::white());
    popup._fishIcon->raycastTarget = false;
    popup._rareTxt = Widgets::Label(Widgets::Rect("RareText", details, Anchor::kTop, {0, -290}, {400, 36}),
                                    "", 24, Color::white());
    popup._maxWeightTxt = Widgets::Label(
        Widgets::Rect("MaxWeightText", details, Anchor::kTop, {0, -340}, {400, 36}), "", 24, Color::white());
    return popup;
}

GameObject& RodPopupBuilder::BuildRodSlot()
{
    RectTransform& rect = UI::CreateObject("RodSlot");
    rect.SetSizeDelta({430, 220});
    Widgets::Panel(rect, Theme::kEntry).raycastTarget = false;
    RodSlot& slot = rect.gameObject().AddComponent<RodSlot>();

    RectTransform& icon = Widgets::Rect("Icon", rect, Anchor::kTopLeft, {65, -65}, {100, 100});
    slot._icon = Widgets::Panel(icon, Color::white());
    slot._icon->raycastTarget = false;
    slot._rodName = LeftLabel("Name", rect, {275, -28}, {290, 32}, 22);
    slot._description = LeftLabel("Description", rect, {275, -72}, {290, 50}, 15);
    slot._baitSpeedTxt = LeftLabel("BaitSpeed", rect, {110, -135}, {200, 24}, 16);
    slot._luckTxt = LeftLabel("Luck", rect, {110, -160}, {200, 24}, 16);
    slot._stabilityTxt = LeftLabel("Stability", rect, {110, -185}, {200, 24}, 16);
    slot._resilience = LeftLabel("Resilience", rect, {320, -135}, {200, 24}, 16);
    slot._weightMaxTxt = LeftLabel("MaxWeight", rect, {320, -160}, {200, 24}, 16);

    RectTransform& frame = Widgets::Rect("SelectedFrame", rect, Anchor::kBottomRight, {-80, 28}, {140, 40});
    Widgets::Panel(frame, kEquipped).raycastTarget = false;
    Widgets::Label(Widgets::Stretch("Text", frame), "Equipped", 20, Color::white());
    slot._selectedFrame = frame.gameObject();
    slot._equipButton = Widgets::LabelButton("EquipButton", rect, Anchor::kBottomRight, {-80, 28}, {140, 40},
                                             "Equip", Theme::kAccent);
    return rect.gameObject();
}

GameObject& RodPopupBuilder::BuildFishLibSlot()
{
    RectTransform& rect = UI::CreateObject("FishLibSlot");
    rect.SetSizeDelta({110, 110});
    Widgets::Panel(rect, Theme::kEntry);
    rect.gameObject().AddComponent<Button>();
    FishLibSlot& slot = rect.gameObject().AddComponent<FishLibSlot>();

    RectTransform& placeholder = Widgets::Rect("DefaultImage", rect, Anchor::kCentre, {0, 12}, {70, 70});
    slot._defaultImage = Widgets::Panel(placeholder, kPlaceholder);
    slot._defaultImage->raycastTarget = false;
    Widgets::Label(Widgets::Stretch("Text", placeholder), "?", 36, Color::white());
    RectTransform& image = Widgets::Rect("Image", rect, Anchor::kCentre, {0, 12}, {70, 70});
    slot._image = Widgets::Panel(image, Color::white());
    slot._image->raycastTarget = false;
    slot._fishName = Widgets::Label(Widgets::Rect("Name", rect, Anchor::kBottom, {0, 14}, {106, 24}), "???",
                                    15, Color::white());
    return rect.gameObject();
}
