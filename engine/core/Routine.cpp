/*
 * Connects the coroutine hooks to the current engine's scheduler. An awaitable finds its routine's
 * record through the promise and files a wait there; the coroutine then suspends and control
 * returns to whoever resumed it. A Routine owns its coroutine frame until Release gives it to the
 * scheduler.
 */
#include "engine/core/Routine.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

#include <exception>

namespace {
RoutineScheduler& Scheduler()
{
    return Engine::Current().routines();
}

RoutineRecord& RecordOf(Routine::Handle handle)
{
    // The scheduler sets this pointer before the first resume, and the body cannot await earlier
    // because a routine starts suspended.
    return *handle.promise().record;
}
} // namespace

void Routine::promise_type::unhandled_exception()
{
    // Rethrown to learn its type. The exception stops here, so the routine ends as if it had
    // returned, and a waiting parent goes on.
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& error) {
        Debug::LogException(error);
    } catch (...) {
        Debug::LogError("A routine ended with an unknown exception");
    }
}

Routine& Routine::operator=(Routine&& other) noexcept
{
    if (this != &other) {
        // The frame held so far is destroyed first, or it would leak.
        if (_handle)
            _handle.destroy();
        _handle = std::exchange(other._handle, {});
    }
    return *this;
}

Routine::~Routine()
{
    if (_handle)
        _handle.destroy();
}

bool Routine::ChildAwaiter::await_suspend(Handle parent)
{
    // False means the child has already ended, and the parent continues at once.
    return Scheduler().StartChild(child, RecordOf(parent));
}

void WaitForNextFrame::await_suspend(Routine::Handle handle) const
{
    Scheduler().Wait(RecordOf(handle), RoutineWaitKind::NextFrame);
}

void WaitForSeconds::await_suspend(Routine::Handle handle) const
{
    // Stored as an absolute deadline: 2.5 seconds asked for at time 10 gives 12.5.
    Scheduler().Wait(RecordOf(handle), RoutineWaitKind::GameSeconds, Time::state().time + seconds);
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle handle) const
{
    Scheduler().Wait(RecordOf(handle), RoutineWaitKind::RealSeconds,
                     Time::state().realtimeSinceStartup + seconds);
}

void WaitForFixedUpdate::await_suspend(Routine::Handle handle) const
{
    Scheduler().Wait(RecordOf(handle), RoutineWaitKind::FixedStep);
}

void WaitForEndOfFrame::await_suspend(Routine::Handle handle) const
{
    Scheduler().Wait(RecordOf(handle), RoutineWaitKind::EndOfFrame);
}

void WaitUntil::await_suspend(Routine::Handle handle)
{
    Scheduler().Wait(RecordOf(handle), RoutineWaitKind::Until, 0.0, std::move(condition));
}

namespace Routines {
RoutineHandle StartTask(Routine routine)
{
    // Without an owner, the routine is not tied to any component's lifetime.
    return Scheduler().Start(std::move(routine), nullptr);
}

void Stop(const RoutineHandle& handle)
{
    Scheduler().Stop(handle);
}
} // namespace Routines
