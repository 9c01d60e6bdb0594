/*
 * Builds the colour picker and connects it to the player's clothing. Build makes the popup, fills
 * in the parts PaletteUI works with, then adds a tab for each listed item the player really has.
 * The tabs' state lives in a shared Tabs object held by the button listeners, since Build returns
 * long before a click comes. A click on a tab or on the opening button ends in Tabs::Choose, which
 * lights the tab and passes its item to PaletteUI::Init. The manager must sit on the canvas's
 * object.
 */
#include "content/ui/PaletteBuilder.h"

#include "content/ui/PaletteTexture.h"
#include "content/ui/PopupLayout.h"
#include "content/ui/Theme.h"
#include "content/ui/TutorialSprites.h"
#include "content/ui/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/player/SkinItem.h"
#include "game/ui/PaletteUI.h"
#include "game/ui/UIManager.h"

#include <memory>
#include <string>
#include <vector>

namespace {
struct ItemTab
{
    const char* itemId;
    const char* caption;
};
constexpr ItemTab kTabs[] = {
    {"shirt", "Shirt"}, {"trousers", "Trousers"}, {"shoes", "Shoes"}, {"hair", "Hair"}};
constexpr float kTabX = -300.0f;
constexpr float kFirstTabY = 80.0f;
constexpr float kTabStep = 60.0f;
constexpr float kValuesX = 255.0f;

// The tabs and the item each stands for; the chosen one is lit.
struct Tabs
{
    std::vector<Button*> buttons;
    std::vector<Ref<SkinItem>> items;
    size_t chosen = 0;

    void Choose(size_t index, PaletteUI& picker)
    {
        // Covers a player without listed items, where index 0 is already out of range, and an item
        // whose reference has become empty. The earlier choice and its colours then stay as they
        // were.
        if (index >= items.size() || !items[index])
            return;
        chosen = index;
        // Recolours the whole row, so the tab lit before goes back to the plain colour without
        // being remembered.
        for (size_t i = 0; i < buttons.size(); ++i)
            buttons[i]->GetComponent<Image>()->color = i == chosen ? Theme::kAccent : Theme::kEntry;
        picker.Init(*items[index]);
    }
};

// Gives the first item with this id, or null, on which Build leaves the tab out.
SkinItem* FindItem(const GameObject& player, const std::string& id)
{
    for (SkinItem* item : player.GetComponentsInChildren<SkinItem>(true))
        if (item->Id() == id)
            return item;
    return nullptr;
}

Text& Value(RectTransform& popup, const char* name, float y, int fontSize)
{
    Text& text = Widgets::Label(Widgets::Rect(name, popup, Anchor::kCentre, {kValuesX, y}, {170, 34}), "",
                                fontSize, Color::white());
    return text;
}
} // namespace

PaletteUI& PaletteBuilder::Build(UIManager& manager, const GameObject& player,
                                 const std::filesystem::path& dataDir)
{
    // Both steps are unchecked: UIManager has to be on the same object as the Canvas, as
    // MainCanvas::Build arranges, so the canvas must be built first.
    RectTransform& root = *manager.GetComponent<Canvas>()->rectTransform();
    // At -186 and 124 wide the button covers 248 to 124 from the right edge. The Menu button of
    // MainCanvas starts at 118, which leaves a gap of 6, so moving or widening one means checking
    // the other.
    Button& open = Widgets::LabelButton("ColoursButton", root, Anchor::kTopRight, {-186, -40}, {124, 52},
                                        "Colours", Theme::kEntry);
    RectTransform& popup = PopupLayout::Popup("ColourPopup", root, {780, 420}, "Colours");
    // Opaque: the island labels behind it would show through its title.
    popup.GetComponent<Image>()->color.a = 1.0f;
    // PopupLayout::Popup returns the popup switched off, so the picker does not wake here and its
    // parts can be filled in below before it is first shown.
    PaletteUI& picker = popup.gameObject().AddComponent<PaletteUI>();

    RectTransform& paletteRect = Widgets::Rect("Palette", popup, Anchor::kCentre, {-40, -20}, {340, 250});
    Image& palette = Widgets::Panel(paletteRect, Color::white());
    const std::shared_ptr<Texture2D> texture = PaletteTexture::Load(dataDir);
    palette.sprite = std::make_shared<const Sprite>(Sprite{"Palette", texture});
    picker._paletteImage = palette;

    // A white ring of 30 with a black one of 22 inside, so the marker stands out on dark and on
    // light colours alike. It is a child of the palette, so its position counts from the palette's
    // centre, and neither ring takes raycasts: a press on the marker reaches the palette beneath.
    RectTransform& marker = Widgets::Rect("HandSpot", paletteRect, Anchor::kCentre, {0, 0}, {30, 30});
    Image& ring = Widgets::Panel(marker, Color::white());
    ring.sprite = TutorialSprites::Ring();
    ring.raycastTarget = false;
    RectTransform& inner = Widgets::Rect("Inner", marker, Anchor::kCentre, {0, 0}, {22, 22});
    Image& innerRing = Widgets::Panel(inner, Color::black());
    innerRing.sprite = TutorialSprites::Ring();
    innerRing.raycastTarget = false;
    picker._handSpot = marker;

    RectTransform& swatch = Widgets::Rect("Swatch", popup, Anchor::kCentre, {kValuesX, 70}, {100, 100});
    picker._resultImage = Widgets::Card(swatch, Color::white(), Theme::kButtonRadius);
    picker._RTxt = Value(popup, "RText", -15, Theme::kBodyText);
    picker._GTxt = Value(popup, "GText", -50, Theme::kBodyText);
    picker._BTxt = Value(popup, "BText", -85, Theme::kBodyText);
    picker._hexTxt = Value(popup, "HexText", -125, Theme::kBodyText + 2);
    picker._hexTxt->color = Theme::kGold;
    Widgets::Label(Widgets::Rect("Hint", popup, Anchor::kCentre, {-40, -172}, {420, 28}),
                   "Hold and drag on the colours", Theme::kSmallText, Theme::kDimText);

    auto tabs = std::make_shared<Tabs>();
    for (const ItemTab& tab : kTabs) {
        SkinItem* item = FindItem(player, tab.itemId);
        if (item == nullptr)
            continue;
        // The row comes from the number of tabs made so far, not from the place in kTabs, so a
        // missing item leaves no hole. With all four, hair is at 80 - 3 * 60 = -100; without shoes
        // it moves up to -40.
        const float y = kFirstTabY - kTabStep * static_cast<float>(tabs->buttons.size());
        Button& button = Widgets::LabelButton(std::string(tab.caption) + "Tab", popup, Anchor::kCentre,
                                              {kTabX, y}, {140, 52}, tab.caption, Theme::kEntry);
        // Taken before the two pushes below, when the size is the index this tab is about to get.
        // The listener copies it; a reference to the loop's local would dangle by the time of the
        // click.
        const size_t index = tabs->buttons.size();
        button.onClick.AddPersistentListener([tabs, index, &picker] { tabs->Choose(index, picker); });
        tabs->buttons.push_back(&button);
        tabs->items.emplace_back(item);
    }

    GameObject& popupObject = popup.gameObject();
    PopupLayout::CloseButton(popup).onClick.AddPersistentListener(
        [&popupObject] { popupObject.SetActive(false); });
    open.onClick.AddPersistentListener([&popupObject, tabs, &picker] {
        // Shown first, so that the picker has woken before Choose calls Init on it. The chosen
        // index outlives closing: the first opening starts at tab 0, later ones return to the last
        // tab.
        popupObject.SetActive(true);
        tabs->Choose(tabs->chosen, picker);
    });
    return picker;
}
