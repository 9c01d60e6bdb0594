/*
 * Plays fishing attempts through the controller, with queued pointer input and frames of fixed
 * length. Holding opens the power slider, releasing casts the float, a landing on water starts the
 * bite, the last tap starts the pull, and the pull's result ends the attempt. After each stage the
 * tests look at the state, animation, UI, start and finish calls, analytics and saved fish. The
 * stages report through static events, so tests can invoke a result directly, and the closing
 * tests check that no handler is left behind.
 */
#include "tests/game_fishing/FishingFixture.h"

#include "engine/core/Time.h"
#include "engine/render/LineRenderer.h"
#include "game/main/FishValues.h"
#include "game/main/SaveManager.h"

#include "engine/math/Random.h"
#include "engine/math/ScriptedRandomSource.h"

#include <functional>

namespace {
TEST_F(FishingTest, HoldOpensTheSliderOnlyPastThreeTenthsAndAShorterTapEndsSilently)
{
    // The press frame counts twice (pointer down, then the frame's own hold step): 0.2 s, then
    // 0.3 s exactly one frame later, which is not enough.
    Press();
    Step(1, kFrame);
    EXPECT_EQ(controller->fishingState(), FishingState::None);
    EXPECT_TRUE(Plays("Fishing_1"));
    Release();
    // The finish call comes without a start, because the slider never opened.
    EXPECT_EQ(calls, std::vector<std::string>{"finish"});
    EXPECT_TRUE(Plays("New State"));
    EXPECT_TRUE(tapZone->activeSelf());
    EXPECT_EQ(Toast(), "");
    EXPECT_TRUE(analytics->events().empty());

    calls.clear();
    // The hold time starts from zero again: this press also reaches only 0.3 s after one more
    // frame, and opens the slider on the next, at 0.4 s.
    Press();
    Step(1, kFrame);
    EXPECT_FALSE(Ui().gameObject().activeSelf());
    Step(1, kFrame);
    EXPECT_EQ(controller->fishingState(), FishingState::Throwing);
    EXPECT_TRUE(Ui().gameObject().activeSelf());
    EXPECT_TRUE(Ui().ThrowingPowerSlider->_throwingPowerSlider->gameObject().activeSelf());
    EXPECT_FALSE(tapZone->activeSelf());
    EXPECT_EQ(calls, std::vector<std::string>{"start"});
}

TEST_F(FishingTest, ReleaseAnywhereThrowsTheFloatFromTheTipThreeTenthsOfRealTimeLaterEvenWhenPaused)
{
    OpenSlider();
    // With game time stopped, the throw can only come if its delay runs on real time.
    Time::SetTimeScale(0.0f);
    // Away from the tap zone's corner: the release need not be over it.
    InputSystem::Get().QueuePointer({900, 600}, PointerAction::Up);
    Step(1, 0.125f);
    EXPECT_EQ(controller->fishingState(), FishingState::Waiting);
    EXPECT_TRUE(Plays("Fishing_2"));
    // The delay is counted from the release frame: two more frames make 0.25 s, still too early,
    // and the third makes 0.375 s, past the 0.3 s.
    Step(2, 0.125f);
    EXPECT_FALSE(rodFloat->gameObject().activeSelf());
    Step(1, 0.125f);
    ASSERT_TRUE(rodFloat->gameObject().activeSelf());
    EXPECT_TRUE(rod->_line->gameObject().activeSelf());
    const Vector3 tip = rod->EndOfRod()->position();
    EXPECT_EQ(rodFloat->transform().position(), tip);
    // The float has not moved yet, so both ends of the line are at the tip.
    EXPECT_EQ(rod->_line->positions(), (std::vector<Vector3>{tip, tip}));
    EXPECT_FALSE(rodFloat->_rb->isKinematic);
}

TEST_F(FishingTest, CatchRunsTheStagesInOrderAndRecordsTheFish)
{
    AddWater();
    OpenSlider();
    EXPECT_EQ(calls, std::vector<std::string>{"start"});
    Release();
    EXPECT_TRUE(Plays("Fishing_2"));
    WaitForLanding();
    ASSERT_TRUE(Bite().gameObject().activeSelf());
    EXPECT_EQ(controller->fishingState(), FishingState::Waiting);
    EXPECT_TRUE(Plays("Fishing_3"));
    // The name of the surface is logged at error level, so this line is part of a normal landing.
    EXPECT_TRUE(log.Contains(LogType::Error, "Water"));
    EXPECT_TRUE(rodFloat->_rb->isKinematic);
    EXPECT_LT(rodFloat->transform().position().y, 0.1f);

    // The last tap starts the pull inside its own click.
    TapUntilBiteEnds();
    EXPECT_EQ(controller->fishingState(), FishingState::Pulling);
    EXPECT_TRUE(Pull().gameObject().activeSelf());
    EXPECT_TRUE(Plays("Fishing_4"));
    EXPECT_TRUE(log.Contains(LogType::Error, "-1"));
    // 1.2 kg on a 5 kg rod: 1 + 2.5 * 0.24.
    EXPECT_FLOAT_EQ(Pull().difficulty, 1.6f);

    // Read before the finish, which hides the float; the caught fish has to start its jump from
    // this point.
    const Vector3 floatAt = rodFloat->transform().position();
    // Invoking the event replaces playing the pull: true stands for a caught fish, false for a
    // lost one.
    PullingFish::OnFinish.Invoke(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "finish"}));
    ASSERT_EQ(SaveManager::Data().fishes.size(), 1u);
    EXPECT_EQ(SaveManager::Data().fishes[0].Id, "fish_1");
    EXPECT_EQ(SaveManager::Data().fishes[0].Weight, 1.2f);
    EXPECT_EQ(ui->FishPreview->_text->text, "You caught Sardine at 1.2 kg!");
    EXPECT_EQ(EventNames(), std::vector<std::string>{"fishing_success"});
    EXPECT_EQ(analytics->events()[0].parameters, R"({"fish":"fish_1","rod":"rod_1","days since reg":"0"})");
    EXPECT_EQ(controller->fishingState(), FishingState::None);
    EXPECT_TRUE(Plays("New State"));
    EXPECT_FALSE(Ui().gameObject().activeSelf());
    EXPECT_FALSE(rodFloat->gameObject().activeSelf());
    EXPECT_FALSE(rod->_line->gameObject().activeSelf());
    EXPECT_TRUE(tapZone->activeSelf());
    EXPECT_EQ(Toast(), "");

    // No frame has run since the finish, so the fish is still where its jump begins.
    EXPECT_EQ(JumpingFish().position(), floatAt);
}

TEST_F(FishingTest, CaughtFishJumpsToThePlayersFeetAndIsGoneFiveSecondsLater)
{
    struct Case
    {
        const char* name;
        // The float draws of the spot around the player: dx in -1..1, dz in -2..2.
        std::vector<double> spot;
        // A draw of 0.75 in -1..1 gives x = 0.5, and 0.5 in -2..2 gives z = 0, which is on the
        // block. Draws of 1.0 give x = 1 and z = 2, beyond the block's edge at z = 1. The height
        // is 0.5 in both cases.
        Vector3 landing;
    };
    // The player stands at the origin on a 2 x 2 m block whose top is at y = 0.
    const Case cases[] = {
        {"onto the ground", {0.75, 0.5}, {0.5f, 0.5f, 0.0f}},
        {"no ground below the spot", {1.0, 1.0}, {1.0f, 0.5f, 2.0f}},
    };
    AddWater();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CastAndHook();
        // Installed only after the hook, so that the draws made during the cast and bite do not
        // use up the two values meant for the spot. The reset below keeps the next case's cast off
        // the spent script.
        Random::SetSource(std::make_shared<ScriptedRandomSource>(c.spot));
        PullingFish::OnFinish.Invoke(true);
        Random::ResetSource();
        Transform& fish = JumpingFish();
        // Turns false once the transform is destroyed, so it can be tested after the fish is gone,
        // when the plain reference may no longer be used.
        const Ref<Transform> alive(fish);
        // With frames of 0.1 s the fish has landed after 1.1 s. It still exists after 49 frames
        // and is gone with the 50th, at 5 s.
        Step(11, kFrame);
        EXPECT_EQ(fish.position(), c.landing);
        Step(38, kFrame);
        EXPECT_TRUE(alive);
        Step(1, kFrame);
        EXPECT_FALSE(alive);
    }
}

TEST_F(FishingTest, LostFishShowsTheNoticeAndSendsTheFailure)
{
    AddWater();
    const std::vector<std::pair<const char*, std::function<void()>>> losses = {
        {"fail button",
         [this] {
             CastAndWaitForLanding();
             // A failed ASSERT returns only from this lambda, so the checks in the loop below
             // still run.
             ASSERT_TRUE(Bite().gameObject().activeSelf());
             Bite()._failButton->onClick.Invoke();
         }},
        {"pull lost",
         [this] {
             CastAndHook();
             PullingFish::OnFinish.Invoke(false);
         }},
    };
    for (const auto& [name, lose] : losses) {
        SCOPED_TRACE(name);
        calls.clear();
        // Events pile up over both cases, so the check compares with the count before this loss;
        // the call list is cleared instead.
        const size_t before = analytics->events().size();
        lose();
        EXPECT_EQ(Toast(), "The fish broke");
        ASSERT_EQ(analytics->events().size(), before + 1);
        EXPECT_EQ(analytics->events().back().name, "fishing_fail");
        EXPECT_EQ(analytics->events().back().parameters, R"({"rod":"rod_1","days since reg":"0"})");
        EXPECT_TRUE(SaveManager::Data().fishes.empty());
        EXPECT_EQ(calls, (std::vector<std::string>{"start", "finish"}));
        EXPECT_EQ(controller->fishingState(), FishingState::None);
        EXPECT_FALSE(Ui().gameObject().activeSelf());
    }
}

TEST_F(FishingTest, WeightRoundsHalfToEvenTenth)
{
    struct Case
    {
        float drawn;
        float recorded;
        const char* preview;
    };
    // The first three are ties between two tenths and go to the even one: 1.25 to 1.2, 1.35 to
    // 1.4, 2.45 to 2.4. The other two round to the nearest tenth, and the text shows a whole
    // number without decimals.
    const Case cases[] = {
        {1.25f, 1.2f, "You caught Sardine at 1.2 kg!"}, {1.35f, 1.4f, "You caught Sardine at 1.4 kg!"},
        {2.45f, 2.4f, "You caught Sardine at 2.4 kg!"}, {0.96f, 1.0f, "You caught Sardine at 1 kg!"},
        {4.04f, 4.0f, "You caught Sardine at 4 kg!"},
    };
    AddWater();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drawn);
        // Equal lightest and heaviest weights pin the drawn weight to exactly this value.
        UseFish(c.drawn, c.drawn);
        CastAndHook();
        PullingFish::OnFinish.Invoke(true);
        ASSERT_EQ(SaveManager::Data().fishes.size(), 1u);
        EXPECT_EQ(SaveManager::Data().fishes[0].Weight, c.recorded);
        EXPECT_EQ(ui->FishPreview->_text->text, c.preview);
        // Empties the saved fish so that the next case again finds exactly one.
        FishValues::RemoveAll();
    }
}

TEST_F(FishingTest, BiteWithoutAFishForTheRarityAndRodEndsAsALostFish)
{
    // Heavier than the rod's 5 kg limit can bring in.
    UseFish(6.0f, 8.0f);
    AddWater();
    CastAndWaitForLanding();
    TapUntilBiteEnds();
    EXPECT_EQ(controller->fishingState(), FishingState::None);
    // The bite runs to its last tap as usual; with no fish to pull, the attempt ends there and the
    // pull never opens.
    EXPECT_FALSE(Pull().gameObject().activeSelf());
    EXPECT_EQ(Toast(), "The fish broke");
    EXPECT_EQ(EventNames(), std::vector<std::string>{"fishing_fail"});
    EXPECT_TRUE(SaveManager::Data().fishes.empty());
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "finish"}));
    EXPECT_TRUE(tapZone->activeSelf());
}

TEST_F(FishingTest, EquippedRodMissingFromTheTableEndsTheBiteSilently)
{
    // Unlike a lost fish, an unknown rod gives no notice and no analytics event; only the error
    // line tells of it.
    SaveManager::Data().currentRod = "rod_gone";
    AddWater();
    CastAndWaitForLanding();
    TapUntilBiteEnds();
    EXPECT_EQ(controller->fishingState(), FishingState::None);
    EXPECT_TRUE(log.Contains(LogType::Error, "No rod data for rod_gone: the attempt ends"));
    EXPECT_EQ(Toast(), "");
    EXPECT_TRUE(analytics->events().empty());
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "finish"}));
}

TEST_F(FishingTest, FloatOnGroundEndsTheAttemptSilently)
{
    // Ground as far as any throw goes, and no water.
    ground->size = {100, 1, 100};
    CastAndWaitForLanding();
    EXPECT_EQ(controller->fishingState(), FishingState::None);
    EXPECT_TRUE(log.Contains(LogType::Error, "Ground"));
    EXPECT_FALSE(Bite().gameObject().activeSelf());
    EXPECT_EQ(Toast(), "");
    EXPECT_TRUE(analytics->events().empty());
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "finish"}));
    EXPECT_TRUE(tapZone->activeSelf());
    // The landing handler has to go even though no bite followed, or the next cast would be
    // handled twice.
    EXPECT_EQ(RodFloat::OnFloatOnSurface.count(), 0u);
}

TEST_F(FishingTest, FloatThatNeverLandsTimesOutSilentlyAfterTenSeconds)
{
    // The case without a body must stay last, because nothing gives the float its body back.
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"falls past everything", [] {}},
        {"float without a body", [this] { rodFloat->_rb = nullptr; }},
    };
    for (const auto& [name, prepare] : cases) {
        SCOPED_TRACE(name);
        prepare();
        calls.clear();
        OpenSlider();
        // Queued by hand so that the release is handled inside the first of the 0.25 s frames
        // below, which the count relies on.
        InputSystem::Get().QueuePointer({150, 150}, PointerAction::Up);
        // The release frame counts: 40 frames of 0.25 s make the ten seconds.
        Step(39, 0.25f);
        EXPECT_EQ(controller->fishingState(), FishingState::Waiting);
        Step(1, 0.25f);
        EXPECT_EQ(controller->fishingState(), FishingState::None);
        EXPECT_EQ(calls, (std::vector<std::string>{"start", "finish"}));
        EXPECT_FALSE(rodFloat->gameObject().activeSelf());
        EXPECT_TRUE(tapZone->activeSelf());
        EXPECT_EQ(Toast(), "");
        EXPECT_TRUE(analytics->events().empty());

        // A landing reported after the end starts nothing.
        RodFloat::OnFloatOnSurface.Invoke(true);
        EXPECT_FALSE(Bite().gameObject().activeSelf());
    }
    // The text says that the Rigidbody is not assigned; it belongs to the case without a body.
    EXPECT_TRUE(log.Contains(LogType::Error, "Rigidbody не назначен!"));
}

TEST_F(FishingTest, TapZoneComesBackAfterEveryEndOnlyInFishingMode)
{
    AddWater();
    struct Ending
    {
        const char* name;
        // Beginning and end are separate steps so that fishing mode can be switched off between
        // them, in the middle of an attempt.
        std::function<void()> begin;
        std::function<void()> end;
    };
    const Ending endings[] = {
        {"quick tap", [this] { controller->StartFishingTapZone_OnDown(); },
         [this] { controller->StartFishingTapZone_OnUp(); }},
        {"fish lost", [this] { CastAndWaitForLanding(); }, [this] { Bite()._failButton->onClick.Invoke(); }},
        {"fish caught", [this] { CastAndHook(); }, [] { PullingFish::OnFinish.Invoke(true); }},
    };
    for (const Ending& ending : endings) {
        for (const bool stayInMode : {true, false}) {
            SCOPED_TRACE(std::string(ending.name) + (stayInMode ? ", mode on" : ", mode off"));
            // Needed in every round, since the round before may have left the mode switched off.
            controller->ChangeFishingMode(true);
            ending.begin();
            if (!stayInMode)
                controller->ChangeFishingMode(false);
            ending.end();
            EXPECT_EQ(controller->fishingState(), FishingState::None);
            EXPECT_EQ(tapZone->activeSelf(), stayInMode);
            EXPECT_EQ(rod->gameObject().activeSelf(), stayInMode);
        }
    }
}

TEST_F(FishingTest, FishInTheHandsIsOneModelAndHideFishClearsOnlyWhatIsHeld)
{
    // A current fish is set but no model is in the hands, so HideFish must not clear it.
    FishValues::CurrentFish = SaveData::FishData("fish_1", 1.2f);
    controller->HideFish();
    ASSERT_TRUE(FishValues::CurrentFish.has_value());

    controller->TakeFishToHands("fish_1");
    controller->TakeFishToHands("fish_1");
    // The second call replaces the first model; a frame runs before the children are counted so
    // that the old one is gone.
    Step(1, kFrame);
    Transform& hands = *controller->_fishHands;
    ASSERT_EQ(hands.childCount(), 1);
    EXPECT_EQ(hands.GetChild(0)->name(), "fish_1 (Clone)");
    EXPECT_EQ(hands.GetChild(0)->localPosition(), Vector3::zero());
    EXPECT_TRUE(controller->_animator->GetBool("IsCarring"));

    controller->HideFish();
    Step(1, kFrame);
    EXPECT_EQ(hands.childCount(), 0);
    EXPECT_FALSE(FishValues::CurrentFish.has_value());
    EXPECT_FALSE(controller->_animator->GetBool("IsCarring"));

    // An id the table does not know leaves the hands empty.
    controller->TakeFishToHands("fish_1");
    // The fish already held is taken away too, although there is no model to replace it.
    controller->TakeFishToHands("fish_gone");
    Step(1, kFrame);
    EXPECT_EQ(hands.childCount(), 0);
    EXPECT_EQ(controller->currentFishInHands(), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "No fish data for fish_gone: no model to show"));
}

class FishingStageTest : public FishingTest, public testing::WithParamInterface<int>
{
protected:
    // 0: the float in flight, 1: the bite, 2: the pull.
    void ReachStage()
    {
        // Water comes before the cast in every stage, as without it a landing could not lead to a
        // bite.
        AddWater();
        if (GetParam() == 0) {
            OpenSlider();
            Release();
        } else if (GetParam() == 1) {
            CastAndWaitForLanding();
        } else {
            CastAndHook();
        }
    }

    // Adds up the handlers of all three stage events, so a total of 1 means that just one stage is
    // listening and that it subscribed once.
    static size_t StageHandlers()
    {
        return RodFloat::OnFloatOnSurface.count() + WaitingTapButton::OnFinish.count() +
               PullingFish::OnFinish.count();
    }
};

TEST_P(FishingStageTest, EachStageListensOnceAndAnEndListensToNone)
{
    ReachStage();
    EXPECT_EQ(StageHandlers(), 1u);
    controller->StopFishing(false, false);
    EXPECT_EQ(StageHandlers(), 0u);
}

TEST_P(FishingStageTest, DestroyedControllerLeavesNoStageHandlers)
{
    ReachStage();
    // The events are static and outlive the controller, so a handler left behind would later call
    // into a destroyed object. The frame after this lets the destruction take effect.
    Object::Destroy(player);
    Step(1, kFrame);
    EXPECT_EQ(StageHandlers(), 0u);
}

// Runs both tests above for each of the three stages, six runs in all.
INSTANTIATE_TEST_SUITE_P(Stages, FishingStageTest, testing::Values(0, 1, 2));
} // namespace
