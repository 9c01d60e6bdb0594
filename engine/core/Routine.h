#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

class RoutineRecord;

// Identifies a started routine; empty when the start was refused.
struct RoutineHandle
{
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

// A resumable routine: a C++20 coroutine run by the engine's scheduler. It does nothing until it
// is started (Behaviour::StartCoroutine or Routines::StartTask); its first segment runs at once.
class Routine
{
public:
    struct promise_type
    {
        RoutineRecord* record = nullptr;

        Routine get_return_object()
        {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : _handle(handle) {}
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    Handle Release() { return std::exchange(_handle, {}); }

    // Awaiting a routine runs it as a child; the awaiting routine goes on when the child ends.
    struct ChildAwaiter
    {
        Handle child;
        bool await_ready() const noexcept { return !child; }
        bool await_suspend(Handle parent);
        void await_resume() const noexcept {}
    };
    ChildAwaiter operator co_await() && { return ChildAwaiter{Release()}; }

private:
    Handle _handle;
};

// Awaitables. Game-time waits follow the time scale (0 freezes them); real-time waits do not.
struct WaitForNextFrame
{
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
};

struct WaitForSeconds
{
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime
{
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
};

struct WaitForFixedUpdate
{
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
};

struct WaitForEndOfFrame
{
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
};

// Checked once a frame after Update; resumes in the first frame where the condition holds.
struct WaitUntil
{
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    // Moves the condition into the routine's record (see BackgroundWork.h on GCC 12 temporaries).
    void await_suspend(Routine::Handle handle);
    void await_resume() const noexcept {}
};

// Fire-and-forget work on the main thread that no component owns.
namespace Routines {
RoutineHandle StartTask(Routine routine);
void Stop(const RoutineHandle& handle);
} // namespace Routines
