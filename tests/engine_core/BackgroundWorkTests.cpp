/*
 * Checks work handed to worker threads from a routine: where it runs, where the routine resumes,
 * and what happens on a stop, an exception or the end of the engine. Routines run on the owner
 * component and report through references to locals of the test, which must therefore outlive both
 * routine and work. Since routines resume on the main thread while frames are stepped, tests wait
 * with StepUntil and can read plain variables set there.
 */
#include "engine/core/BackgroundWork.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "tests/support/EngineFixture.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {
class Owner : public Behaviour
{};

class BackgroundWorkTest : public EngineFixture
{
protected:
    // Steps frames until `done` holds, sleeping a little between them; bounded.
    template <typename Done>
    bool StepUntil(Done done)
    {
        for (int i = 0; i < 2000 && !done(); ++i) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Asked once more, so that success in the last of the 2000 rounds still counts.
        return done();
    }

    Owner& owner = GameObject::Create("owner").AddComponent<Owner>();
};

Routine SumInBackground(std::vector<int> values, int& sum, std::thread::id& workerThread,
                        std::thread::id& resumedOn)
{
    // The values are copied into the work, while workerThread is written by reference from the
    // worker. The test reads it only after the awaited sum has arrived.
    auto work = RunInBackground([values, &workerThread] {
        workerThread = std::this_thread::get_id();
        int total = 0;
        for (const int value : values)
            total += value;
        return total;
    });
    sum = co_await work;
    // Set in the same segment as sum, so a test that sees the sum between frames also sees this.
    resumedOn = std::this_thread::get_id();
}

TEST_F(BackgroundWorkTest, WorkRunsOnAWorkerAndTheRoutineResumesOnTheMainThread)
{
    int sum = 0;
    std::thread::id worker;
    std::thread::id resumed;
    owner.StartCoroutine(SumInBackground({1, 2, 3, 4}, sum, worker, resumed));
    ASSERT_TRUE(StepUntil([&] { return sum != 0; }));
    EXPECT_EQ(sum, 10);
    EXPECT_NE(worker, std::this_thread::get_id());
    EXPECT_EQ(resumed, std::this_thread::get_id());
    EXPECT_GE(engine->threadPool().size(), 1u);
}

Routine WaitsForWork(std::atomic<bool>& release, std::atomic<bool>& started, std::atomic<bool>& ran,
                     bool& resumed)
{
    // The work cannot end before release is set, which lets a test act while it is pending.
    // Setting ran is its last access to the test's variables.
    auto work = RunInBackground([&release, &started, &ran] {
        started = true;
        while (!release)
            std::this_thread::yield();
        ran = true;
        return 0;
    });
    co_await work;
    resumed = true;
}

TEST_F(BackgroundWorkTest, RoutineStoppedWhileTheWorkRunsNeverResumes)
{
    std::atomic<bool> release{false};
    std::atomic<bool> started{false};
    std::atomic<bool> ran{false};
    bool resumed = false;
    owner.StartCoroutine(WaitsForWork(release, started, ran, resumed));
    // Deactivating the object stops the routine. Release is still false, so the work cannot have
    // finished by now.
    owner.gameObject().SetActive(false);
    release = true;
    // The work goes on to its end without its routine. Waiting for it also keeps the atomics alive
    // for as long as the worker uses them.
    ASSERT_TRUE(StepUntil([&] { return ran.load(); }));
    // Gives a wrongly kept routine some frames in which to resume.
    Step(3);
    EXPECT_FALSE(resumed);
}

Routine FailsInBackground()
{
    // The return type is spelled out because a lambda that only throws would be deduced as void.
    auto work = RunInBackground([]() -> int { throw std::runtime_error("search failed"); });
    co_await work;
}

TEST_F(BackgroundWorkTest, ExceptionOfTheWorkIsRaisedInTheRoutineAndLogged)
{
    owner.StartCoroutine(FailsInBackground());
    ASSERT_TRUE(StepUntil([&] { return log.Contains(LogType::Exception, "search failed"); }));
}

// The second work can only end once the first has begun: they run side by side only because each
// starts when it is made, before either is awaited. Bounded, so a fault fails instead of hanging.
Routine TwoSideBySide(int& sum, bool& finishedTakenAtOnce, bool& ended)
{
    // Shared ownership keeps the flag alive for both pieces of work, even if the routine's own
    // frame is gone first.
    auto signal = std::make_shared<std::atomic<bool>>(false);
    auto first = RunInBackground([signal] {
        *signal = true;
        return 1;
    });
    auto second = RunInBackground([signal] {
        for (int i = 0; i < 2000 && !*signal; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // If the signal never comes, -1 makes the sum -1 + 1 = 0 instead of 3.
        return signal->load() ? 2 : -1;
    });
    sum += co_await second;
    // The first ended as it gave its signal; a few frames later it has surely handed its result over.
    for (int i = 0; i < 3; ++i)
        co_await WaitForNextFrame{};
    const unsigned long long frame = Time::state().frameCount;
    sum += co_await first;
    // Work already finished is taken in the same segment, with no frame between.
    finishedTakenAtOnce = frame == Time::state().frameCount;
    ended = true;
}

TEST_F(BackgroundWorkTest, WorkStartsWhenMadeSoSeveralRunAtOnceAndFinishedWorkIsTakenAtOnce)
{
    int sum = 0;
    bool takenAtOnce = false;
    bool ended = false;
    owner.StartCoroutine(TwoSideBySide(sum, takenAtOnce, ended));
    ASSERT_TRUE(StepUntil([&] { return ended; }));
    EXPECT_EQ(sum, 3);
    EXPECT_TRUE(takenAtOnce);
}

TEST_F(BackgroundWorkTest, EngineGoingAwayWaitsForRunningWork)
{
    std::atomic<bool> release{false};
    std::atomic<bool> started{false};
    std::atomic<bool> ran{false};
    bool resumed = false;
    owner.StartCoroutine(WaitsForWork(release, started, ran, resumed));
    // Makes sure that the work is really running on a worker before the engine is taken down.
    while (!started)
        std::this_thread::yield();
    std::thread releaser([&release] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        release = true;
    });
    // Blocks this thread until the work ends, so the release has to come from another thread.
    // Joining that thread first would let the work finish early and prove nothing.
    engine.reset();
    releaser.join();
    EXPECT_TRUE(ran);
    EXPECT_FALSE(resumed);
}
} // namespace
