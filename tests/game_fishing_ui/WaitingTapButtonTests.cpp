/*
 * Checks the stage in which the player waits for a bite and may tap a jumping button. StartWait
 * reads the current rod, draws a tap count and places the button; the stage then succeeds when the
 * bait time runs out or the last drawn tap is made, and fails through the fail button. The fixture
 * supplies the saved rod and scripted draws, collects OnFinish results and counts the
 * quarter-second frames until one arrives.
 */
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/main/SaveManager.h"
#include "tests/game_fishing_ui/FishingUITest.h"

#include <string>

namespace {
class WaitingTapButtonTest : public FishingUITest
{
protected:
    WaitingTapButtonTest()
    {
        // An area whose pivot is off its centre: 400 x 200 spans x -100..300, y -100..100.
        area = &UI::CreateObject("WaitingTapButton", &canvas.transform());
        area->gameObject().SetActive(false);
        area->SetSizeDelta({400, 200});
        area->SetPivot({0.25f, 0.5f});
        RectTransform& buttonRect = UI::CreateObject("Button", area);
        // The button's anchors equal the area's pivot, so its anchored position reads directly in
        // the area's own coordinates.
        buttonRect.SetAnchorMin({0.25f, 0.5f});
        buttonRect.SetAnchorMax({0.25f, 0.5f});
        button = &buttonRect.gameObject().AddComponent<Button>();
        failButton = &UI::CreateObject("FailButton", area).gameObject().AddComponent<Button>();
        widget = &area->gameObject().AddComponent<WaitingTapButton>();
        widget->_targetArea = area;
        widget->_button = button;
        widget->_failButton = failButton;
        Listen(WaitingTapButton::OnFinish);
    }

    // Starts a stage with the rod equipped and the tap count drawn as `taps`.
    void StartWait(const std::string& rodId, int taps)
    {
        SaveManager::Data().currentRod = rodId;
        // The tap count is the first draw of a stage; the draws for the button's place come after
        // it.
        Script({static_cast<double>(taps)});
        widget->StartWait();
    }

    // Quarter-second frames until the stage ends, at most `limit`; how many ran.
    int FramesUntilFinish(int limit = 200)
    {
        int frames = 0;
        // Results must be empty on entry, or no frame is run and the count is 0. The limit keeps a
        // stage that never ends from hanging the test.
        while (results.empty() && frames < limit) {
            Step(1, kQuarter);
            ++frames;
        }
        return frames;
    }

    Vector2 ButtonPosition() const
    {
        // The transform is handed out as its base type; a reference cast throws if it is not a
        // RectTransform, rather than giving a null to read through.
        return dynamic_cast<RectTransform&>(button->transform()).anchoredPosition();
    }

    RectTransform* area;
    Button* button;
    Button* failButton;
    WaitingTapButton* widget;
};

TEST_F(WaitingTapButtonTest, BaitTimeShortensWithTheRodsBaitSpeed)
{
    struct Case
    {
        std::string rodId;
        int frames;
    };
    // 10 s, 5 s, then 0 s or less: over in the first frame. A rod missing from the table waits 10 s.
    const Case cases[] = {{"slow", 40}, {"half", 20}, {"full", 1}, {"over", 1}, {"missing", 40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rodId);
        results.clear();
        // Nobody taps here, so a count of 9 cannot end the stage and time alone decides.
        StartWait(c.rodId, 9);
        EXPECT_TRUE(area->gameObject().activeSelf());
        EXPECT_EQ(FramesUntilFinish(), c.frames);
        EXPECT_EQ(results, std::vector<bool>{true});
        EXPECT_FALSE(area->gameObject().activeSelf());
    }
    EXPECT_TRUE(
        log.Contains(LogType::Warning, "No rod data for missing: the bite waits the longest bait time"));
}

TEST_F(WaitingTapButtonTest, EveryTapAddsASecondToTheBaitTime)
{
    StartWait("slow", 9);
    Step(4, kQuarter);
    for (int i = 0; i < 4; ++i)
        button->onClick.Invoke();
    // Ten seconds plus four taps make 14 s, or 56 frames, of which 4 had run before the taps. Four
    // taps also stay below the 9 that would end the stage.
    EXPECT_EQ(FramesUntilFinish(), 56 - 4);
    EXPECT_EQ(results, std::vector<bool>{true});
}

TEST_F(WaitingTapButtonTest, DrawnTapCountEndsTheStageOnItsLastTap)
{
    for (const int taps : {5, 9}) {
        SCOPED_TRACE(taps);
        results.clear();
        StartWait("slow", taps);
        EXPECT_EQ(random->ranges, (std::vector<std::pair<int, int>>{{5, 10}}));
        for (int i = 1; i < taps; ++i)
            button->onClick.Invoke();
        // A frame passes before the check, so that a result delayed to the next update would be
        // caught too.
        Step(1, kQuarter);
        EXPECT_TRUE(results.empty());

        bool shownDuringResult = false;
        // Records whether the area is still shown while listeners run: the result must be raised
        // before the widget hides itself.
        const EventToken token = WaitingTapButton::OnFinish.Add(
            [&](bool) { shownDuringResult = area->gameObject().activeSelf(); });
        button->onClick.Invoke();
        // The listener refers to a local of this loop round and has to be removed before that
        // local goes out of scope.
        WaitingTapButton::OnFinish.Remove(token);
        EXPECT_EQ(results, std::vector<bool>{true});
        EXPECT_TRUE(shownDuringResult);
        EXPECT_FALSE(area->gameObject().activeSelf());
    }
}

TEST_F(WaitingTapButtonTest, ButtonJumpsToADrawnSpotOfTheAreaAtStartAndEveryTap)
{
    SaveManager::Data().currentRod = "slow";
    // After the tap count come pairs of x and y. A draw maps to -100 + 400 x draw across and -100
    // + 200 x draw upward, so 0.25 and 0.75 give 0 and 50.
    Script({9, 0.0, 1.0, 1.0, 0.0, 0.25, 0.75});
    widget->StartWait();
    EXPECT_EQ(ButtonPosition(), (Vector2{-100, 100}));
    button->onClick.Invoke();
    EXPECT_EQ(ButtonPosition(), (Vector2{300, -100}));
    button->onClick.Invoke();
    EXPECT_EQ(ButtonPosition(), (Vector2{0, 50}));
}

TEST_F(WaitingTapButtonTest, OnlyTheFailButtonFails)
{
    StartWait("slow", 9);
    button->onClick.Invoke();
    failButton->onClick.Invoke();
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_FALSE(area->gameObject().activeSelf());
    // 12.5 s is longer than the 11 s that the bait time had grown to with one tap, so a timer left
    // running would add a second result here.
    Step(50, kQuarter);
    EXPECT_EQ(results, std::vector<bool>{false});
}

TEST_F(WaitingTapButtonTest, WidgetWithoutReferencesStillEndsOnTime)
{
    GameObject& bare = UI::CreateObject("Bare", &canvas.transform()).gameObject();
    bare.SetActive(false);
    WaitingTapButton& lone = bare.AddComponent<WaitingTapButton>();
    SaveManager::Data().currentRod = "half";
    lone.StartWait();
    // The rod "half" leaves 5 s, which is 20 frames, even with no area or button to place.
    EXPECT_EQ(FramesUntilFinish(), 20);
    EXPECT_EQ(results, std::vector<bool>{true});
}
} // namespace
