/*
 * Checks when coroutines run, wait, resume and stop. A routine records its progress as numbers in
 * a vector, and the tests compare that vector after a given number of frames. Behaviours own most
 * routines, so their objects' state decides whether these may start or go on, while the engine
 * drives them frame by frame.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "tests/support/EngineFixture.h"

#include <vector>

namespace {
class Runner : public Behaviour
{};

class RoutineTest : public EngineFixture
{
protected:
    // Member initialisers run after the base class is constructed, so the fixture is ready when
    // this object is created.
    Runner& runner = GameObject::Create("runner").AddComponent<Runner>();
    std::vector<int> marks;
};

// Holds the vector by reference across its waits, so the vector must outlive the routine.
Routine Marks(std::vector<int>& marks)
{
    marks.push_back(1);
    co_await WaitForNextFrame{};
    marks.push_back(2);
    co_await WaitForNextFrame{};
    marks.push_back(3);
}

Routine WaitGame(std::vector<int>& marks, float seconds)
{
    co_await WaitForSeconds{seconds};
    marks.push_back(1);
}

Routine WaitReal(std::vector<int>& marks, float seconds)
{
    co_await WaitForSecondsRealtime{seconds};
    marks.push_back(2);
}

TEST_F(RoutineTest, FirstSegmentRunsSynchronouslyThenOneSegmentPerFrame)
{
    runner.StartCoroutine(Marks(marks));
    EXPECT_EQ(marks, std::vector<int>{1});
    Step();
    EXPECT_EQ(marks, (std::vector<int>{1, 2}));
    Step();
    EXPECT_EQ(marks, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(engine->routines().runningCount(), 0u);
}

TEST_F(RoutineTest, TimeScaleZeroFreezesGameTimeWaitsButNotRealTimeWaits)
{
    Time::SetTimeScale(0.0f);
    runner.StartCoroutine(WaitGame(marks, 0.1f));
    runner.StartCoroutine(WaitReal(marks, 0.1f));
    // Game time stands still for these frames, so only the real-time wait can end. The game-time
    // wait still has its full 0.1 seconds to go when the scale returns to 1.
    Step(30);
    EXPECT_EQ(marks, std::vector<int>{2});
    Time::SetTimeScale(1.0f);
    Step(10);
    EXPECT_EQ(marks, (std::vector<int>{2, 1}));
}

TEST_F(RoutineTest, GameTimeWaitResumesInFirstFrameAtOrPastTheDeadline)
{
    runner.StartCoroutine(WaitGame(marks, 0.5f));
    // After 29 steps the half second is not yet reached, and after 31 it is. Leaving out the exact
    // frame keeps rounding of the summed time from deciding the result.
    Step(29);
    EXPECT_TRUE(marks.empty());
    Step(2);
    EXPECT_EQ(marks, std::vector<int>{1});
}

TEST_F(RoutineTest, DeactivatingTheObjectStopsRoutinesDisablingDoesNot)
{
    runner.StartCoroutine(Marks(marks));
    runner.SetEnabled(false);
    Step();
    EXPECT_EQ(marks, (std::vector<int>{1, 2}));
    runner.gameObject().SetActive(false);
    // Activating the object again does not revive the stopped routine, so the 3 never comes.
    runner.gameObject().SetActive(true);
    Step(3);
    EXPECT_EQ(marks, (std::vector<int>{1, 2}));
}

TEST_F(RoutineTest, StartOnInactiveObjectIsRefusedWithError)
{
    runner.gameObject().SetActive(false);
    // The returned handle is false and not even the first segment runs, so marks stays empty.
    EXPECT_FALSE(runner.StartCoroutine(Marks(marks)));
    EXPECT_TRUE(marks.empty());
    // Ends the test here if nothing was logged, since back() on an empty list is undefined.
    ASSERT_FALSE(log.entries().empty());
    EXPECT_EQ(log.entries().back().type, LogType::Error);
}

TEST_F(RoutineTest, StopCoroutineEndsOnlyThatRoutine)
{
    std::vector<int> other;
    const RoutineHandle first = runner.StartCoroutine(Marks(marks));
    runner.StartCoroutine(Marks(other));
    runner.StopCoroutine(first);
    Step(2);
    EXPECT_EQ(marks, std::vector<int>{1});
    EXPECT_EQ(other, (std::vector<int>{1, 2, 3}));
}

Routine Parent(std::vector<int>& marks)
{
    marks.push_back(10);
    // The child starts at once, giving 10 and 1 before any frame. The two steps add 2 and 3, and
    // the parent goes on to 20 in the frame in which the child ends.
    co_await Marks(marks);
    marks.push_back(20);
}

TEST_F(RoutineTest, AwaitingARoutineContinuesWhenTheChildEnds)
{
    runner.StartCoroutine(Parent(marks));
    Step(2);
    EXPECT_EQ(marks, (std::vector<int>{10, 1, 2, 3, 20}));
}

Routine StopsItself(Runner& runner, std::vector<int>& marks)
{
    marks.push_back(1);
    co_await WaitForNextFrame{};
    // The running segment is not cut off: 2 is still recorded, and the routine ends at the wait
    // that follows.
    runner.StopAllCoroutines();
    marks.push_back(2);
    co_await WaitForNextFrame{};
    marks.push_back(3);
}

TEST_F(RoutineTest, RoutineStoppingItselfEndsAtItsNextAwait)
{
    runner.StartCoroutine(StopsItself(runner, marks));
    Step(3);
    EXPECT_EQ(marks, (std::vector<int>{1, 2}));
}

Routine WaitsForFlag(const bool& flag, std::vector<int>& marks)
{
    // The condition captures the caller's flag by reference, so a change made between frames is
    // seen at the next check.
    co_await WaitUntil{[&flag] { return flag; }};
    marks.push_back(1);
}

TEST_F(RoutineTest, WaitUntilResumesOnTheFrameTheConditionHolds)
{
    bool flag = false;
    runner.StartCoroutine(WaitsForFlag(flag, marks));
    Step(3);
    EXPECT_TRUE(marks.empty());
    flag = true;
    Step();
    EXPECT_EQ(marks, std::vector<int>{1});
}

Routine Throws()
{
    co_await WaitForNextFrame{};
    throw std::runtime_error("routine failed");
}

TEST_F(RoutineTest, ExceptionInRoutineIsLoggedAndEndsIt)
{
    // Started without a behaviour, so no object's state can end this routine; its exception does.
    Routines::StartTask(Throws());
    Step(2);
    EXPECT_TRUE(log.Contains(LogType::Exception, "routine failed"));
    EXPECT_EQ(engine->routines().runningCount(), 0u);
}
} // namespace
