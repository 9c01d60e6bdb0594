/*
 * Checks how keys, pointer, touch and wheel become axis values. Tests queue raw events, step a
 * frame so that the input system takes them in, and then read the axes. Raw key axes jump straight
 * to the held direction, while the smoothed ones move toward it with real time. Pointer and wheel
 * axes cover one frame's movement and fall back to zero in the next.
 */
#include "InputFixture.h"

#include <vector>

namespace {
class AxisTest : public InputFixture
{
protected:
    // Queues the change and runs one frame of an eighth of a second, so the axis has already moved
    // by one smoothing step on return.
    void Hold(KeyCode key, bool down)
    {
        input.QueueKey(key, down);
        Step(1, kEighth);
    }
};

struct RawCase
{
    std::vector<KeyCode> held;
    float horizontal;
    float vertical;
};

class RawAxisTest : public InputFixture, public testing::WithParamInterface<RawCase>
{};

TEST_P(RawAxisTest, RawAxesAreTheHeldDirectionsAtOnce)
{
    for (KeyCode key : GetParam().held)
        input.QueueKey(key, true);
    Step();
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), GetParam().horizontal);
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), GetParam().vertical);
}

// Letters and arrows feed the same axes, and opposite keys cancel to zero even when one is a
// letter and the other an arrow.
INSTANTIATE_TEST_SUITE_P(Cases, RawAxisTest,
                         testing::Values(RawCase{{}, 0.0f, 0.0f}, RawCase{{KeyCode::D}, 1.0f, 0.0f},
                                         RawCase{{KeyCode::A}, -1.0f, 0.0f},
                                         RawCase{{KeyCode::RightArrow, KeyCode::UpArrow}, 1.0f, 1.0f},
                                         RawCase{{KeyCode::LeftArrow, KeyCode::S}, -1.0f, -1.0f},
                                         RawCase{{KeyCode::W, KeyCode::DownArrow}, 0.0f, 0.0f},
                                         RawCase{{KeyCode::A, KeyCode::D}, 0.0f, 0.0f}));

TEST_F(AxisTest, SmoothedAxisRisesFallsAndSnapsOnReversal)
{
    Hold(KeyCode::D, true);
    // The axis moves by 3 per second, so one step gives 3 / 8 = 0.375. The third would reach 1.125
    // and is held at 1.
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.375f);
    Step(1, kEighth);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.75f);
    Step(1, kEighth);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1.0f);
    Hold(KeyCode::D, false);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.625f);
    Hold(KeyCode::A, true);
    // Reversal first drops the remaining 0.625 to zero and then takes one step. Without the drop
    // the value would be 0.625 - 0.375 = 0.25.
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -0.375f);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), -1.0f);
}

TEST_F(AxisTest, SmoothingRunsOnRealTime)
{
    // With game time stopped, a smoothing based on it would leave the axis at zero.
    Time::SetTimeScale(0.0f);
    Hold(KeyCode::W, true);
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0.375f);
}

TEST_F(AxisTest, MouseAxesAreTheFramesPointerMovementTimesATenth)
{
    // Gives the movement a known starting point in a frame of its own.
    input.QueuePointer({100.0f, 100.0f}, PointerAction::Move);
    Step();
    input.QueuePointer({120.0f, 95.0f}, PointerAction::Move);
    input.QueuePointer({130.0f, 90.0f}, PointerAction::Move);
    Step();
    // Both moves of the frame add up: x goes from 100 to 130, so 30 * 0.1 = 3, and y from 100 to
    // 90, so -1.
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Mouse X"), 3.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -1.0f);
    Step();
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);
}

TEST_F(AxisTest, WithALookButtonOnlyMovementWhileItIsHeldCountsAsLook)
{
    input.SetLookButton(KeyCode::Mouse1);
    input.QueuePointer({100.0f, 100.0f}, PointerAction::Move);
    Step();
    input.QueuePointer({140.0f, 100.0f}, PointerAction::Move);
    Step();
    EXPECT_EQ(Input::GetAxisRaw("Mouse X"), 0.0f) << "moving to a button is no look";
    // Queued ahead of the move, so the button counts as held when the movement arrives.
    input.QueueMouseButton(1, true);
    input.QueuePointer({160.0f, 120.0f}, PointerAction::Move);
    Step();
    // Measured from the last position, 140, and not from 100: the movement made before the press
    // is not caught up.
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Mouse X"), 2.0f);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Mouse Y"), 2.0f);
}

TEST_F(AxisTest, FirstFingerMovesThePointerAxesButItsTouchDownDoesNot)
{
    input.QueuePointer({500.0f, 500.0f}, PointerAction::Down, 0);
    Step();
    // A finger can land far from the last pointer position, and that jump must not turn the view.
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);
    input.QueuePointer({510.0f, 500.0f}, PointerAction::Move, 0);
    // A second finger's movement stays out of the axes, so x shows just the first finger's 10 *
    // 0.1 = 1.
    input.QueuePointer({900.0f, 100.0f}, PointerAction::Move, 1);
    Step();
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 1.0f);
    EXPECT_EQ(Input::GetAxis("Mouse Y"), 0.0f);
}

TEST_F(AxisTest, ScrollWheelIsTheFramesNotchesTimesATenth)
{
    input.QueueScroll({0.0f, 2.0f});
    Step();
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.2f);
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0.0f, 2.0f));
    Step();
    EXPECT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.0f);
}

TEST_F(AxisTest, UnknownAxisLogsOnceAndReadsZero)
{
    Step();
    EXPECT_EQ(Input::GetAxis("Fire1"), 0.0f);
    EXPECT_EQ(Input::GetAxisRaw("Fire1"), 0.0f);
    // Two reads, one through each function, share a single log entry, so a read in every frame
    // does not flood the log.
    EXPECT_EQ(log.Count("Input axis \"Fire1\" is not set up"), 1);
}
} // namespace
