/*
 * Drives the fish-pulling widget frame by frame and checks its difficulty, frame width, progress,
 * movement and result. The fixture builds a small canvas tree, wires it into the widget and
 * collects what OnFinish reports; the tests then start a pull, feed mouse state and scripted
 * random draws, and read positions and slider values back. The widget holds still for its first
 * second while progress already runs, so tests of movement step past that second before they
 * measure.
 */
#include "engine/input/InputSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "tests/game_fishing_ui/FishingUITest.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
class PullingFishTest : public FishingUITest
{
protected:
    PullingFishTest()
    {
        RectTransform& root = UI::CreateObject("PullingFish", &canvas.transform());
        // The tree starts hidden; StartPull is what activates it, and the end of the pull hides it
        // again.
        root.gameObject().SetActive(false);
        bar = &UI::CreateObject("Bar", &root);
        bar->SetSizeDelta({900, 70});
        frame = &UI::CreateObject("CatchFrame", bar);
        frame->SetSizeDelta({160, 70});
        // Frame and target get different heights, 5 and -5, so that a move that disturbed y would
        // show in the position checks.
        frame->SetAnchoredPosition({0, 5});
        frameImage = &frame->gameObject().AddComponent<Image>();
        target = &UI::CreateObject("Target", bar);
        target->SetSizeDelta({50, 50});
        target->SetAnchoredPosition({0, -5});
        slider = &UI::CreateObject("Progress", &root).gameObject().AddComponent<Slider>();
        leftArrow = &UI::CreateObject("LeftArrow", frame).gameObject();
        rightArrow = &UI::CreateObject("RightArrow", frame).gameObject();

        widget = &root.gameObject().AddComponent<PullingFish>();
        widget->_background = bar;
        widget->_catchFrame = frame;
        widget->_target = target;
        widget->_progressSlider = slider;
        widget->_leftArrow = *leftArrow;
        widget->_rightArrow = *rightArrow;
        Listen(PullingFish::OnFinish);
    }

    // Progress that neither fills nor drains, so that the pull runs as long as a test needs.
    void FreezeProgress()
    {
        widget->progressIncreaseRate = 0.0f;
        widget->progressDecreaseRate = 0.0f;
    }

    // Queued state lasts until the opposite is queued, so one call covers all the frames that
    // follow.
    void Hold(bool held) { InputSystem::Get().QueueMouseButton(0, held); }

    // The frame's move in one more quarter-second frame.
    float FrameStep()
    {
        const float before = frame->anchoredPosition().x;
        Step(1, kQuarter);
        return frame->anchoredPosition().x - before;
    }

    // While frame and target overlap, one quarter-second frame that brings the progress to `value`;
    // differences between these values are exact.
    void StepProgressTo(float value)
    {
        // Solves progress + rate x 0.25 = value for the rate. A value below the present progress
        // gives a negative rate, which still works because overlap selects the increase rate;
        // without overlap the drain rate would apply and the value would be missed.
        widget->progressIncreaseRate = (value - slider->value()) / kQuarter;
        Step(1, kQuarter);
    }

    RectTransform* bar;
    RectTransform* frame;
    Image* frameImage;
    RectTransform* target;
    Slider* slider;
    GameObject* leftArrow;
    GameObject* rightArrow;
    PullingFish* widget;
};

// Expected values follow 1 + 2.5 x ratio, where the ratio of weight to limit is kept within 0 to
// 1: 2.5 kg of 5 gives 1 + 2.5 x 0.5 = 2.25, while 8 kg of 5 counts as 1 and gives 3.5.
TEST_F(PullingFishTest, DifficultyGrowsWithTheFishWeightForTheRodsLimit)
{
    struct Case
    {
        float weight;
        float rodWeightMax;
        float difficulty;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {2.5f, 5, 2.25f},
        {1, 4, 1.625f},
        {5, 5, 3.5f},
        {8, 5, 3.5f},
        {0, 5, 1},
        {-1, 5, 1},
        // No limit (-1 only): half as hard as the hardest at 3.5 kg; another negative limit gives a
        // negative ratio, which is the easiest.
        {3.5f, -1, 2.25f},
        {3.5f, -2, 1},
        {3.5f, -0.5f, 1},
        // A limit of 0 has every fish at or above it; weights that make no sense are the easiest.
        {1, 0, 3.5f},
        {0, 0, 1},
        {nan, 5, 1},
        {-3.5f, -1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.weight << " kg, limit " << c.rodWeightMax);
        widget->SetDifficulty(c.weight, c.rodWeightMax, 0, 7, 9);
        EXPECT_FLOAT_EQ(widget->difficulty, c.difficulty);
    }
}

TEST_F(PullingFishTest, ResilienceWidensTheFramesOwnWidthAtEveryPull)
{
    // The repeated 50 must give 240 both times, not 360, so the width has to come from the
    // original 160 rather than the last result. -150 would give -80 and is cut to 0, and 25
    // afterwards must still find its way back to 200.
    for (const float resilience : {50.0f, 50.0f, 0.0f, -150.0f, 25.0f}) {
        SCOPED_TRACE(resilience);
        widget->StartPull();
        widget->SetDifficulty(1, 5, resilience);
        EXPECT_FLOAT_EQ(frame->rect().width, std::max(0.0f, 160 * (1 + resilience / 100)));
        EXPECT_EQ(frame->rect().height, 70.0f);
    }
}

TEST_F(PullingFishTest, NothingMovesForASecondWhileHeldTargetFillsTheProgress)
{
    Script({0.0, 1.0});
    widget->StartPull();
    EXPECT_EQ(slider->value(), 0.4f);
    EXPECT_TRUE(widget->gameObject().activeSelf());
    // 59 frames end just short of the first second: positions are still at rest, but the frame is
    // already coloured by the overlap.
    Step(59);
    EXPECT_EQ(frame->anchoredPosition(), (Vector2{0, 5}));
    EXPECT_EQ(target->anchoredPosition(), (Vector2{0, -5}));
    EXPECT_EQ(frameImage->color, widget->_inside);
    Step();
    EXPECT_NEAR(slider->value(), 0.9f, 1e-4f);

    int frames = 60;
    // Progress fills by 0.5 a second, so 0.95 is reached after (0.95 - 0.4) / 0.5 = 1.1 s, or 66
    // frames. Summing sixtieths rounds, hence the leeway of one frame; the bound of 70 ends the
    // loop if no result comes.
    while (results.empty() && frames < 70) {
        Step();
        ++frames;
    }
    EXPECT_NEAR(frames, 66, 1);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_FALSE(widget->gameObject().activeSelf());
    Step(200);
    EXPECT_EQ(results, std::vector<bool>{true});
}

TEST_F(PullingFishTest, ProgressOfExactly095LandsTheFishAndExactly0LosesIt)
{
    widget->StartPull();
    // The stop at 0.7 keeps the subtraction exact: two floats within a factor of two of each other
    // subtract without rounding, which holds for 0.4 to 0.7 and 0.7 to 0.95 but not for 0.4 to
    // 0.95.
    StepProgressTo(0.7f);
    StepProgressTo(std::nextafter(0.95f, 0.0f));
    EXPECT_TRUE(results.empty());
    StepProgressTo(0.95f);
    EXPECT_EQ(results, std::vector<bool>{true});

    results.clear();
    widget->StartPull();
    StepProgressTo(0.0f);
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_FALSE(widget->gameObject().activeSelf());
}

TEST_F(PullingFishTest, ProgressDrainsWhileTheTargetIsOutsideTheFrame)
{
    widget->StartPull();
    // Half widths of 80 and 25 make the edges touch at a distance of 105, so 105.5 is just
    // outside.
    target->SetAnchoredPosition({105.5f, -5});
    Step(1, kQuarter);
    EXPECT_FLOAT_EQ(slider->value(), 0.4f - 0.3f * kQuarter);
    EXPECT_EQ(frameImage->color, widget->_outside);
    // Touching edges count as inside.
    target->SetAnchoredPosition({105, -5});
    Step(1, kQuarter);
    // The drained 0.075 is still missing: 0.4 - 0.075 + 0.125 = 0.45, a net gain of 0.2 x 0.25.
    EXPECT_FLOAT_EQ(slider->value(), 0.4f + 0.2f * kQuarter);
    EXPECT_EQ(frameImage->color, widget->_inside);
}

TEST_F(PullingFishTest, FrameSpeedRunsFromMinus50ToPlus200TimesTheDifficulty)
{
    // A very wide bar keeps the frame from reaching an end, where its position would no longer
    // show its speed.
    bar->SetSizeDelta({1e6f, 70});
    FreezeProgress();
    widget->StartPull();
    widget->SetDifficulty(3.5f, -1, 0);
    // Uses up three quarters of the resting second; the next frame is the first that moves.
    Step(3, kQuarter);

    // Released from rest: -50 after 10 s.
    for (int i = 1; i < 39; ++i)
        FrameStep();
    // Speed changes by 5 a second, or 1.25 a frame, so the 39th moving frame is at -48.75 and the
    // 40th reaches the limit of -50.
    EXPECT_GT(FrameStep(), -50 * 2.25f * kQuarter);
    EXPECT_FLOAT_EQ(FrameStep(), -50 * 2.25f * kQuarter);
    EXPECT_FLOAT_EQ(FrameStep(), -50 * 2.25f * kQuarter);
    EXPECT_TRUE(leftArrow->activeSelf());
    EXPECT_FALSE(rightArrow->activeSelf());

    // Held: back to 0 in 10 s, then 200 another 40 s later.
    Hold(true);
    for (int i = 1; i < 40; ++i)
        FrameStep();
    EXPECT_EQ(FrameStep(), 0.0f);
    EXPECT_FALSE(leftArrow->activeSelf());
    EXPECT_FALSE(rightArrow->activeSelf());
    for (int i = 1; i < 160; ++i)
        FrameStep();
    EXPECT_TRUE(rightArrow->activeSelf());
    EXPECT_FALSE(leftArrow->activeSelf());
    EXPECT_FLOAT_EQ(FrameStep(), 200 * 2.25f * kQuarter);
    EXPECT_FLOAT_EQ(FrameStep(), 200 * 2.25f * kQuarter);
}

TEST_F(PullingFishTest, FrameHeldAtTheBarsEndStaysThereWhileItsSpeedRunsOn)
{
    FreezeProgress();
    widget->StartPull();
    Hold(true);
    // Held for 50 s, the speed has long reached 200, and the frame rests where its half width of
    // 80 meets the bar's end at 450.
    Step(4 * 50, kQuarter);
    EXPECT_EQ(frame->anchoredPosition().x, 450.0f - 80.0f);
    Hold(false);
    // After 30 s of release the speed is still 200 - 150 = 50 to the right, so the frame stays
    // pressed to the end. It passes zero after 40 s, within the next 12.
    Step(4 * 30, kQuarter);
    EXPECT_EQ(frame->anchoredPosition().x, 450.0f - 80.0f);
    Step(4 * 12, kQuarter);
    EXPECT_LT(frame->anchoredPosition().x, 450.0f - 80.0f);
}

TEST_F(PullingFishTest, TargetTurnsWhereItsDrawnMoveEnds)
{
    struct Case
    {
        double length;
        double side;
        float weight;
        float turn;
    };
    const Case cases[] = {
        {0.0, 1.0, 0, 60},       // 120 x 0.5, to the right
        {1.0, 0.5, 0, -150},     // 300 x 0.5, 0.5 is not above 0.5: to the left
        {0.5, 0.2, 0, -105},     // 210 x 0.5
        {1.0, 1.0, 5, 450 - 25}, // 300 x 3.5 x 0.5, kept inside the bar
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.turn);
        FreezeProgress();
        // The first two draws shape the first move: its length is 120 + 180 x draw, times the
        // difficulty and 0.5, and its side is right only above 0.5. The last two belong to the
        // following move, so their being used up marks the turn.
        RecordingRandomSource& draws = Script({c.length, c.side, 0.0, 0.0});
        widget->SetDifficulty(c.weight, 5, 0);
        widget->StartPull();
        Step(59);
        EXPECT_EQ(target->anchoredPosition().x, 0.0f);
        int frames = 0;
        while (draws.remaining() > 0 && frames < 60 * 60) {
            Step();
            ++frames;
            ASSERT_LE(std::fabs(target->anchoredPosition().x), std::fabs(c.turn) + 1e-3f);
        }
        EXPECT_NEAR(target->anchoredPosition().x, c.turn, 1.0f);
        EXPECT_EQ(target->anchoredPosition().y, -5.0f);
    }
}

TEST_F(PullingFishTest, WidgetWithoutReferencesLosesTheFishInTime)
{
    GameObject& bare = UI::CreateObject("Bare", &canvas.transform()).gameObject();
    bare.SetActive(false);
    PullingFish& lone = bare.AddComponent<PullingFish>();
    lone.StartPull();
    lone.SetDifficulty(1, 0, 30);
    // With no frame to overlap, progress drains by 0.3 a second from 0.4: 0.025 is left after five
    // frames, and the sixth loses the fish.
    Step(5, kQuarter);
    EXPECT_TRUE(results.empty());
    Step(1, kQuarter);
    EXPECT_EQ(results, std::vector<bool>{false});
}
} // namespace
