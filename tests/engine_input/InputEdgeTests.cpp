/*
 * Queues raw key, pointer, mouse and focus events on the input system, advances frames with Step,
 * and reads the outcome back through the static Input calls. Queued events take effect at the next
 * Step, so the tests follow a queue, step, read order. Key and Button gather the three flags for
 * one control into a Reading, which lets a single comparison catch a wrong edge as well as a wrong
 * held state. The last test leaves input aside and checks the screen size rules.
 */
#include "InputFixture.h"

#include "engine/core/Screen.h"

namespace {
class EdgeTest : public InputFixture
{
protected:
    struct Reading
    {
        bool held;
        bool down;
        bool up;
        // Compares all three flags, so an expected Reading also states which edges must be absent.
        bool operator==(const Reading&) const = default;
    };
    static Reading Key(KeyCode key)
    {
        return {Input::GetKey(key), Input::GetKeyDown(key), Input::GetKeyUp(key)};
    }
    static Reading Button(int button)
    {
        return {Input::GetMouseButton(button), Input::GetMouseButtonDown(button),
                Input::GetMouseButtonUp(button)};
    }
};

TEST_F(EdgeTest, DownOnlyInThePressFrameUpOnlyInTheReleaseFrameHeldBetween)
{
    input.QueueKey(KeyCode::Space, true);
    // Queuing alone changes nothing until the next Step. The extra parentheses keep the
    // preprocessor from splitting the braced values into separate macro arguments.
    EXPECT_EQ(Key(KeyCode::Space), (Reading{false, false, false}));
    Step();
    EXPECT_EQ(Key(KeyCode::Space), (Reading{true, true, false}));
    Step();
    EXPECT_EQ(Key(KeyCode::Space), (Reading{true, false, false}));
    // A second press of a key that is already held must not produce a new down edge.
    input.QueueKey(KeyCode::Space, true);
    Step();
    EXPECT_EQ(Key(KeyCode::Space), (Reading{true, false, false}));
    input.QueueKey(KeyCode::Space, false);
    Step();
    EXPECT_EQ(Key(KeyCode::Space), (Reading{false, false, true}));
    Step();
    EXPECT_EQ(Key(KeyCode::Space), (Reading{false, false, false}));
}

TEST_F(EdgeTest, PressAndReleaseInOneFrameReportBothEdges)
{
    input.QueueKey(KeyCode::E, true);
    input.QueueKey(KeyCode::E, false);
    Step();
    // Held is the state at the end of the frame, so it is false, while both edges are still
    // reported and a quick tap is not lost.
    EXPECT_EQ(Key(KeyCode::E), (Reading{false, true, true}));
}

TEST_F(EdgeTest, FirstFingerIsMouseButtonZeroAndLaterFingersAreNot)
{
    // The last argument is the finger id. It is 3 here to show that button 0 belongs to the first
    // finger down, not to id 0.
    input.QueuePointer({100.0f, 200.0f}, PointerAction::Down, 3);
    Step();
    EXPECT_EQ(Button(0), (Reading{true, true, false}));
    EXPECT_EQ(Input::mousePosition(), Vector3(100.0f, 200.0f, 0.0f));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);

    input.QueuePointer({300.0f, 50.0f}, PointerAction::Down, 4);
    input.QueuePointer({110.0f, 200.0f}, PointerAction::Move, 3);
    Step();
    // Finger 4 went down in this frame, yet button 0 shows no new down edge, and the mouse
    // position follows finger 3 only.
    EXPECT_EQ(Button(0), (Reading{true, false, false}));
    EXPECT_EQ(Input::mousePosition(), Vector3(110.0f, 200.0f, 0.0f));
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The delta is the movement since the previous frame: 110 - 100 = 10 in x.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(10.0f, 0.0f));
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);

    input.QueuePointer({120.0f, 200.0f}, PointerAction::Up, 3);
    Step();
    EXPECT_EQ(Button(0), (Reading{false, false, true}));
    // The lifted finger keeps index 0 for the frame in which it ends, so finger 4 is still at
    // index 1.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);

    input.QueuePointer({300.0f, 50.0f}, PointerAction::Up, 4);
    Step();
    // Finger 4 does not take over button 0 after finger 3 has left, so lifting it gives no up
    // edge.
    EXPECT_EQ(Button(0), (Reading{false, false, false}));
    // An ended touch stays listed for its final frame, and one more step is needed before the
    // count drops to 0.
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(EdgeTest, MouseAndFirstFingerShareButtonZero)
{
    // Without a finger id the event comes from the mouse, while id 0 on the next line is a finger.
    input.QueuePointer({10.0f, 10.0f}, PointerAction::Down);
    input.QueuePointer({20.0f, 20.0f}, PointerAction::Down, 0);
    Step();
    input.QueuePointer({10.0f, 10.0f}, PointerAction::Up);
    Step();
    // The finger still holds the button, so the mouse release gives no up edge. The edge comes
    // when the last holder lets go.
    EXPECT_EQ(Button(0), (Reading{true, false, false}));
    input.QueuePointer({20.0f, 20.0f}, PointerAction::Up, 0);
    Step();
    EXPECT_EQ(Button(0), (Reading{false, false, true}));
}

TEST_F(EdgeTest, OtherMouseButtonsAreTheirKeys)
{
    input.QueueMouseButton(1, true);
    input.QueueMouseButton(9, true);
    Step();
    EXPECT_EQ(Button(1), (Reading{true, true, false}));
    EXPECT_TRUE(Input::GetKey(KeyCode::Mouse1));
    // Button numbers outside the known range read as all false, even after an event was queued for
    // one.
    EXPECT_EQ(Button(9), (Reading{false, false, false}));
    EXPECT_EQ(Button(-1), (Reading{false, false, false}));
}

TEST_F(EdgeTest, TouchIndexOutOfRangeLogsAndGivesNoFinger)
{
    Step();
    EXPECT_EQ(Input::GetTouch(2).fingerId, -1);
    EXPECT_TRUE(log.Contains(LogType::Error, "Touch index 2 is out of range (0 touches)"));
}

TEST_F(EdgeTest, FocusLossReleasesKeysButtonsAndTouches)
{
    input.QueueKey(KeyCode::D, true);
    input.QueuePointer({5.0f, 5.0f}, PointerAction::Down, 0);
    // Several frames are stepped so that the axis has moved off zero before focus is lost.
    Step(20);
    EXPECT_GT(Input::GetAxis("Horizontal"), 0.0f);
    input.QueueFocusLost();
    Step();
    EXPECT_EQ(Key(KeyCode::D), (Reading{false, false, true}));
    EXPECT_EQ(Button(0), (Reading{false, false, true}));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    // The axis must be at zero in the very frame of the focus loss, not ease back over later
    // frames.
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
    // A late release for a finger that was already cancelled must neither bring the touch back nor
    // give a second up edge.
    input.QueuePointer({6.0f, 5.0f}, PointerAction::Up, 0);
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Button(0), (Reading{false, false, false}));
}

TEST_F(EdgeTest, ScreenIsHdUntilSetAndRefusesEmptySides)
{
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_EQ(Screen::height(), 720);
    Screen::SetResolution(800, 600);
    // One bad side refuses the whole call, so the earlier 800 by 600 stays in force.
    Screen::SetResolution(0, 600);
    EXPECT_EQ(Screen::width(), 800);
    EXPECT_EQ(Screen::height(), 600);
    EXPECT_TRUE(
        log.Contains(LogType::Warning, "Screen size 0x600 ignored: both sides must be at least 1 pixel"));
}
} // namespace
