/*
 * Covers loop types and the ways a tween can end: running out, Complete(), Kill() and a kill from
 * its own callback. Trace() samples x after each quarter second, which lets a whole loop pattern
 * be compared as one list. The ending tests count completions or record callback names in marks,
 * then step further to show that nothing more happens.
 */
#include "TweenFixture.h"

namespace {
class LoopTest : public TweenFixture
{
protected:
    // x at every quarter second after the start, for a 0 -> 10 linear move over 1 s.
    std::vector<float> Trace(int loops, LoopType type, int quarters)
    {
        // Linear easing moves x by 2.5 per quarter, so each sample can be read off directly.
        Tweens::MoveX(mover, 10.0f, 1.0f).SetEase(Ease::Linear).SetLoops(loops, type);
        std::vector<float> xs;
        for (int i = 0; i < quarters; ++i) {
            Quarters(1);
            xs.push_back(x());
        }
        return xs;
    }
};

TEST_F(LoopTest, YoyoRunsEverySecondLoopBackwards)
{
    // Two loops last 2 s, or eight samples; the ninth shows that x stays at 0 after the end.
    EXPECT_EQ(Trace(2, LoopType::Yoyo, 9),
              (std::vector<float>{2.5f, 5.0f, 7.5f, 10.0f, 7.5f, 5.0f, 2.5f, 0.0f, 0.0f}));
}

TEST_F(LoopTest, RestartBeginsEachLoopFromTheStart)
{
    // The fourth sample is 0, not 10: a frame landing on the border between loops already belongs
    // to the next one.
    EXPECT_EQ(Trace(2, LoopType::Restart, 6), (std::vector<float>{2.5f, 5.0f, 7.5f, 0.0f, 2.5f, 5.0f}));
}

TEST_F(LoopTest, IncrementalAddsTheChangeAgainEachLoop)
{
    // The second loop starts from 10 and adds the same change of 10, ending on 20.
    EXPECT_EQ(Trace(2, LoopType::Incremental, 9),
              (std::vector<float>{2.5f, 5.0f, 7.5f, 10.0f, 12.5f, 15.0f, 17.5f, 20.0f, 20.0f}));
}

TEST_F(LoopTest, EndlessYoyoKeepsSwingingAndNeverCompletes)
{
    int completions = 0;
    Tween tween = Tweens::LocalMoveY(mover, -0.1f, 1.5f)
                      .SetRelative()
                      .SetLoops(-1, LoopType::Yoyo)
                      .SetEase(Ease::InOutSine)
                      .OnComplete([&] { ++completions; });
    // Set after the tween is made but before its first frame, so the start must be read as 2 and
    // the low point is 2 - 0.1 = 1.9.
    mover.SetLocalPosition({0.0f, 2.0f, 0.0f});
    Quarters(6);
    EXPECT_NEAR(mover.localPosition().y, 1.9f, 1e-6f);
    Quarters(6);
    EXPECT_NEAR(mover.localPosition().y, 2.0f, 1e-6f);
    // 60 s is 40 loops of 1.5 s, an even number, so the swing is back at its start.
    Quarters(60 * 4);
    EXPECT_NEAR(mover.localPosition().y, 2.0f, 1e-5f);
    EXPECT_TRUE(tween.IsPlaying());
    EXPECT_EQ(completions, 0);
}

TEST_F(LoopTest, OnCompleteRunsOnceEvenWhenTheTweenStaysAlive)
{
    int completions = 0;
    Tween tween = Tweens::MoveX(mover, 10.0f, 0.5f).SetAutoKill(false).OnComplete([&] { ++completions; });
    Quarters(8);
    // The tween finished at 0.5 s and was kept alive; completing it again must not raise the
    // callback twice.
    tween.Complete();
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());
}

TEST_F(LoopTest, KillStopsWhereTheTweenIsWithoutCompleting)
{
    Tween tween = Tweens::MoveX(mover, 10.0f, 1.0f)
                      .SetEase(Ease::Linear)
                      .OnComplete([&] { marks.push_back("complete"); })
                      .OnKill([&] { marks.push_back("kill"); });
    Quarters(1);
    tween.Kill();
    Quarters(4);
    EXPECT_FLOAT_EQ(x(), 2.5f);
    EXPECT_EQ(marks, std::vector<std::string>{"kill"});
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(LoopTest, KillWithCompletionJumpsToTheEndFirst)
{
    Tween tween =
        Tweens::MoveX(mover, 10.0f, 1.0f).OnComplete([&] { marks.push_back("complete"); }).OnKill([&] {
            marks.push_back("kill");
        });
    // No frame has run yet, so the jump to the end must work on a tween that has not started.
    tween.Kill(true);
    EXPECT_EQ(x(), 10.0f);
    EXPECT_EQ(marks, (std::vector<std::string>{"complete", "kill"}));
}

TEST_F(LoopTest, CompletingAnEndlessTweenEndsItsCurrentLoop)
{
    Tween tween = Tweens::MoveX(mover, 10.0f, 1.0f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    Quarters(5);
    // After 1.25 s the second loop is heading back, so its end is 0. An endless tween has no last
    // loop to jump to.
    tween.Complete();
    EXPECT_EQ(x(), 0.0f);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(LoopTest, CallbackMayKillItsOwnTween)
{
    // Declared first so that the callback can capture the variable and find the assigned handle in
    // it when it runs.
    Tween tween;
    tween = Tweens::MoveX(mover, 10.0f, 1.0f).SetEase(Ease::Linear).OnUpdate([&] {
        marks.push_back("update");
        tween.Kill();
    });
    Quarters(3);
    EXPECT_EQ(marks, std::vector<std::string>{"update"});
    // The value is written before OnUpdate runs, so the first quarter's move remains after the
    // kill.
    EXPECT_FLOAT_EQ(x(), 2.5f);
}
} // namespace
