/*
 * Drives the bottom panel through its slots and checks which slots, popups, fishing mode and held
 * fish survive each press. Slot presses invoke the button's click event directly, while two
 * helpers carry fish and tap through the engine's input. The state under test is spread over the
 * slot frames, the popups, the fishing controller and the static fish record, so most tests look
 * at several of them after one action. Boat and fishing events are raised by hand to see the panel
 * react.
 */
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UI.h"
#include "game/main/FishValues.h"
#include "game/main/SaveManager.h"
#include "tests/game_bottom/BottomTest.h"

#include <string>
#include <vector>

namespace {
class BottomPanelTest : public BottomTest
{
protected:
    // Carried fish through the façade, which keeps them lightest first.
    void Carry(const std::vector<std::pair<std::string, float>>& fishes)
    {
        // Adding fish rebuilds the slots and puts a held fish away, so tests carry their fish
        // before they hold one.
        for (const auto& [id, weight] : fishes)
            FishValues::Add(id, weight);
    }

    // A failed ASSERT in here leaves just this helper; the calling test goes on and reports its
    // own failures too.
    void HoldFishOfSlot(size_t index)
    {
        Press(&FishSlot(index));
        ASSERT_TRUE(HasFishInHands());
        ASSERT_TRUE(FishValues::CurrentFish.has_value());
    }

    // A tap of the mouse at the centre of the object at `path`, through the engine's input.
    void Tap(const std::string& path)
    {
        const std::optional<Vector2> point = UI::FindByPath(path);
        ASSERT_TRUE(point.has_value()) << path;
        // Down and up are queued with a step after each, so the engine sees them in separate
        // frames, as with a real tap. Unlike a direct click event, this path respects whether the
        // button can be reached.
        InputSystem::Get().QueuePointer(*point, PointerAction::Down);
        Step();
        InputSystem::Get().QueuePointer(*point, PointerAction::Up);
        Step();
    }
};

TEST_F(BottomPanelTest, RodSlotPutsAwayTheFishAndHidesBothPopups)
{
    Carry({{"fish_a", 1.0f}});
    // Library and fish are both open before the rod press, so one press has to close the two of
    // them.
    Press(panel._fishLibSlot);
    HoldFishOfSlot(0);
    ASSERT_TRUE(IsFishLibShown());

    Press(panel._rodSlot);
    EXPECT_TRUE(controller->IsFishingModeActive);
    EXPECT_FALSE(HasFishInHands());
    EXPECT_FALSE(FishValues::CurrentFish.has_value());
    EXPECT_FALSE(IsOpen(&FishSlot(0)));
    EXPECT_FALSE(IsOpen(panel._fishLibSlot));
    EXPECT_FALSE(IsFishLibShown());

    // Going to the backpack shows the rod popup and ends fishing mode; the next rod press must
    // undo the popup again.
    Press(panel._backpackSlot);
    ASSERT_TRUE(IsRodPopupShown());
    EXPECT_FALSE(controller->IsFishingModeActive);
    Press(panel._rodSlot);
    EXPECT_FALSE(IsRodPopupShown());
    EXPECT_FALSE(IsOpen(panel._backpackSlot));
}

TEST_F(BottomPanelTest, FishSlotEndsFishingModeAndTheRodPopupButLeavesTheLibraryOpen)
{
    Carry({{"fish_a", 1.0f}});
    // The rod press closes the library, so it is opened a second time to have fishing mode and the
    // library on together.
    Press(panel._fishLibSlot);
    Press(panel._rodSlot);
    Press(panel._fishLibSlot);
    ASSERT_TRUE(controller->IsFishingModeActive);

    HoldFishOfSlot(0);
    EXPECT_FALSE(controller->IsFishingModeActive);
    EXPECT_FALSE(IsOpen(panel._rodSlot));
    EXPECT_TRUE(IsFishLibShown());
    EXPECT_TRUE(IsOpen(panel._fishLibSlot));

    // The backpack puts the fish away and shows the rod popup, which the next fish press then has
    // to hide.
    Press(panel._backpackSlot);
    EXPECT_FALSE(HasFishInHands());
    HoldFishOfSlot(0);
    EXPECT_FALSE(IsRodPopupShown());
    EXPECT_FALSE(IsOpen(panel._backpackSlot));
}

TEST_F(BottomPanelTest, SecondFishSlotReplacesTheFishInTheHands)
{
    Carry({{"fish_a", 1.0f}, {"fish_b", 2.0f}});
    HoldFishOfSlot(0);
    // Kept to check the old model after the swap. No step runs in between, so the object is merely
    // marked for destruction and can still be read.
    const GameObject* first = controller->currentFishInHands();

    HoldFishOfSlot(1);
    EXPECT_FALSE(IsOpen(&FishSlot(0)));
    EXPECT_TRUE(IsOpen(&FishSlot(1)));
    EXPECT_TRUE(first->IsDestroyRequested());
    EXPECT_EQ(FishValues::CurrentFish->Id, "fish_b");
    EXPECT_FLOAT_EQ(FishValues::CurrentFish->Weight, 2.0f);
    // A record of its own, not the carried entry.
    EXPECT_NE(&*FishValues::CurrentFish, &SaveManager::Data().fishes[1]);

    // A second press of the same slot empties the hands, where a press of another slot swaps the
    // fish.
    Press(&FishSlot(1));
    EXPECT_FALSE(HasFishInHands());
    EXPECT_FALSE(FishValues::CurrentFish.has_value());
}

TEST_F(BottomPanelTest, FishLibrarySlotTouchesNeitherFishingModeNorTheFish)
{
    Carry({{"fish_a", 1.0f}});
    HoldFishOfSlot(0);
    Press(panel._fishLibSlot);
    EXPECT_TRUE(IsFishLibShown());
    EXPECT_TRUE(HasFishInHands());
    EXPECT_TRUE(IsOpen(&FishSlot(0)));

    // The library is closed first because a rod press would close it anyway; it must then open
    // again without ending fishing mode.
    Press(panel._fishLibSlot);
    EXPECT_FALSE(IsFishLibShown());
    Press(panel._fishLibSlot);
    Press(panel._rodSlot);
    ASSERT_TRUE(controller->IsFishingModeActive);
    Press(panel._fishLibSlot);
    EXPECT_TRUE(controller->IsFishingModeActive);
}

TEST_F(BottomPanelTest, FishSlotsOfferTheLightestCarriedFishFirst)
{
    ASSERT_EQ(panel._fishesSlot.size(), 6u);
    for (const Ref<BottomSlot>& slot : panel._fishesSlot)
        EXPECT_FALSE(slot->gameObject().activeSelf());

    // Seven fish for six slots, added out of order. The 7.0 one is the heaviest and gets no slot;
    // the others appear as 1 to 6.
    Carry({{"fish_a", 7.0f},
           {"fish_b", 3.0f},
           {"fish_c", 5.0f},
           {"fish_a", 1.0f},
           {"fish_b", 6.0f},
           {"fish_c", 2.0f},
           {"fish_a", 4.0f}});
    const std::vector<float> expected{1, 2, 3, 4, 5, 6};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_TRUE(FishSlot(i).gameObject().activeSelf());
        EXPECT_FLOAT_EQ(FishSlot(i).Weight(), expected[i]) << i;
    }
    // Fish of 1.0 and 2.0 were the fourth and sixth added, so matching ids show that id and weight
    // were sorted together.
    EXPECT_EQ(FishSlot(0).FishId(), "fish_a");
    EXPECT_EQ(FishSlot(1).FishId(), "fish_c");

    FishValues::RemoveAll();
    for (const Ref<BottomSlot>& slot : panel._fishesSlot)
        EXPECT_FALSE(slot->gameObject().activeSelf());
}

TEST_F(BottomPanelTest, CatchOrSaleRebuildsTheSlotsAndPutsTheFishAway)
{
    Carry({{"fish_a", 1.0f}, {"fish_b", 2.0f}});
    HoldFishOfSlot(1);
    // The new 0.5 fish goes in front of the others and shifts them by one slot, so the held fish_b
    // moves from index 1 to index 2. Keeping the old slot open would mark the wrong fish.
    FishValues::Add("fish_c", 0.5f);
    EXPECT_FALSE(HasFishInHands());
    EXPECT_FALSE(FishValues::CurrentFish.has_value());
    for (const Ref<BottomSlot>& slot : panel._fishesSlot)
        EXPECT_FALSE(IsOpen(slot));
    EXPECT_EQ(FishSlot(0).FishId(), "fish_c");

    // The weights are now 0.5, 1 and 2. Removing the 2.0 fish leaves two entries, so the slot at
    // index 2 is switched off as well as closed.
    HoldFishOfSlot(2);
    FishValues::Remove("fish_b", 2.0f);
    EXPECT_FALSE(HasFishInHands());
    EXPECT_FALSE(IsOpen(&FishSlot(2)));
    EXPECT_FALSE(FishSlot(2).gameObject().activeSelf());
}

TEST_F(BottomPanelTest, SittingInABoatClosesEverySlot)
{
    Carry({{"fish_a", 1.0f}});
    // Each setup leaves a different pair of slots open.
    const std::vector<std::vector<Ref<BottomSlot>>> setups{
        {panel._backpackSlot, panel._fishLibSlot},
        {panel._rodSlot, panel._fishLibSlot},
        {panel._fishesSlot[0], panel._fishLibSlot},
    };
    // The setups share one panel: each starts from the closed slots that the previous round must
    // have left, or its presses would close slots instead of opening them.
    for (const auto& presses : setups) {
        for (const Ref<BottomSlot>& slot : presses)
            Press(slot);
        // Checked only after both presses, because the second could have closed the slot opened by
        // the first.
        for (const Ref<BottomSlot>& slot : presses)
            ASSERT_TRUE(IsOpen(slot));

        // The event is raised without any boat in the scene, so the panel reacts to the event
        // alone.
        Boat::OnSit.Invoke();
        for (const Ref<BottomSlot>& slot :
             {panel._rodSlot, panel._backpackSlot, panel._fishLibSlot, panel._fishesSlot[0]})
            EXPECT_FALSE(IsOpen(slot));
        EXPECT_FALSE(IsRodPopupShown());
        EXPECT_FALSE(IsFishLibShown());
        EXPECT_FALSE(controller->IsFishingModeActive);
        EXPECT_FALSE(HasFishInHands());
        EXPECT_FALSE(FishValues::CurrentFish.has_value());
    }
}

TEST_F(BottomPanelTest, RodSlotRefusesWhileABoatIsDriven)
{
    GameObject& boatObject = GameObject::Create("Boat");
    // This subclass sets the control flag in its constructor, which stands in for boarding.
    boatObject.AddComponent<DrivenBoat>();
    Step();

    Press(panel._rodSlot);
    EXPECT_TRUE(log.Contains(LogType::Error, "нельзя, ты сидишь"));
    EXPECT_FALSE(controller->IsFishingModeActive);
    // The refusal concerns fishing mode, not the slot: its frame still opens, so the next press
    // closes it and the one after the boat is gone opens it afresh.
    EXPECT_TRUE(IsOpen(panel._rodSlot));
    Press(panel._rodSlot);
    EXPECT_FALSE(IsOpen(panel._rodSlot));
    EXPECT_FALSE(controller->IsFishingModeActive);

    // A destroyed boat drives nothing.
    Object::Destroy(boatObject);
    // Destruction is deferred, so a step has to pass before the boat is gone.
    Step();
    // The refusal from the first press is still in the log and would make the last check fail.
    log.Clear();
    Press(panel._rodSlot);
    EXPECT_TRUE(controller->IsFishingModeActive);
    EXPECT_FALSE(log.Contains("нельзя, ты сидишь"));
}

TEST_F(BottomPanelTest, ParkedBoatDoesNotStopFishing)
{
    // A plain boat, not under control: its mere presence must not block the rod slot.
    GameObject::Create("Boat").AddComponent<Boat>();
    Step();
    ASSERT_NE(Boat::Instance(), nullptr);
    Press(panel._rodSlot);
    EXPECT_TRUE(controller->IsFishingModeActive);
}

TEST_F(BottomPanelTest, PanelIsHiddenAndDeafDuringAnAttempt)
{
    // A reference to the live group, so the later alpha checks read its current value.
    const CanvasGroup& group = *panel._canvasGroup;
    FishingController::OnFishingStart.Invoke();
    EXPECT_FLOAT_EQ(group.alpha(), 0.0f);
    EXPECT_FALSE(panel._rodSlot->_button->IsInteractable());
    // A real tap is needed here, since invoking the click event would bypass the interactable
    // state being tested.
    Tap("Canvas/BottomPanel/RodSlot");
    EXPECT_FALSE(IsOpen(panel._rodSlot));

    // A short tap on the tap zone ends the attempt through the controller.
    controller->StartFishingTapZone_OnDown();
    controller->StartFishingTapZone_OnUp();
    EXPECT_FLOAT_EQ(group.alpha(), 1.0f);
    EXPECT_TRUE(panel._rodSlot->_button->IsInteractable());
    Tap("Canvas/BottomPanel/RodSlot");
    EXPECT_TRUE(IsOpen(panel._rodSlot));
    EXPECT_TRUE(controller->IsFishingModeActive);
}

TEST_F(BottomPanelTest, TwoCodePressesOfTheRodButtonTurnFishingModeOnThenOff)
{
    // Both presses happen without a step in between, so the switch must take effect at once rather
    // than on the next frame.
    panel._rodSlot->_button->onClick.Invoke();
    EXPECT_TRUE(controller->IsFishingModeActive);
    panel._rodSlot->_button->onClick.Invoke();
    EXPECT_FALSE(controller->IsFishingModeActive);
}

TEST_F(BottomPanelTest, BackpackSlotFollowsTheRodPopupButTheLibraryDoesNot)
{
    int closes = 0;
    // Counts the close events, to show that closing by the popup's own button raises exactly one.
    RodPopup::OnClose.Add([&closes] { ++closes; });
    Press(panel._backpackSlot);
    Step();
    manager.RodPopup->_closeButton->onClick.Invoke();
    EXPECT_FALSE(IsRodPopupShown());
    EXPECT_FALSE(IsOpen(panel._backpackSlot));
    EXPECT_EQ(closes, 1);
    // One press is enough to show the popup again, which holds only because the slot was closed
    // along with it.
    Press(panel._backpackSlot);
    EXPECT_TRUE(IsRodPopupShown());

    Press(panel._fishLibSlot);
    Step();
    manager.FishLibPopup->_closeButton->onClick.Invoke();
    EXPECT_FALSE(IsFishLibShown());
    EXPECT_TRUE(IsOpen(panel._fishLibSlot));
    // The close button left this slot open, so the first press merely closes the slot and it takes
    // a second one to bring the library back.
    Press(panel._fishLibSlot);
    EXPECT_FALSE(IsFishLibShown());
    EXPECT_FALSE(IsOpen(panel._fishLibSlot));
    Press(panel._fishLibSlot);
    EXPECT_TRUE(IsFishLibShown());
}
} // namespace
