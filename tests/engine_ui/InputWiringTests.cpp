/*
 * Checks the path from queued engine input to the user interface. A test queues pointer actions or
 * plays a script on the InputSystem, Step runs the frame in which the event system picks them up,
 * and the buttons on the canvas show the outcome. Several actions queued before one Step belong to
 * the same frame, which is how the short taps are made.
 */
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TouchButton.h"
#include "engine/ui/UI.h"
#include "tests/support/EngineFixture.h"

#include <string>

namespace {
// No pointer source is set: the event system reads the engine's input.
class InputWiringTest : public EngineFixture
{
protected:
    // A 100x100 element at the screen centre (590..690 x 310..410).
    template <typename T>
    T& Element(const std::string& name, const Vector2& position = Vector2::zero())
    {
        // The Image gives the element something to be hit; without it the pointer would pass
        // through and T would receive nothing.
        RectTransform& rect = UI::CreateObject(name, &canvas.transform());
        rect.SetAnchoredPosition(position);
        rect.gameObject().AddComponent<Image>();
        return rect.gameObject().AddComponent<T>();
    }

    Canvas& canvas = UI::CreateCanvas();
    InputSystem& input = InputSystem::Get();
};

TEST_F(InputWiringTest, MouseClickAndOneFrameTapReachTheButton)
{
    int clicks = 0;
    Element<Button>("Button").onClick.AddListener([&] { ++clicks; });
    input.QueuePointer({640, 360}, PointerAction::Down);
    Step();
    EXPECT_EQ(clicks, 0);
    // The release is 10 pixels away in x and y but still inside the button, so it completes the
    // click.
    input.QueuePointer({650, 370}, PointerAction::Up);
    Step();
    EXPECT_EQ(clicks, 1);

    input.QueuePointer({640, 360}, PointerAction::Down);
    input.QueuePointer({640, 360}, PointerAction::Up);
    Step();
    EXPECT_EQ(clicks, 2);

    // A press that starts on empty screen does not become a click by being released over the
    // button.
    input.QueuePointer({100, 100}, PointerAction::Down);
    Step();
    input.QueuePointer({640, 360}, PointerAction::Up);
    Step();
    EXPECT_EQ(clicks, 2);
}

TEST_F(InputWiringTest, EachFingerPressesItsOwnElementAndCountsOnce)
{
    // The centres lie 300 pixels to either side of 640, at x = 340 and x = 940, where the fingers
    // go down.
    TouchButton& left = Element<TouchButton>("Left", {-300, 0});
    TouchButton& right = Element<TouchButton>("Right", {300, 0});
    input.QueuePointer({340, 360}, PointerAction::Down, 0);
    input.QueuePointer({940, 360}, PointerAction::Down, 1);
    Step();
    EXPECT_TRUE(left.isPressed());
    EXPECT_TRUE(right.isPressed());
    input.QueuePointer({340, 360}, PointerAction::Up, 0);
    Step();
    EXPECT_FALSE(left.isPressed());
    EXPECT_TRUE(left.releasedThisFrame());
    EXPECT_TRUE(right.isPressed());

    // A finger that goes down and up within one frame still presses.
    input.QueuePointer({940, 360}, PointerAction::Up, 1);
    input.QueuePointer({340, 360}, PointerAction::Down, 2);
    input.QueuePointer({340, 360}, PointerAction::Up, 2);
    Step();
    EXPECT_TRUE(left.pressedThisFrame());
    EXPECT_TRUE(left.releasedThisFrame());
    EXPECT_FALSE(right.isPressed());
}

TEST_F(InputWiringTest, ScriptTargetsNameUserInterfaceElements)
{
    int clicks = 0;
    // The centre lies at (640 + 200, 360 + 100) = (840, 460), the position the mouse must report
    // at the end.
    Element<Button>("FishingTapZone", {200, 100}).onClick.AddListener([&] { ++clicks; });
    InputScript script = InputScript::Parse(R"([
        {"time": 0, "type": "pointerDown", "target": "Canvas/FishingTapZone"},
        {"time": 0.05, "type": "pointerUp"}
    ])");
    // The resolver turns the target path into an element. It has to be set first, because the
    // script is moved away into PlayScript.
    script.SetTargetResolver(&UI::FindByPath);
    input.PlayScript(std::move(script));
    // Six frames carry playback past the last event at 0.05 seconds. The pointerUp names no target
    // and is expected to happen where the pointer already is.
    Step(6);
    EXPECT_TRUE(input.isScriptFinished());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Vector2(Input::mousePosition()), Vector2(840, 460));
}
} // namespace
