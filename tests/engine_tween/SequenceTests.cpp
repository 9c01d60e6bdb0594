/*
 * Plays sequences frame by frame and checks where their children and callbacks land on the
 * timeline. Build() makes one shared timeline that several tests step through, while the others
 * assemble small ones for loops, late start values and refused changes. Callbacks push names into
 * the fixture's marks, so comparing that vector checks both the order and the number of calls.
 */
#include "TweenFixture.h"

namespace {
class SequenceTest : public TweenFixture
{
protected:
    // 0..1 s: x 0 -> 10, scale 1 -> 2 in the first half; 1.5 s: "a"; 1.5..2.5 s: y 0 -> 4; "b" at 0.25 s.
    Sequence Build()
    {
        Sequence sequence = Tweens::CreateSequence();
        sequence.Append(Tweens::MoveX(mover, 10.0f, 1.0f).SetEase(Ease::Linear).OnComplete([this] {
            marks.push_back("x");
        }));
        // Join starts the scale together with the tween appended just before it, at 0 s, and
        // leaves the end of the sequence at 1 s because the move is longer.
        sequence.Join(Tweens::Scale(mover, 2.0f, 0.5f).SetEase(Ease::Linear));
        sequence.AppendInterval(0.5f);
        sequence.AppendCallback([this] { marks.push_back("a"); });
        sequence.Append(Tweens::MoveY(mover, 4.0f, 1.0f).SetEase(Ease::Linear));
        // The time is absolute, so adding this callback last still makes it the first to fire.
        sequence.InsertCallback(0.25f, [this] { marks.push_back("b"); });
        sequence.OnComplete([this] { marks.push_back("done"); });
        return sequence;
    }
};

TEST_F(SequenceTest, PlaysItsTimelineInOrder)
{
    // The returned handle is dropped on purpose: the sequence plays on without one.
    Build();
    Quarters(1);
    EXPECT_FLOAT_EQ(x(), 2.5f);
    EXPECT_FLOAT_EQ(mover.localScale().x, 1.5f);
    EXPECT_EQ(marks, std::vector<std::string>{"b"});
    Quarters(3);
    EXPECT_EQ(x(), 10.0f);
    EXPECT_EQ(mover.localScale().x, 2.0f);
    EXPECT_FLOAT_EQ(mover.position().y, 0.0f);
    EXPECT_EQ(marks, (std::vector<std::string>{"b", "x"}));
    Quarters(2);
    EXPECT_EQ(marks, (std::vector<std::string>{"b", "x", "a"}));
    Quarters(2);
    EXPECT_FLOAT_EQ(mover.position().y, 2.0f);
    Quarters(2);
    EXPECT_EQ(mover.position().y, 4.0f);
    EXPECT_EQ(marks, (std::vector<std::string>{"b", "x", "a", "done"}));
}

TEST_F(SequenceTest, OneLongFrameStillRunsEverythingInTimelineOrder)
{
    Sequence sequence = Build();
    sequence.SetUpdate(true);
    // One 5 s frame passes the whole 2.5 s timeline, so callbacks must be sorted by timeline
    // position and not by the frame they fall in.
    Step(1, 5.0f);
    EXPECT_EQ(x(), 10.0f);
    EXPECT_EQ(mover.position().y, 4.0f);
    EXPECT_EQ(marks, (std::vector<std::string>{"b", "x", "a", "done"}));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, DelayedChildReadsItsStartWhenTheTimelineReachesIt)
{
    float alpha = 0.0f;
    const auto fade = [&](float end, float seconds) {
        return Tweens::To([&] { return alpha; }, [&](float value) { alpha = value; }, end, seconds);
    };
    Sequence sequence = Tweens::CreateSequence();
    // The joined punch outlasts the fade, so the interval starts at 0.5 s, not 0.25 s, and the
    // second fade runs from 1.5 s to 2 s.
    sequence.Append(fade(1.0f, 0.25f))
        .Join(Tweens::PunchScale(mover, Vector3(0.4f, 0.4f, 0.4f), 0.5f, 8, 1.0f))
        .AppendInterval(1.0f)
        .Append(fade(0.0f, 0.5f));
    sequence.OnComplete([this] { marks.push_back("hidden"); });
    Quarters(4);
    EXPECT_EQ(alpha, 1.0f);
    EXPECT_EQ(mover.localScale(), Vector3::one());
    // Changed at 1 s, inside the interval. At 1.5 s the second fade must take 0.5 as its start; a
    // start read while building would have been 0.
    alpha = 0.5f;
    Quarters(2);
    EXPECT_EQ(alpha, 0.5f);
    Quarters(2);
    EXPECT_EQ(alpha, 0.0f);
    EXPECT_EQ(marks, std::vector<std::string>{"hidden"});
}

TEST_F(SequenceTest, YoyoSequencePlaysBackAndFiresCallbacksBothWays)
{
    Sequence sequence = Tweens::CreateSequence();
    sequence.Append(Tweens::MoveX(mover, 10.0f, 1.0f).SetEase(Ease::Linear));
    sequence.InsertCallback(0.5f, [this] { marks.push_back("half"); });
    sequence.SetLoops(2, LoopType::Yoyo);
    // 1.5 s is half way through the backward loop: x is back at 5 and the callback at 0.5 s has
    // been crossed a second time.
    Quarters(6);
    EXPECT_FLOAT_EQ(x(), 5.0f);
    EXPECT_EQ(marks, (std::vector<std::string>{"half", "half"}));
    Quarters(2);
    EXPECT_EQ(x(), 0.0f);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, RestartingSequenceFiresItsStartCallbackEveryLoop)
{
    Sequence sequence = Tweens::CreateSequence();
    sequence.InsertCallback(0.0f, [this] { marks.push_back("start"); });
    sequence.Append(Tweens::MoveX(mover, 10.0f, 0.5f).SetEase(Ease::Linear));
    sequence.SetLoops(3);
    Quarters(1);
    EXPECT_EQ(marks.size(), 1u);
    // At 0.75 s the second 0.5 s loop is half done, so x is 5 and the start callback has run
    // twice. The end at 1.5 s must not add a fourth call.
    Quarters(2);
    EXPECT_EQ(marks.size(), 2u);
    EXPECT_FLOAT_EQ(x(), 5.0f);
    Quarters(4);
    EXPECT_EQ(marks.size(), 3u);
    EXPECT_EQ(x(), 10.0f);
}

TEST_F(SequenceTest, PrependIntervalDelaysEverything)
{
    Sequence sequence = Tweens::CreateSequence();
    sequence.Append(Tweens::MoveX(mover, 10.0f, 0.5f).SetEase(Ease::Linear)).PrependInterval(0.5f);
    Quarters(2);
    EXPECT_EQ(x(), 0.0f);
    Quarters(1);
    EXPECT_FLOAT_EQ(x(), 5.0f);
}

TEST_F(SequenceTest, RefusesAStartedTweenAndChangesOnceStarted)
{
    Tween running = Tweens::MoveX(mover, 10.0f, 1.0f);
    Quarters(1);
    Sequence sequence = Tweens::CreateSequence();
    sequence.Append(running);
    EXPECT_TRUE(
        log.Contains(LogType::Warning,
                     "A tween can join a sequence only once, before it has started and while it is alive"));
    EXPECT_TRUE(running.IsPlaying());
    // The interval keeps the sequence alive past the next frame, so the callback is refused for
    // having started, not for having ended.
    sequence.AppendInterval(1.0f);
    Quarters(1);
    sequence.AppendCallback([] {});
    EXPECT_TRUE(
        log.Contains(LogType::Warning, "A sequence that has started or been killed cannot take a callback"));
}

TEST_F(SequenceTest, KillingASequenceStopsItsChildren)
{
    Sequence sequence = Build();
    Quarters(1);
    sequence.Kill();
    // 3 s more would carry the timeline past its end, yet neither the remaining marks nor "done"
    // may appear.
    Quarters(12);
    EXPECT_FLOAT_EQ(x(), 2.5f);
    EXPECT_EQ(marks, std::vector<std::string>{"b"});
}
} // namespace
