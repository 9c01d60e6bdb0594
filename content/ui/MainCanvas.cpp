#include "content/ui/MainCanvas.h"

#include "content/ui/BottomPanelBuilder.h"
#include "content/ui/FishingCanvas.h"
#include "content/ui/PickupMoneyEffectBuilder.h"
#include "content/ui/Theme.h"
#include "content/ui/Widgets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UI.h"
#include "game/ui/BlackScreen.h"
#include "game/ui/ExternalLinkButton.h"
#include "game/ui/InteractButton.h"
#include "game/ui/MyToggle.h"
#include "game/ui/SelfDisable.h"
#include "game/ui/SettingsPopup.h"
#include "game/ui/UIManager.h"
#include "game/ui/WarningText.h"

UIManager& MainCanvas::Build()
{
    Canvas& canvas = UI::CreateCanvas("Canvas");
    UIManager& manager = canvas.gameObject().AddComponent<UIManager>();
    RectTransform& root = *canvas.rectTransform();
    FishingCanvas::Build(manager, root);
    BottomPanelBuilder::Build(manager, root);
    BuildInteractButton(manager, root);
    BuildToast(manager, root);
    PickupMoneyEffectBuilder::Build(root);
    BuildSettings(root);
    BuildBlackScreen(root);
    return manager;
}

void MainCanvas::BuildInteractButton(UIManager& manager, RectTransform& root)
{
    RectTransform& rect = Widgets::Rect("InteractButton", root, {0, 0}, {0, 0}, {220, 90});
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 0});
    InteractButton& interact = rect.gameObject().AddComponent<InteractButton>();
    interact._canvasGroup = rect.gameObject().AddComponent<CanvasGroup>();
    interact.buttonRectTransform = rect;

    RectTransform& up = Widgets::Rect("UpText", rect, Anchor::kTop, {0, 14}, {260, 30});
    interact._upText = Widgets::Label(up, "", 20, Color::white());

    Button& button =
        Widgets::LabelButton("Button", rect, Anchor::kCentre, {0, -10}, {200, 60}, "", Theme::kAccent);
    interact._button = button;
    interact._text = *button.GetComponentInChildren<Text>();

    rect.gameObject().SetActive(false);
    manager.InteractButton = interact;
}

void MainCanvas::BuildToast(UIManager& manager, RectTransform& root)
{
    RectTransform& rect = Widgets::Rect("WarningText", root, Anchor::kTop, {0, -120}, {640, 56});
    Widgets::Panel(rect, Theme::kPanel).raycastTarget = false;
    WarningText& toast = rect.gameObject().AddComponent<WarningText>();
    toast._text = Widgets::Label(Widgets::Stretch("Text", rect), "", 28, Color::white());
    rect.gameObject().AddComponent<SelfDisable>();
    rect.gameObject().SetActive(false);
    manager.WarningText = toast;
}

void MainCanvas::BuildSettings(RectTransform& root)
{
    Button& open = Widgets::LabelButton("SettingsButton", root, Anchor::kTopRight, {-60, -40}, {90, 50},
                                        "Menu", Theme::kPanel);

    RectTransform& popupRect = Widgets::Rect("SettingsPopup", root, Anchor::kCentre, {0, 0}, {420, 300});
    Widgets::Panel(popupRect, Theme::kPanel);
    SettingsPopup& popup = popupRect.gameObject().AddComponent<SettingsPopup>();
    Widgets::Label(Widgets::Rect("Title", popupRect, Anchor::kTop, {0, -36}, {380, 40}), "Settings", 30,
                   Color::white());

    RectTransform& switchRect = Widgets::Rect("SoundToggle", popupRect, Anchor::kCentre, {60, 30}, {120, 50});
    Image& background = Widgets::Panel(switchRect, {0, 1, 0, 1});
    Toggle& toggle = switchRect.gameObject().AddComponent<Toggle>();
    RectTransform& coverRect = Widgets::Stretch("Disabled", switchRect);
    Widgets::Panel(coverRect, {0.2f, 0.2f, 0.2f, 0.6f}).raycastTarget = false;
    coverRect.gameObject().SetActive(false);
    MyToggle& look = switchRect.gameObject().AddComponent<MyToggle>();
    look._bg = background;
    look._disabledToggle = coverRect.gameObject();
    popup.audioToggle = toggle;
    toggle.onValueChanged.AddPersistentListener([&popup](bool) { popup.AudioSetActive(); });
    Widgets::Label(Widgets::Rect("SoundLabel", popupRect, Anchor::kCentre, {-90, 30}, {160, 40}), "Sound", 24,
                   Color::white());

    Button& link = Widgets::LabelButton("PrivacyButton", popupRect, Anchor::kCentre, {0, -50}, {220, 50},
                                        "Privacy policy", Theme::kAccent);
    link.gameObject().AddComponent<ExternalLinkButton>()._link = "https://example.com/privacy";

    Button& close = Widgets::LabelButton("CloseButton", popupRect, Anchor::kCentre, {0, -115}, {160, 50},
                                         "Close", Theme::kAccent);
    GameObject& popupObject = popupRect.gameObject();
    close.onClick.AddPersistentListener([&popupObject] { popupObject.SetActive(false); });
    open.onClick.AddPersistentListener([&popupObject] { popupObject.SetActive(true); });
    popupObject.SetActive(false);
}

void MainCanvas::BuildBlackScreen(RectTransform& root)
{
    RectTransform& rect = Widgets::Stretch("BlackScreen", root);
    Widgets::Panel(rect, Color::black());
    BlackScreen& black = rect.gameObject().AddComponent<BlackScreen>();
    black._canvasGroup = rect.gameObject().AddComponent<CanvasGroup>();
    black._text = Widgets::Label(Widgets::Stretch("Text", rect), "", 36, Color::white());
    rect.gameObject().SetActive(false);
}
