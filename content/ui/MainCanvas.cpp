/*
 * Assembles the interface as a tree of objects under one canvas. Build puts the canvas and
 * UIManager on the same object, then runs the builders against the canvas's root rectangle. The
 * private builders here share one pattern: make a rectangle, dress it through Widgets, add the
 * behaviour component and hand it the parts it works with. Parts that are not visible from the
 * start are switched off once they are wired. Listeners hold references to built objects, so those
 * objects must live as long as the buttons and toggles that call them.
 */
#include "content/ui/MainCanvas.h"

#include "content/ui/BottomPanelBuilder.h"
#include "content/ui/FishingCanvas.h"
#include "content/ui/PickupMoneyEffectBuilder.h"
#include "content/ui/ShopPopupsBuilder.h"
#include "content/ui/Theme.h"
#include "content/ui/TouchControlsBuilder.h"
#include "content/ui/UISprites.h"
#include "content/ui/Widgets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/TouchControls.h"
#include "engine/ui/UI.h"
#include "game/ui/BlackScreen.h"
#include "game/ui/ExternalLinkButton.h"
#include "game/ui/InteractButton.h"
#include "game/ui/MoneyWidget.h"
#include "game/ui/MyToggle.h"
#include "game/ui/SelfDisable.h"
#include "game/ui/SettingsPopup.h"
#include "game/ui/UIManager.h"
#include "game/ui/WarningText.h"

UIManager& MainCanvas::Build()
{
    Canvas& canvas = UI::CreateCanvas("Canvas");
    // UIManager sits on the canvas's own object, so code that is given the manager can reach the
    // canvas with GetComponent<Canvas>, as PaletteBuilder does.
    UIManager& manager = canvas.gameObject().AddComponent<UIManager>();
    RectTransform& root = *canvas.rectTransform();
    TouchControlsBuilder::Build(manager, root);
    FishingCanvas::Build(manager, root);
    BottomPanelBuilder::Build(manager, root);
    BuildMoneyCounter(root);
    ShopPopupsBuilder::Build(manager, root);
    BuildInteractButton(manager, root);
    BuildToast(manager, root);
    PickupMoneyEffectBuilder::Build(root);
    BuildSettings(root);
    // Comes after the other pieces, so the black screen is the last child added to the root here
    // and is not covered by the ones before it.
    BuildBlackScreen(root);
    return manager;
}

// Null when the manager has no input panel or the panel carries no TouchControls, so callers must
// check the result.
TouchControls* MainCanvas::FindTouchControls(const UIManager& manager)
{
    GameObject* panel = manager.PlayerInputPanel.get();
    return panel != nullptr ? panel->GetComponent<TouchControls>() : nullptr;
}

void MainCanvas::BuildInteractButton(UIManager& manager, RectTransform& root)
{
    RectTransform& rect = Widgets::Rect("InteractButton", root, {0, 0}, {0, 0}, {240, 120});
    // Both anchors at (0, 0) pin the rectangle to the canvas's lower left corner at a fixed size:
    // a position set later through buttonRectTransform is an offset from that corner, not from the
    // centre.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 0});
    InteractButton& interact = rect.gameObject().AddComponent<InteractButton>();
    interact._canvasGroup = rect.gameObject().AddComponent<CanvasGroup>();
    interact.buttonRectTransform = rect;

    // What is offered, on a plate of its own: the world behind it may be pale sand.
    RectTransform& plate = Widgets::Rect("UpPlate", rect, Anchor::kTop, {0, -18}, {260, 40});
    Widgets::Card(plate, Theme::kPanel, 20).raycastTarget = false;
    interact._upText =
        Widgets::Label(Widgets::Stretch("UpText", plate), "", Theme::kBodyText, Color::white());

    Button& button =
        Widgets::LabelButton("Button", rect, Anchor::kBottom, {0, 34}, {200, 64}, "", Theme::kAccent);
    interact._button = button;
    // The caption starts empty and InteractButton gets the Text inside the button to fill in. The
    // result is dereferenced unchecked, which relies on LabelButton putting a Text below the
    // button even for an empty caption.
    interact._text = *button.GetComponentInChildren<Text>();

    // Hidden until there is something to offer; the manager's reference is the way to reach it
    // while it is inactive.
    rect.gameObject().SetActive(false);
    manager.InteractButton = interact;
}

// Positions are those of a rectangle's centre. The coin at 30, 40 wide, covers 10 to 50 from the
// left edge; the text at 130, 150 wide, covers 55 to 205 of the plate's 220, so a longer amount
// grows to the right, away from the coin. The plate's corner radius of 28 is half its height,
// which rounds its ends fully.
void MainCanvas::BuildMoneyCounter(RectTransform& root)
{
    RectTransform& rect = Widgets::Rect("MoneyCounter", root, Anchor::kTopLeft, {130, -40}, {220, 56});
    Widgets::Card(rect, Theme::kPanel, 28).raycastTarget = false;
    RectTransform& coin = Widgets::Rect("Coin", rect, Anchor::kLeft, {30, 0}, {40, 40});
    Image& disc = Widgets::Panel(coin, Theme::kGold);
    disc.sprite = UISprites::Disc();
    // Plate, coin and text take no raycasts, so a tap on the counter goes through to what lies
    // behind it.
    disc.raycastTarget = false;
    RectTransform& textRect = Widgets::Rect("Text", rect, Anchor::kLeft, {130, 0}, {150, 50});
    Text& text = Widgets::Outlined(Widgets::Label(textRect, "0$", Theme::kTitleText - 4, Color::white()));
    text.alignment = TextAnchor::MiddleLeft;
    text.raycastTarget = false;
    rect.gameObject().AddComponent<MoneyWidget>()._text = text;
}

// WarningText gets an empty label to write into, and SelfDisable sits on the same object, so
// switching that object off takes plate and text away together. It starts inactive and is reached
// through the manager.
void MainCanvas::BuildToast(UIManager& manager, RectTransform& root)
{
    RectTransform& rect = Widgets::Rect("WarningText", root, Anchor::kTop, {0, -120}, {640, 56});
    Widgets::Card(rect, Theme::kPanel, 28).raycastTarget = false;
    WarningText& toast = rect.gameObject().AddComponent<WarningText>();
    toast._text = Widgets::Outlined(Widgets::Label(Widgets::Stretch("Text", rect), "", 28, Color::white()));
    rect.gameObject().AddComponent<SelfDisable>();
    rect.gameObject().SetActive(false);
    manager.WarningText = toast;
}

// The Menu button hangs on the canvas root and not on the popup: inside the popup it would vanish
// with it, and nothing could open the popup again. The popup starts closed.
void MainCanvas::BuildSettings(RectTransform& root)
{
    Button& open = Widgets::LabelButton("SettingsButton", root, Anchor::kTopRight, {-66, -40}, {104, 52},
                                        "Menu", Theme::kEntry);

    RectTransform& popupRect = Widgets::Rect("SettingsPopup", root, Anchor::kCentre, {0, 30}, {460, 340});
    Widgets::Card(popupRect, Theme::kPopup, Theme::kPanelRadius);
    SettingsPopup& popup = popupRect.gameObject().AddComponent<SettingsPopup>();
    Widgets::Label(Widgets::Rect("Title", popupRect, Anchor::kTop, {0, -40}, {400, 44}), "Settings",
                   Theme::kTitleText, Color::white());
    Widgets::Label(Widgets::Rect("SoundLabel", popupRect, Anchor::kCentre, {-90, 50}, {160, 44}), "Sound",
                   Theme::kBodyText + 2, Color::white());
    // The toggle is stored after BuildSoundSwitch returns, though the switch's listener already
    // refers to this popup: nothing may change the toggle's value in between if AudioSetActive is
    // to find it here.
    popup.audioToggle = BuildSoundSwitch(popupRect, popup);

    Button& link = Widgets::LabelButton("PrivacyButton", popupRect, Anchor::kCentre, {0, -40}, {240, 56},
                                        "Privacy policy", Theme::kEntry);
    link.gameObject().AddComponent<ExternalLinkButton>()._link = "https://example.com/privacy";

    Button& close = Widgets::LabelButton("CloseButton", popupRect, Anchor::kCentre, {0, -115}, {180, 56},
                                         "Close", Theme::kAccent);
    GameObject& popupObject = popupRect.gameObject();
    // The lambdas refer to the popup's GameObject itself, not to a local of this method, so they
    // stay valid after it returns, for as long as the popup exists. The Close button goes away
    // with the popup, but the Menu button does not.
    close.onClick.AddPersistentListener([&popupObject] { popupObject.SetActive(false); });
    open.onClick.AddPersistentListener([&popupObject] { popupObject.SetActive(true); });
    popupObject.SetActive(false);
}

// A sliding switch: a green track with the knob on the right and "On", or, under the cover that
// MyToggle shows while it is off, a grey one with the knob on the left and "Off".
Toggle& MainCanvas::BuildSoundSwitch(RectTransform& popupRect, SettingsPopup& popup)
{
    constexpr float kWidth = 140.0f;
    constexpr float kHeight = 56.0f;
    constexpr float kKnob = 46.0f;
    // The knob's distance from the centre: (140 - 56) / 2 = 42. At 46 wide it reaches 65 of the
    // half width of 70, which leaves 5 at the end, the same as the (56 - 46) / 2 above and below
    // it.
    const float knobX = (kWidth - kHeight) * 0.5f;
    RectTransform& track =
        Widgets::Rect("SoundToggle", popupRect, Anchor::kCentre, {70, 50}, {kWidth, kHeight});
    Image& background = Widgets::Card(track, {0, 1, 0, 1}, static_cast<int>(kHeight * 0.5f));
    Toggle& toggle = track.gameObject().AddComponent<Toggle>();
    // Builds the knob and its word for one state. The word goes to the opposite side from the
    // knob: x = 42 puts it at -31.5, x = -42 at 31.5. The disc takes no raycasts, so it does not
    // stand between a press and the track.
    const auto side = [&](RectTransform& parent, float x, const char* text) {
        RectTransform& knob = Widgets::Rect("Knob", parent, Anchor::kCentre, {x, 0}, {kKnob, kKnob});
        Image& disc = Widgets::Panel(knob, Color::white());
        disc.sprite = UISprites::Disc();
        disc.raycastTarget = false;
        RectTransform& label =
            Widgets::Rect("State", parent, Anchor::kCentre, {-x * 0.75f, 0}, {70, kHeight});
        Widgets::Outlined(Widgets::Label(label, text, Theme::kBodyText, Color::white()));
    };
    side(track, knobX, "On");

    // The cover is stretched over the whole track and added after the "On" side, so it hides that
    // side while it is active. Its own knob and word are its children and appear and vanish with
    // it.
    RectTransform& cover = Widgets::Stretch("Disabled", track);
    Widgets::Card(cover, {0.42f, 0.45f, 0.5f, 1.0f}, static_cast<int>(kHeight * 0.5f)).raycastTarget = false;
    side(cover, -knobX, "Off");
    cover.gameObject().SetActive(false);

    MyToggle& look = track.gameObject().AddComponent<MyToggle>();
    look._bg = background;
    look._disabledToggle = cover.gameObject();
    // The new value is dropped because AudioSetActive takes no argument; the popup has to get the
    // state by itself.
    toggle.onValueChanged.AddPersistentListener([&popup](bool) { popup.AudioSetActive(); });
    return toggle;
}

// Stretched over the root, so it covers the canvas at whatever size that has. It must start
// inactive, or the opaque black panel would hide the game from the first frame.
void MainCanvas::BuildBlackScreen(RectTransform& root)
{
    RectTransform& rect = Widgets::Stretch("BlackScreen", root);
    Widgets::Panel(rect, Color::black());
    BlackScreen& black = rect.gameObject().AddComponent<BlackScreen>();
    black._canvasGroup = rect.gameObject().AddComponent<CanvasGroup>();
    black._text = Widgets::Label(Widgets::Stretch("Text", rect), "", 36, Color::white());
    rect.gameObject().SetActive(false);
}
