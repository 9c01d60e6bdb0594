#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/TouchButton.h"
#include "engine/ui/TouchLookPad.h"

// The on-screen controls and the mobile-input setting that chooses them over keyboard and mouse.
// The setting starts on exactly on a mobile platform; while it is off, the controls' objects are
// hidden so that they neither show nor catch the pointer. Missing controls read as at rest.
class TouchControls : public Behaviour
{
public:
    TouchControls();

    Ref<Joystick> moveStick;
    Ref<TouchLookPad> lookPad;
    Ref<TouchButton> jumpButton;

    bool mobileInputEnabled() const { return _mobileInputEnabled; }
    void SetMobileInputEnabled(bool enabled);

    Vector2 moveAxis() const;
    bool isMovePressed() const;
    Vector2 lookInput() const;
    bool isJumpPressed() const;

    void Start() override;

private:
    void ShowControls();

    bool _mobileInputEnabled;
};
