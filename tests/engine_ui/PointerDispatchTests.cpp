/*
 * Checks which element receives the pointer events, in what order, and how canvas groups change
 * that. The fixture's elements append their name and event to one shared list, events, so that a
 * single comparison covers both the receivers and the order. Tests change the scripted pointer,
 * call Step to have it sampled and dispatched, and compare the list, which is never cleared and
 * therefore grows through a test. Changes made between two steps reach the event system as one
 * sample.
 */
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEventTrigger.h"
#include "engine/ui/Text.h"
#include "tests/engine_ui/UIFixture.h"

#include <string>
#include <vector>

namespace {
class PointerDispatchTest : public UIFixture
{
protected:
    // A box whose trigger writes "<name>.<event>" for every pointer event it receives.
    PointerEventTrigger& Recorded(const std::string& name, const Vector2& position,
                                  Transform* parent = nullptr)
    {
        auto& trigger =
            Box(name, position, {100, 100}, parent).gameObject().AddComponent<PointerEventTrigger>();
        // The handlers run long after this call has returned, so name is captured by copy; what
        // may stay a pointer because it refers to string literals.
        auto record = [this, name](const char* what) {
            return [this, name, what](const PointerEventData&) { events.push_back(name + "." + what); };
        };
        trigger.onPointerDown.Add(record("down"));
        trigger.onPointerUp.Add(record("up"));
        trigger.onPointerClick.Add(record("click"));
        trigger.onBeginDrag.Add(record("begin"));
        trigger.onDrag.Add(record("drag"));
        trigger.onEndDrag.Add(record("end"));
        return trigger;
    }

    // Records the button's own onClick, not the raw pointer events, so a blocked button leaves no
    // trace in events.
    Button& ButtonAt(const std::string& name, const Vector2& position, Transform* parent = nullptr)
    {
        auto& button = Box(name, position, {100, 100}, parent).gameObject().AddComponent<Button>();
        button.onClick.AddListener([this, name] { events.push_back(name + ".click"); });
        return button;
    }

    using Events = std::vector<std::string>;
    Events events;
};

TEST_F(PointerDispatchTest, DownAndUpOnTheSameElementIsAClick)
{
    Recorded("A", {0, 0});
    pointer->Press({640, 360});
    Step();
    EXPECT_EQ(events, (Events{"A.down"}));
    // The pointer moves about 5.4 pixels, too little for a drag, and stays on the element. Move
    // and release share one sample.
    pointer->MoveTo({645, 362});
    pointer->Release();
    Step();
    EXPECT_EQ(events, (Events{"A.down", "A.up", "A.click"}));
}

TEST_F(PointerDispatchTest, UpOverAnotherElementGoesToThePressedElementWithoutAClick)
{
    Recorded("A", {0, 0});
    Recorded("B", {300, 0});
    pointer->Press({640, 360});
    Step();
    pointer->MoveTo({940, 360});
    // Although the pointer travelled 300 pixels, no drag events are expected, since the release
    // arrives in the same frame as the move.
    pointer->Release();
    Step();
    EXPECT_EQ(events, (Events{"A.down", "A.up"}));
}

TEST_F(PointerDispatchTest, TopmostElementTakesThePressAndEventsBubbleToTheNearestHandler)
{
    ButtonAt("Under", {0, 0});
    Button& top = ButtonAt("Top", {20, 0});
    // The label covers 635..685 in x, so the click at 640 hits it first. It has no click handler
    // of its own, and the event climbs to Top.
    RectTransform& label = Box("Label", {0, 0}, {50, 50}, &top.transform());
    label.gameObject().AddComponent<Text>().text = "Tap";
    Click({640, 360});
    EXPECT_EQ(events, (Events{"Top.click"}));
    // x = 600 lies left of Top, which starts at 610, but still inside Under.
    Click({600, 360});
    EXPECT_EQ(events, (Events{"Top.click", "Under.click"}));
}

TEST_F(PointerDispatchTest, PressAndReleaseWithinOneFrameIsAClick)
{
    Recorded("A", {0, 0});
    pointer->Tap({640, 360});
    Step();
    EXPECT_EQ(events, (Events{"A.down", "A.up", "A.click"}));
}

TEST_F(PointerDispatchTest, DragBeginsPastTheThresholdAndEndsWithTheRelease)
{
    Recorded("A", {0, 0});
    pointer->Press({600, 360});
    Step();
    // 9 pixels from the press are not yet a drag; 10 are. The frame that crosses the threshold
    // gives both begin and drag.
    pointer->MoveTo({609, 360});
    Step();
    EXPECT_EQ(events, (Events{"A.down"}));
    pointer->MoveTo({610, 360});
    Step();
    pointer->MoveTo({620, 370});
    Step();
    // A frame without movement adds no drag event.
    Step();
    pointer->Release();
    Step();
    // The release is still over A, so the click comes in spite of the drag, between up and end.
    EXPECT_EQ(events, (Events{"A.down", "A.begin", "A.drag", "A.drag", "A.up", "A.click", "A.end"}));
}

TEST_F(PointerDispatchTest, ElementHiddenByItsOwnPressReceivesNothingMore)
{
    PointerEventTrigger& zone = Recorded("Zone", {0, 0});
    // This handler is added after the recording one, so "Zone.down" is written before the element
    // goes inactive. The later release must then find no receiver.
    zone.onPointerDown.Add([&](const PointerEventData&) { zone.gameObject().SetActive(false); });
    pointer->Press({640, 360});
    Step();
    pointer->Release();
    Step();
    EXPECT_EQ(events, (Events{"Zone.down"}));
}

TEST_F(PointerDispatchTest, PointerThatDisappearsWhilePressedIsReleasedWhereItWasLast)
{
    Recorded("A", {0, 0});
    pointer->Press({640, 360}, 3);
    Step();
    // Lift removes the pointer without a release flag. The dispatcher has to notice that id 3 is
    // no longer reported and finish the press at the last known position.
    pointer->Lift(3);
    Step();
    EXPECT_EQ(events, (Events{"A.down", "A.up", "A.click"}));
}

TEST_F(PointerDispatchTest, EachFingerHasItsOwnPress)
{
    Recorded("A", {0, 0});
    Recorded("B", {300, 0});
    pointer->Press({640, 360}, 0);
    pointer->Press({940, 360}, 1);
    Step();
    pointer->Release(0);
    Step();
    pointer->Release(1);
    Step();
    // Both presses fall in one frame. A comes first because the scripted pointer keeps its samples
    // in a map and reports them by ascending id.
    EXPECT_EQ(events, (Events{"A.down", "B.down", "A.up", "A.click", "B.up", "B.click"}));
}

TEST_F(PointerDispatchTest, NonInteractableGroupAboveAButtonBlocksItsClicks)
{
    RectTransform& panel = Box("Panel", {0, 0}, {400, 400});
    CanvasGroup& group = panel.gameObject().AddComponent<CanvasGroup>();
    RectTransform& inner = Box("Inner", {0, 0}, {300, 300}, &panel);
    ButtonAt("Button", {0, 0}, &inner);
    // The group sits two levels above the button, so the check has to walk up through Inner to
    // find it.
    group.interactable = false;
    Click({640, 360});
    EXPECT_EQ(events, Events{});

    // A disabled group has no say, even though its interactable flag is still false.
    group.SetEnabled(false);
    Click({640, 360});
    EXPECT_EQ(events, (Events{"Button.click"}));

    group.SetEnabled(true);
    // The group on Inner ends the walk upwards, so the panel's group, enabled again and still not
    // interactable, is not reached.
    inner.gameObject().AddComponent<CanvasGroup>().ignoreParentGroups = true;
    Click({640, 360});
    EXPECT_EQ(events, (Events{"Button.click", "Button.click"}));
}

TEST_F(PointerDispatchTest, GroupThatDoesNotBlockRaycastsLetsThePointerThroughToWhatLiesBelow)
{
    ButtonAt("Below", {0, 0});
    RectTransform& overlay = Box("Overlay", {0, 0}, {400, 400});
    ButtonAt("OverlayButton", {0, 0}, &overlay);
    CanvasGroup& group = overlay.gameObject().AddComponent<CanvasGroup>();
    // Alpha alone does not affect hits: the invisible overlay still takes the click.
    group.SetAlpha(0.0f);
    Click({640, 360});
    EXPECT_EQ(events, (Events{"OverlayButton.click"}));

    // The flag covers the whole subtree, so OverlayButton is passed over together with the
    // overlay.
    group.blocksRaycasts = false;
    Click({640, 360});
    EXPECT_EQ(events, (Events{"OverlayButton.click", "Below.click"}));
}

TEST_F(PointerDispatchTest, GroupAlphasMultiplyDownTheTree)
{
    RectTransform& outer = Box("Outer", {0, 0});
    outer.gameObject().AddComponent<CanvasGroup>().SetAlpha(0.5f);
    RectTransform& inner = Box("Inner", {0, 0}, {10, 10}, &outer);
    CanvasGroup& innerGroup = inner.gameObject().AddComponent<CanvasGroup>();
    innerGroup.SetAlpha(0.4f);
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaFor(inner.gameObject()), 0.2f);
    // The alpha is clamped to 1, so the product is 0.5 * 1 rather than 3.5.
    innerGroup.SetAlpha(7.0f);
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaFor(inner.gameObject()), 0.5f);
}
} // namespace
