/*
 * Checks the on-screen stick, look pad and jump button, both on their own and as read through
 * TouchControls. The fixture builds the three on the canvas and links them to one TouchControls,
 * and the tests move fingers with the scripted pointer and step a frame before reading. Stick
 * position and pressed states last as long as the finger is down, whereas look input and the
 * pressed and released flags hold for a single frame.
 */
#include "engine/core/Application.h"
#include "engine/ui/TouchControls.h"
#include "tests/engine_ui/UIFixture.h"

namespace {
// The members start as null and are filled in the constructor, since the controls have to be
// linked to each other after they are created.
class TouchControlTest : public UIFixture
{
protected:
    TouchControlTest()
    {
        // The stick covers 540..740 x 260..460 on screen, its centre at (640, 360).
        RectTransform& area = Box("Stick", {0, 0}, {200, 200});
        stick = &area.gameObject().AddComponent<Joystick>();
        knob = &Box("Knob", {0, 0}, {40, 40}, &area);
        stick->handle = knob;
        pad = &Box("LookPad", {-400, 0}, {300, 600}).gameObject().AddComponent<TouchLookPad>();
        jump = &Box("Jump", {400, 0}).gameObject().AddComponent<TouchButton>();
        controls =
            &UI::CreateObject("TouchInput", &canvas.transform()).gameObject().AddComponent<TouchControls>();
        controls->moveStick = stick;
        controls->lookPad = pad;
        controls->jumpButton = jump;
        // Comes after the links are set, because switching mobile input acts on the linked
        // controls. It has to be requested here, as the default on a desktop is off.
        controls->SetMobileInputEnabled(true);
    }

    Joystick* stick = nullptr;
    RectTransform* knob = nullptr;
    TouchLookPad* pad = nullptr;
    TouchButton* jump = nullptr;
    TouchControls* controls = nullptr;
};

TEST_F(TouchControlTest, StickGivesTheFingersOffsetInHalfSizesAtMostOne)
{
    // The finger is (20, -20) from the centre and half the stick's size is 100, which gives (0.2,
    // -0.2). The knob follows by the same 20 units.
    pointer->Press({660, 340}, 0);
    Step();
    EXPECT_TRUE(controls->isMovePressed());
    EXPECT_TRUE(Near(controls->moveAxis(), {0.2f, -0.2f}));
    EXPECT_TRUE(Near(knob->anchoredPosition(), {20, -20}));

    pointer->MoveTo({661, 340}, 0);
    Step();
    EXPECT_TRUE(Near(stick->position(), {0.21f, -0.2f}));

    // Dragged far outside, the stick keeps steering at full length.
    pointer->MoveTo({1240, 360}, 0);
    Step();
    EXPECT_TRUE(Near(stick->position(), {1, 0}));
    EXPECT_TRUE(Near(knob->anchoredPosition(), {100, 0}));

    // Another finger on the stick does not take it over.
    pointer->Press({640, 460}, 1);
    Step();
    EXPECT_TRUE(Near(stick->position(), {1, 0}));
    pointer->Release(1);
    Step();
    EXPECT_TRUE(stick->isPressed());

    // Letting go returns both the axis and the knob to the centre, so steering does not continue.
    pointer->Release(0);
    Step();
    EXPECT_FALSE(controls->isMovePressed());
    EXPECT_TRUE(Near(controls->moveAxis(), {0, 0}));
    EXPECT_TRUE(Near(knob->anchoredPosition(), {0, 0}));
}

TEST_F(TouchControlTest, LookPadGivesThisFramesDragInCanvasUnits)
{
    Screen::SetResolution(1920, 1080);
    Step();
    // Canvas scale 1.5: the pad's centre is at (360, 540) on screen.
    pointer->Press({360, 540}, 2);
    Step();
    // A press alone gives no look movement; there is no earlier position to measure from.
    EXPECT_TRUE(Near(controls->lookInput(), {0, 0}));
    // The finger moves (30, -15) pixels, which is (20, -10) canvas units at scale 1.5. The look
    // input is a tenth of that.
    pointer->MoveTo({390, 525}, 2);
    Step();
    EXPECT_TRUE(Near(controls->lookInput(), {2.0f, -1.0f}));
    // The finger is still down but has not moved, so the input falls back to zero instead of
    // repeating the last drag.
    Step();
    EXPECT_TRUE(Near(controls->lookInput(), {0, 0}));
}

TEST_F(TouchControlTest, JumpButtonIsReadLikeAKey)
{
    pointer->Press({1040, 360}, 0);
    Step();
    EXPECT_TRUE(controls->isJumpPressed());
    EXPECT_TRUE(jump->pressedThisFrame());
    // Holding the finger for a second frame keeps isPressed but ends pressedThisFrame.
    Step();
    EXPECT_TRUE(jump->isPressed());
    EXPECT_FALSE(jump->pressedThisFrame());
    pointer->Release(0);
    Step();
    EXPECT_FALSE(jump->isPressed());
    EXPECT_TRUE(jump->releasedThisFrame());
}

TEST_F(TouchControlTest, MobileInputIsOffOnTheDesktopAndHidesTheControls)
{
    EXPECT_FALSE(Application::isMobilePlatform());
    // A new component that nobody has switched on shows the default for this platform.
    TouchControls& fresh = GameObject::Create("Fresh").AddComponent<TouchControls>();
    EXPECT_FALSE(fresh.mobileInputEnabled());

    controls->SetMobileInputEnabled(false);
    EXPECT_FALSE(stick->gameObject().activeSelf());
    EXPECT_FALSE(pad->gameObject().activeSelf());
    EXPECT_FALSE(jump->gameObject().activeSelf());
    // The press falls where the stick was. Being inactive, it is not hit, and the axis stays at
    // zero.
    pointer->Press({640, 360});
    Step();
    EXPECT_FALSE(controls->isMovePressed());
    EXPECT_TRUE(Near(controls->moveAxis(), {0, 0}));

    // A missing control is allowed: enabling skips the null stick, still shows the jump button,
    // and the stick reads as not pressed.
    controls->moveStick = nullptr;
    controls->SetMobileInputEnabled(true);
    EXPECT_FALSE(controls->isMovePressed());
    EXPECT_TRUE(jump->gameObject().activeSelf());
}
} // namespace
