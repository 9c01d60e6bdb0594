/*
 * Gathers the on-screen controls behind one set of queries and shows or hides them together with
 * the mobile-input setting. The constructor only picks the setting; Start applies it to the
 * controls, and SetMobileInputEnabled applies it again on each call. The queries read the controls
 * directly and do not look at the setting.
 */
#include "engine/ui/TouchControls.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"

TouchControls::TouchControls() : _mobileInputEnabled(Application::isMobilePlatform()) {}

void TouchControls::SetMobileInputEnabled(bool enabled)
{
    _mobileInputEnabled = enabled;
    ShowControls();
}

void TouchControls::Start()
{
    ShowControls();
}

void TouchControls::ShowControls()
{
    // Each control is optional, so a missing one is skipped and the others still follow the
    // setting.
    if (Joystick* stick = moveStick.get())
        stick->gameObject().SetActive(_mobileInputEnabled);
    if (TouchLookPad* pad = lookPad.get())
        pad->gameObject().SetActive(_mobileInputEnabled);
    if (TouchButton* button = jumpButton.get())
        button->gameObject().SetActive(_mobileInputEnabled);
}

Vector2 TouchControls::moveAxis() const
{
    const Joystick* stick = moveStick.get();
    return stick ? stick->position() : Vector2::zero();
}

bool TouchControls::isMovePressed() const
{
    const Joystick* stick = moveStick.get();
    return stick && stick->isPressed();
}

Vector2 TouchControls::lookInput() const
{
    const TouchLookPad* pad = lookPad.get();
    return pad ? pad->lookInput() : Vector2::zero();
}

bool TouchControls::isJumpPressed() const
{
    // Reports the held state, not just the frame of the press.
    const TouchButton* button = jumpButton.get();
    return button && button->isPressed();
}
