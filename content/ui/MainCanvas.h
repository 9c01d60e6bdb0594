#pragma once

class RectTransform;
class SettingsPopup;
class Toggle;
class TouchControls;
class UIManager;

// The world scene's main canvas, laid out for 1280 x 720 and scaled with the screen: the shared
// pieces of the shell wired into UIManager.
class MainCanvas
{
public:
    static UIManager& Build();
    // The on-screen controls of the canvas Build made.
    static TouchControls* FindTouchControls(const UIManager& manager);

private:
    static void BuildInteractButton(UIManager& manager, RectTransform& root);
    static void BuildToast(UIManager& manager, RectTransform& root);
    static void BuildMoneyCounter(RectTransform& root);
    static void BuildBlackScreen(RectTransform& root);
    static void BuildSettings(RectTransform& root);
    static Toggle& BuildSoundSwitch(RectTransform& popupRect, SettingsPopup& popup);
};
