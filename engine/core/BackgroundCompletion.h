#pragma once

#include "engine/core/Routine.h"

#include <cstdint>
#include <mutex>

class MainThreadQueue;

// Where a piece of background work meets the routine that awaits it. The worker finishes it once
// the work has run; the routine, on the main thread, either finds it finished and goes straight on
// or waits until the worker hands it back through the engine's main-thread queue.
class BackgroundCompletion
{
public:
    explicit BackgroundCompletion(MainThreadQueue& finished) : _finished(finished) {}

    // Worker side, after the work and its result.
    void Finish();
    // Main thread: false when the work is already finished, so the routine does not suspend.
    bool Await(Routine::Handle handle);

private:
    MainThreadQueue& _finished;
    std::mutex _mutex;
    bool _done = false;
    // The routine waiting for the work; 0 while none is.
    std::uint64_t _waiter = 0;
};
