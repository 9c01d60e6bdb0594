/*
 * Plays the fishing widgets as the main canvas lays them out, with pointer and mouse input queued
 * in the engine rather than handlers called directly. It covers the wiring, which widget receives
 * a press, and the throw, bite and pull stages. The last two stages report through static events,
 * which Listen collects into the results list.
 */
#include "content/ui/FishingCanvas.h"
#include "content/ui/MainCanvas.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/PointerEventTrigger.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/main/SaveManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/fishing/FishPreview.h"
#include "game/ui/fishing/FishingUI.h"
#include "game/ui/fishing/ThrowingPowerSlider.h"
#include "tests/game_fishing_ui/FishingUITest.h"
#include "tests/support/PullPlayers.h"

#include <string>

namespace {
class FishingCanvasTest : public FishingUITest
{
protected:
    // Members are initialised in declaration order, so manager has to stay declared before
    // fishing, which is reached through it.
    FishingCanvasTest() : manager(MainCanvas::Build()), fishing(*manager.FishingUI) {}

    // A tap of the mouse at the centre of the object at `path`, through the engine's input.
    void Tap(const std::string& path)
    {
        // The position is looked up anew on each call, so a button that moved since the last tap
        // is still hit. A missing path fails the test but only leaves this helper; the caller goes
        // on.
        const std::optional<Vector2> point = UI::FindByPath(path);
        ASSERT_TRUE(point.has_value()) << path;
        InputSystem::Get().QueuePointer(*point, PointerAction::Down);
        // Press and release get a frame each, so the input system handles them as separate events.
        Step();
        InputSystem::Get().QueuePointer(*point, PointerAction::Up);
        Step();
    }

    UIManager& manager;
    FishingUI& fishing;
};

TEST_F(FishingCanvasTest, WidgetsAreWiredAndHiddenUntilFishingBegins)
{
    ASSERT_TRUE(fishing.ThrowingPowerSlider);
    ASSERT_TRUE(fishing.WaitingTapButton);
    ASSERT_TRUE(fishing.PullingFish);
    ASSERT_TRUE(manager.FishPreview);
    EXPECT_FALSE(fishing.gameObject().activeSelf());
    EXPECT_FALSE(fishing.WaitingTapButton->gameObject().activeSelf());
    EXPECT_FALSE(fishing.PullingFish->gameObject().activeSelf());
    EXPECT_FALSE(manager.FishPreview->gameObject().activeSelf());

    const Ref<GameObject> zone = FishingCanvas::FindTapZone(manager);
    ASSERT_TRUE(zone);
    EXPECT_EQ(zone->name(), "FishingTapZone");
    EXPECT_FALSE(zone->activeSelf());
    EXPECT_NE(zone->GetComponent<PointerEventTrigger>(), nullptr);
}

TEST_F(FishingCanvasTest, TapZoneTakesPressesUnderThePreviewButNotOverTheShell)
{
    const Ref<GameObject> zone = FishingCanvas::FindTapZone(manager);
    // The zone is built switched off and has to be on to receive presses.
    zone->SetActive(true);
    int downs = 0;
    zone->GetComponent<PointerEventTrigger>()->onPointerDown.Add([&](const PointerEventData&) { ++downs; });
    manager.FishPreview->Show("fish_1", 1.2f);
    Tap("Canvas/FishPreview");
    // The preview lies over the zone yet lets the press through, while the settings button keeps
    // its press, so the count stays at 1.
    EXPECT_EQ(downs, 1);
    Tap("Canvas/SettingsButton");
    EXPECT_EQ(downs, 1);
}

TEST_F(FishingCanvasTest, BiteStageEndsOnTheFifthTapOfTheJumpingButton)
{
    SaveManager::Data().currentRod = "slow";
    Listen(WaitingTapButton::OnFinish);
    fishing.gameObject().SetActive(true);
    // Scripted draws replace chance, so the stage runs the same way each time.
    Script({5, 0.0, 0.0, 1.0, 1.0, 0.5, 0.5, 0.0, 1.0, 1.0, 0.0});
    fishing.WaitingTapButton->StartWait();
    for (int tap = 1; tap <= 5; ++tap)
        Tap("Canvas/FishingUI/WaitingTapButton/Button");
    // Comparing the whole list also catches a stage that reports its end twice.
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_FALSE(fishing.WaitingTapButton->gameObject().activeSelf());

    results.clear();
    fishing.WaitingTapButton->StartWait();
    Tap("Canvas/FishingUI/WaitingTapButton/FailButton");
    EXPECT_EQ(results, std::vector<bool>{false});
}

TEST_F(FishingCanvasTest, PullOnTheLaidOutBarLosesAnUntouchedFishAndLandsAFollowedOne)
{
    Listen(PullingFish::OnFinish);
    fishing.gameObject().SetActive(true);
    PullingFish& pull = *fishing.PullingFish;
    pull.StartPull();
    // Fish weight 1 against a rod limit of 5, with resilience 0.
    pull.SetDifficulty(1, 5, 0);
    // Waiting out the still first second is not enough to land it.
    Step(90);
    EXPECT_TRUE(results.empty());
    Step(60 * 60);
    EXPECT_EQ(results, std::vector<bool>{false});

    // The frame comes into this pull still speeding to the left, as the last one left it.
    results.clear();
    pull.StartPull();
    pull.SetDifficulty(1, 5, 0);
    PullPlayers::ReadingAhead player(kFrame);
    for (int frame = 0; results.empty() && frame < 60 * 60; ++frame) {
        // The player decides from the current state of the pull, and its button is queued before
        // the step so that this frame reads it. The frame cap turns a pull that never ends into a
        // failed check instead of a hang.
        InputSystem::Get().QueueMouseButton(0, player(pull));
        Step();
    }
    EXPECT_EQ(results, std::vector<bool>{true});
}

TEST_F(FishingCanvasTest, ThrowShowsItsBarAndGrade)
{
    fishing.gameObject().SetActive(true);
    ThrowingPowerSlider& slider = *fishing.ThrowingPowerSlider;
    slider.StartThrow();
    Step(12);
    const Slider* bar = slider._throwingPowerSlider.get();
    EXPECT_TRUE(bar->gameObject().activeInHierarchy());
    // Twelve frames of charging give a power of 0.4, graded "Normal". CompleteThrow also writes
    // the grade, so it has to run before the text is checked.
    EXPECT_FLOAT_EQ(slider.CompleteThrow(), 0.4f);
    EXPECT_EQ(slider._powerText->text, "Normal");
    EXPECT_TRUE(slider._powerText->gameObject().activeInHierarchy());
}
} // namespace
