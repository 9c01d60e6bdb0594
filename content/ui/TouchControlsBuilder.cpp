/*
 * Builds one full-canvas panel and hangs the look pad, the stick and the jump button on it, then
 * stores each in the TouchControls component. The helpers return the finished component, so only
 * the last function knows about the manager. Sibling order decides which control gets a finger
 * where two overlap.
 */
#include "content/ui/TouchControlsBuilder.h"

#include "content/ui/Theme.h"
#include "content/ui/Widgets.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TouchButton.h"
#include "engine/ui/TouchControls.h"
#include "engine/ui/TouchLookPad.h"
#include "game/ui/UIManager.h"

namespace {
// Above the bottom toolbar.
const Vector2 kStickCentre{180, 300};
constexpr float kStickSize = 220.0f;
constexpr float kHandleSize = 90.0f;
// Measured from the bottom right corner, hence the negative x.
const Vector2 kJumpCentre{-150, 290};
constexpr float kJumpSize = 130.0f;
// The look pad leaves the stick's side and the toolbar free.
const Vector2 kLookPadMin{0.4f, 0.18f};
const Color kStickFace{1.0f, 1.0f, 1.0f, 0.18f};
const Color kHandleFace{1.0f, 1.0f, 1.0f, 0.55f};

Joystick& BuildStick(RectTransform& panel)
{
    RectTransform& rect = Widgets::Rect("MoveStick", panel, {0, 0}, kStickCentre, {kStickSize, kStickSize});
    Widgets::Panel(rect, kStickFace);
    RectTransform& handle =
        Widgets::Rect("Handle", rect, Anchor::kCentre, {0, 0}, {kHandleSize, kHandleSize});
    // The handle lets the finger through to the stick's face, which holds the Joystick, so a press
    // on the knob still reaches it.
    Widgets::Panel(handle, kHandleFace).raycastTarget = false;
    auto& stick = rect.gameObject().AddComponent<Joystick>();
    stick.handle = handle;
    return stick;
}

TouchLookPad& BuildLookPad(RectTransform& panel)
{
    RectTransform& rect = Widgets::Stretch("LookPad", panel);
    // Only the lower left corner moves. On a 1280 wide canvas the pad starts at 0.4 * 1280 = 512,
    // well clear of the stick's right edge at 180 + 110 = 290.
    rect.SetAnchorMin(kLookPadMin);
    // Invisible, yet it takes the finger.
    Widgets::Panel(rect, Color::clear());
    return rect.gameObject().AddComponent<TouchLookPad>();
}

TouchButton& BuildJumpButton(RectTransform& panel)
{
    RectTransform& rect =
        Widgets::Rect("JumpButton", panel, Anchor::kBottomRight, kJumpCentre, {kJumpSize, kJumpSize});
    Widgets::Panel(rect, Theme::kAccent);
    Widgets::Label(Widgets::Stretch("Text", rect), "Jump", 28, Color::white());
    return rect.gameObject().AddComponent<TouchButton>();
}
} // namespace

TouchControls& TouchControlsBuilder::Build(UIManager& manager, RectTransform& root)
{
    RectTransform& panel = Widgets::Stretch("InputPanel", root);
    panel.SetAsFirstSibling();
    auto& controls = panel.gameObject().AddComponent<TouchControls>();
    // The look pad comes first because the jump button lies within its area: as a later sibling
    // the button is on top and gets its own presses.
    controls.lookPad = BuildLookPad(panel);
    controls.moveStick = BuildStick(panel);
    controls.jumpButton = BuildJumpButton(panel);
    manager.PlayerInputPanel = panel.gameObject();
    return controls;
}
