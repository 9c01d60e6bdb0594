/*
 * Boots the game scene from a stored progress record, or from none, and drives the tutorial
 * through presses on its highlight circle, ended fishing attempts, changes of the carried fish and
 * an opened boat popup. After a step the tests compare the running state of the tutorial manager
 * with the message, caption and guide line on the screen and with the record in SaveManager. The
 * running state and the saved one are checked apart, because the record changes at fewer points
 * than the tutorial does. Boot has to come first, as the helpers reach into objects of the booted
 * scene.
 */
#include "engine/core/Engine.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Button.h"
#include "game/fishing/FishingController.h"
#include "game/main/FishValues.h"
#include "game/tutorial/TutorialPlayButton.h"
#include "tests/game_tutorial/TutorialTest.h"

#include <cmath>

namespace {
class TutorialFlowTest : public TutorialTest
{
protected:
    FishingController& Controller() const
    {
        // The booted scene must hold a controller, since front() of an empty list is undefined.
        return *engine->FindObjectsOfType<FishingController>(true).front();
    }
    // Reads the record, not the running state: while the tutorial is at CatchFishes this still
    // gives TakeRod.
    TutorialState Saved() const { return SaveManager::Data().TutorialState; }
    // Where the circle stands on the screen.
    Vector3 CircleAt() const { return Highlight()._highlight->position(); }

    // One attempt ended, with a fish more in the bag or none.
    void EndAttempt(bool caught)
    {
        // The fish is in the bag before the attempt is stopped, so whatever answers the stop
        // already sees it.
        if (caught)
            FishValues::Add("fish_1", 1.0f);
        Controller().StopFishing(false, false);
        Step(2);
    }
};

TEST_F(TutorialFlowTest, NewPlayerIsLedThroughEveryStateByTheGamesOwnEventsAndItIsSavedAtThreePoints)
{
    Boot();
    const Button& rodSlot = *Tutorial()._rodItem;
    EXPECT_TRUE(log.Contains("Activate Tutorial TakeRod"));
    EXPECT_EQ(Message(), "Catch 3 fishes");
    ASSERT_TRUE(IsHighlightShown());
    EXPECT_EQ(Caption(), "Take the rod");
    EXPECT_EQ(CircleAt(), rodSlot.transform().position());

    // One press does two things: it closes the highlight and acts on the rod slot beneath it,
    // which starts the fishing mode.
    Press(kCircle);
    EXPECT_TRUE(Controller().IsFishingModeActive) << "closing the highlight clicked the rod slot";
    EXPECT_EQ(Tutorial().tutorialState(), TutorialState::DropFloater);
    EXPECT_EQ(Caption(), "Hold to drop floater");
    EXPECT_EQ(Message(), "Catch 3 fishes");

    // Holding the circle holds the tap zone: past 0.3 s the throw-power slider opens.
    Press(kCircle, 30);
    EXPECT_EQ(Tutorial().tutorialState(), TutorialState::CatchFishes);
    EXPECT_FALSE(IsHighlightShown());

    // Three fish are needed. Two catches, a lost attempt and a third catch show that fish are
    // counted and not attempts: the fourth attempt ends the step, not the third.
    EndAttempt(true);
    EndAttempt(true);
    EXPECT_EQ(Tutorial().tutorialState(), TutorialState::CatchFishes) << "two fish";
    // Nothing is saved while fish are being caught, so a launch at this point would begin with
    // taking the rod again.
    EXPECT_EQ(Saved(), TutorialState::TakeRod);
    EndAttempt(false);
    EXPECT_EQ(Tutorial().tutorialState(), TutorialState::CatchFishes) << "a lost fish adds none";
    EndAttempt(true);
    EXPECT_EQ(Tutorial().tutorialState(), TutorialState::HideRod);
    // The record runs one step ahead here: the tutorial is at HideRod while SellFishes is already
    // saved.
    EXPECT_EQ(Saved(), TutorialState::SellFishes) << "a later launch skips putting the rod away";
    EXPECT_EQ(Caption(), "Hide the rod");

    Press(kCircle);
    EXPECT_FALSE(Controller().IsFishingModeActive);
    EXPECT_EQ(Tutorial().tutorialState(), TutorialState::SellFishes);
    EXPECT_EQ(Message(), "Move to fish traider and sell fishes");
    EXPECT_TRUE(IsGuideLineShown());

    // Emptying the bag stands for the sale, so the test needs no walk to the trader.
    FishValues::RemoveAll();
    Step(2);
    EXPECT_EQ(Tutorial().tutorialState(), TutorialState::MoveToBoatSeller);
    EXPECT_EQ(Saved(), TutorialState::MoveToBoatSeller);
    EXPECT_EQ(Message(), "Move to boat seller and buy boat");
    EXPECT_TRUE(IsGuideLineShown());

    // Opening the popup directly takes the place of walking to the boat seller.
    UIManager::Instance()->BoatPopup->SetActive(true);
    Step(3);
    EXPECT_EQ(Tutorial().tutorialState(), TutorialState::BuyBoat);
    EXPECT_EQ(Caption(), "Buy the boat");

    // No money: the purchase is refused, and the tutorial goes on all the same.
    Press(kCircle);
    EXPECT_EQ(Toast(), "Need more money!");
    EXPECT_EQ(Tutorial().tutorialState(), TutorialState::SpawnBoat);
    EXPECT_EQ(Caption(), "Spawn the boat");

    Press(kCircle);
    EXPECT_EQ(Tutorial().tutorialState(), TutorialState::Complete);
    // The last of the three saves sets two fields, the state and the completed flag, which other
    // code reads separately.
    EXPECT_EQ(Saved(), TutorialState::Complete);
    EXPECT_TRUE(SaveManager::Data().isTutorialCompleted);
    EXPECT_EQ(Toast(), "Good luck!");
    EXPECT_FALSE(IsMessageShown());
    EXPECT_FALSE(IsGuideLineShown());
    EXPECT_FALSE(IsHighlightShown());
}

TEST_F(TutorialFlowTest, RecordAtSellFishesResumesThereWithTheGuideLineToTheTrader)
{
    Boot(RecordAt(TutorialState::SellFishes));
    EXPECT_TRUE(log.Contains("Activate Tutorial SellFishes"));
    EXPECT_EQ(Message(), "Move to fish traider and sell fishes");
    EXPECT_FALSE(IsHighlightShown());
    ASSERT_TRUE(IsGuideLineShown());
    Step();
    const LineRenderer& line = *Tutorial().lineRenderer;
    ASSERT_EQ(line.positionCount(), 2);
    const Vector3 lift{0, 0.2f, 0};
    // The line's second point is the seller's position raised by 0.2, so a seller at height 0
    // gives an end at height 0.2.
    EXPECT_EQ(line.GetPosition(1), Tutorial()._seller->position() + lift);

    // Any change of the carried fish counts, a catch as well as a sale.
    FishValues::Add("fish_1", 2.0f);
    // No frame is stepped in between: the state changes within the call to Add.
    EXPECT_EQ(Tutorial().tutorialState(), TutorialState::MoveToBoatSeller);
}

TEST_F(TutorialFlowTest, CompletedRecordStaysIdleAndLeavesTheSceneAsItIs)
{
    Boot(RecordAt(TutorialState::Complete));
    EXPECT_FALSE(IsMessageShown());
    EXPECT_FALSE(IsHighlightShown());
    EXPECT_FALSE(log.Contains("Activate Tutorial"));
    // Raised by hand, together with a change of the carried fish, to show that a finished tutorial
    // answers neither.
    FishingController::OnFishingStart.Invoke();
    FishValues::Add("fish_1", 1.0f);
    Step(3);
    EXPECT_FALSE(log.Contains("Activate Tutorial"));
    EXPECT_EQ(SaveManager::Data().TutorialState, TutorialState::Complete);
    // Only the completed flag hides the play button's hint.
    const TutorialPlayButton& hint = *engine->FindObjectsOfType<TutorialPlayButton>(true).front();
    // RecordAt sets the state and leaves the completed flag at its default, so the hint is still
    // shown although the state is Complete.
    EXPECT_TRUE(hint._tutorialFinger->activeSelf());
}

TEST_F(TutorialFlowTest, StateOutsideTheStepsIsLoggedAndStartsAgainOrEndsAsTheCompletedFlagSays)
{
    // The flag keeps its default here, which sends the unknown state 42 back to TakeRod.
    SaveData unknown = RecordAt(static_cast<TutorialState>(42));
    Boot(unknown);
    EXPECT_TRUE(log.Contains(LogType::Error,
                             "The progress record holds the tutorial state 42, which is none of its "
                             "steps; the tutorial goes on from TakeRod"));
    EXPECT_EQ(Tutorial().tutorialState(), TutorialState::TakeRod);
    // The record itself is put right as well, not just the running state.
    EXPECT_EQ(SaveManager::Data().TutorialState, TutorialState::TakeRod);
    EXPECT_EQ(Caption(), "Take the rod");
}

TEST_F(TutorialFlowTest, NegativeStateOfACompletedRecordEndsTheTutorial)
{
    SaveData unknown = RecordAt(static_cast<TutorialState>(-1));
    // With the flag set, an unknown state resolves to Complete instead of TakeRod.
    unknown.isTutorialCompleted = true;
    Boot(unknown);
    EXPECT_TRUE(log.Contains(LogType::Error,
                             "The progress record holds the tutorial state -1, which is none of its "
                             "steps; the tutorial goes on from Complete"));
    EXPECT_EQ(SaveManager::Data().TutorialState, TutorialState::Complete);
    EXPECT_FALSE(IsMessageShown());
    EXPECT_FALSE(IsHighlightShown());
}

TEST_F(TutorialFlowTest, ClosingTheHighlightWhereNoStepTakesItIsLoggedAndChangesNothing)
{
    Boot(RecordAt(TutorialState::SellFishes));
    // SellFishes shows no highlight to press, so the panel is closed by a direct call.
    Highlight().Close();
    EXPECT_TRUE(log.Contains(LogType::Error, "Not have method for state SellFishes"));
    EXPECT_EQ(Tutorial().tutorialState(), TutorialState::SellFishes);
}

TEST_F(TutorialFlowTest, GuideLineShowsOnlyWhileItsEndsAreFartherApartThanTheHideDistance)
{
    // With a finished tutorial no step sets the line's ends, so those given below stay in place.
    Boot(RecordAt(TutorialState::Complete));
    Transform& from = GameObject::Create("from").transform();
    Transform& to = GameObject::Create("to").transform();
    const LineRenderer& line = *Tutorial().lineRenderer;
    Tutorial().LineRendererSetActive(true, &from, &to, 1.0f);
    // The comparison is strict: at exactly 1.0 the line is hidden, at 1.01 it shows. The last
    // case, 0.5, comes after a shown one and proves that the line is hidden again.
    for (const auto& [apart, shown] : {std::pair{1.0f, false}, {1.01f, true}, {0.5f, false}}) {
        to.SetPosition({apart, 0, 0});
        Step();
        EXPECT_EQ(line.enabled(), shown) << apart;
        // Distance switches the component, not its object. IsGuideLineShown looks at the object
        // and would therefore report true even for a line hidden by distance.
        EXPECT_TRUE(line.gameObject().activeSelf()) << "the object stays active";
    }
}
} // namespace
