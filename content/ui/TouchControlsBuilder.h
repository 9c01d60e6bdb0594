#pragma once

class RectTransform;
class TouchControls;
class UIManager;

// The on-screen controls of a touch screen, under every other piece of the canvas: the move stick
// at the bottom left, the look pad over the right of the screen, the jump button at the bottom
// right. TouchControls shows them only while mobile input is on.
//
//   Canvas/InputPanel              TouchControls (UIManager.PlayerInputPanel)
//   Canvas/InputPanel/LookPad      TouchLookPad
//   Canvas/InputPanel/MoveStick    Joystick, with its Handle
//   Canvas/InputPanel/JumpButton   TouchButton
class TouchControlsBuilder
{
public:
    static TouchControls& Build(UIManager& manager, RectTransform& root);
};
