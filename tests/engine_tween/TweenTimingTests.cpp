/*
 * Checks how frame time becomes tween progress: time scale, delays, pausing, restarting, and the
 * frame in which a tween starts or ends. The tests step quarter-second frames, mostly over a 0 to
 * 10 move of one second, so progress is easy to read from x. Time::SetTimeScale separates game
 * time from real time, and the last tests check value tweens and a setter that throws.
 */
#include "TweenFixture.h"

#include "engine/core/Behaviour.h"

namespace {
class TimingTest : public TweenFixture
{};

struct ScaleCase
{
    float timeScale;
    bool ignoreTimeScale;
    // Expected x after 0.5 s of real time on a linear move from 0 to 10 lasting 1 s.
    float xAfterHalfSecond;
};

// WithParamInterface adds only the parameter; TestWithParam would bring in a second testing::Test
// base beside the fixture's own.
class TimeScaleTest : public TweenFixture, public testing::WithParamInterface<ScaleCase>
{};

TEST_P(TimeScaleTest, GameTimeFollowsTheTimeScaleAndRealTimeIgnoresIt)
{
    const ScaleCase c = GetParam();
    Time::SetTimeScale(c.timeScale);
    Tweens::MoveX(mover, 10.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(c.ignoreTimeScale);
    Quarters(2);
    EXPECT_FLOAT_EQ(x(), c.xAfterHalfSecond);
}

// At scale 0.5, half a real second is 0.25 s of game time, hence 2.5. With the scale ignored, x is
// 5 even when the game is frozen at 0.
INSTANTIATE_TEST_SUITE_P(Cases, TimeScaleTest,
                         testing::Values(ScaleCase{1.0f, false, 5.0f}, ScaleCase{0.5f, false, 2.5f},
                                         ScaleCase{0.0f, false, 0.0f}, ScaleCase{0.0f, true, 5.0f},
                                         ScaleCase{0.5f, true, 5.0f}));

TEST_F(TimingTest, TweenEndsExactlyOnItsEndInTheFrameItsDurationIsReached)
{
    int completions = 0;
    Tween tween = Tweens::Move(mover, {0.1f, 0.7f, -0.3f}, 1.0f).OnComplete([&] { ++completions; });
    Quarters(3);
    EXPECT_TRUE(tween.IsPlaying());
    EXPECT_EQ(completions, 0);
    Quarters(1);
    // Compared exactly: the last frame must write the end value itself, not a rounded sum.
    EXPECT_EQ(mover.position().x, 0.1f);
    EXPECT_EQ(mover.position().y, 0.7f);
    EXPECT_EQ(mover.position().z, -0.3f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TimingTest, DefaultEaseIsOutQuad)
{
    static_assert(Easing::defaultEase == Ease::OutQuad);
    Tweens::MoveX(mover, 10.0f, 1.0f);
    Quarters(2);
    // OutQuad at half time is 1 - 0.5 * 0.5 = 0.75 of the way, where a linear move would give 5.
    EXPECT_FLOAT_EQ(x(), 7.5f);
}

// Creates its tween from inside Update(), in the middle of a frame.
class StartsTween : public Behaviour
{
public:
    void Update() override
    {
        // Update() runs again on later frames; without this flag each of them would start another
        // move.
        if (!started) {
            started = true;
            Tweens::MoveX(transform(), 10.0f, 1.0f).SetEase(Ease::Linear);
        }
    }
    bool started = false;
};

TEST_F(TimingTest, TweenMadeDuringAFrameStartsCountingInTheNextFrame)
{
    GameObject& object = GameObject::Create("starter");
    object.AddComponent<StartsTween>();
    Quarters(1);
    // The frame that creates the tween adds none of its own quarter second; otherwise x would
    // already be 2.5 here.
    EXPECT_FLOAT_EQ(object.transform().position().x, 0.0f);
    Quarters(1);
    EXPECT_FLOAT_EQ(object.transform().position().x, 2.5f);
}

TEST_F(TimingTest, DelayedTweenReadsItsStartWhenTheDelayEnds)
{
    Tweens::MoveX(mover, 10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    Quarters(1);
    EXPECT_FLOAT_EQ(x(), 0.0f);
    // Moved during the delay. The tween starts at 0.5 s from 6, and a quarter later x is 6 + 0.25
    // * (10 - 6) = 7.
    mover.SetPosition({6.0f, 0.0f, 0.0f});
    Quarters(1);
    EXPECT_FLOAT_EQ(x(), 6.0f);
    Quarters(1);
    EXPECT_FLOAT_EQ(x(), 7.0f);
}

TEST_F(TimingTest, DelayedCallOnRealTimeRunsWhileTheGameIsFrozenAndGameTimeCallWaits)
{
    Time::SetTimeScale(0.0f);
    Tweens::DelayedCall(
        0.5f, [&] { marks.push_back("real"); }, true);
    Tweens::DelayedCall(
        0.5f, [&] { marks.push_back("game"); }, false);
    Quarters(1);
    EXPECT_TRUE(marks.empty());
    Quarters(1);
    EXPECT_EQ(marks, std::vector<std::string>{"real"});
    // Two frozen seconds must not count towards the game-time call, which still needs its full 0.5
    // s once the scale is 1 again.
    Quarters(8);
    Time::SetTimeScale(1.0f);
    Quarters(2);
    EXPECT_EQ(marks, (std::vector<std::string>{"real", "game"}));
}

TEST_F(TimingTest, PausedTweenHoldsAndPlaysOnWhereItStopped)
{
    Tween tween = Tweens::MoveX(mover, 10.0f, 1.0f).SetEase(Ease::Linear);
    Quarters(1);
    tween.Pause();
    EXPECT_FALSE(tween.IsPlaying());
    // Paused frames are not made up for later: after Play() one quarter adds one quarter of the
    // way.
    Quarters(2);
    EXPECT_FLOAT_EQ(x(), 2.5f);
    tween.Play();
    Quarters(1);
    EXPECT_FLOAT_EQ(x(), 5.0f);
}

TEST_F(TimingTest, RestartGoesBackToTheFirstStartAndRewindStaysThere)
{
    // Without auto-kill off, the tween would be gone after completing and the handle could not
    // restart it.
    Tween tween = Tweens::MoveX(mover, 10.0f, 1.0f).SetEase(Ease::Linear).SetAutoKill(false);
    Quarters(4);
    EXPECT_TRUE(tween.IsComplete());
    tween.Restart();
    // Restart() writes the start value at once, before another frame runs.
    EXPECT_FLOAT_EQ(x(), 0.0f);
    Quarters(1);
    EXPECT_FLOAT_EQ(x(), 2.5f);
    tween.Rewind();
    // Rewind() also leaves the tween paused, so these frames must not move x.
    Quarters(2);
    EXPECT_FLOAT_EQ(x(), 0.0f);
    EXPECT_FALSE(tween.IsPlaying());
}

TEST_F(TimingTest, ValueTweensWriteFloatsAndColours)
{
    float alpha = 0.0f;
    Color colour = Color::black();
    Tweens::To([&] { return alpha; }, [&](float value) { alpha = value; }, 1.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::To([&] { return colour; }, [&](Color value) { colour = value; }, Color::white(), 1.0f)
        .SetEase(Ease::Linear);
    Quarters(1);
    EXPECT_FLOAT_EQ(alpha, 0.25f);
    // Black and white share an alpha of 1, so only the three colour channels change.
    EXPECT_EQ(colour, Color(0.25f, 0.25f, 0.25f, 1.0f));
    Quarters(3);
    EXPECT_EQ(alpha, 1.0f);
    EXPECT_EQ(colour, Color::white());
}

TEST_F(TimingTest, ThrowingSetterIsLoggedAndStopsOnlyItsTween)
{
    Tween broken =
        Tweens::To([] { return 0.0f; }, [](float) { throw std::runtime_error("setter broke"); }, 1.0f, 1.0f);
    // Made after the broken tween, so it shows that the exception does not cut short the frame's
    // other tweens.
    Tween fine = Tweens::MoveX(mover, 10.0f, 1.0f);
    Quarters(1);
    EXPECT_TRUE(log.Contains(LogType::Exception, "setter broke"));
    EXPECT_FALSE(broken.IsActive());
    EXPECT_TRUE(fine.IsActive());
    EXPECT_GT(x(), 0.0f);
}
} // namespace
