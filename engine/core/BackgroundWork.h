#pragma once

#include "engine/core/Routine.h"

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

// Puts the routine to wait and runs `work` on the pool; the routine resumes once it has run.
void SubmitForRoutine(Routine::Handle handle, std::function<void()> work);

// Runs work on the thread pool for a routine:
//
//     auto search = RunInBackground([pixels = std::move(copy)] { return Find(pixels); });
//     const Result found = co_await search;
//
// The routine resumes on the main thread, in the frame's update step, with the work's result (an
// exception thrown by the work is rethrown there). The work must own copies of what it reads; a
// routine stopped meanwhile never resumes and the result is dropped. Only a named awaitable can be
// awaited: GCC 12 destroys temporaries of a co_await expression twice, which would free the work's
// captured copies twice.
template <typename T>
class BackgroundWork
{
    static_assert(!std::is_void_v<T>, "background work returns its result");

public:
    explicit BackgroundWork(std::function<T()> work)
        : _work(std::move(work)), _state(std::make_shared<State>())
    {}

    struct Awaiter
    {
        BackgroundWork* work;
        bool await_ready() const noexcept { return false; }
        void await_suspend(Routine::Handle handle) { work->Submit(handle); }
        T await_resume() { return work->TakeResult(); }
    };
    Awaiter operator co_await() & { return Awaiter{this}; }
    void operator co_await() && = delete;

private:
    struct State
    {
        std::optional<T> result;
        std::exception_ptr error;
    };

    void Submit(Routine::Handle handle)
    {
        SubmitForRoutine(handle, [state = _state, work = std::move(_work)] {
            try {
                state->result = work();
            } catch (...) {
                state->error = std::current_exception();
            }
        });
    }

    T TakeResult()
    {
        if (_state->error)
            std::rethrow_exception(_state->error);
        return std::move(*_state->result);
    }

    std::function<T()> _work;
    std::shared_ptr<State> _state;
};

template <typename F>
auto RunInBackground(F work)
{
    using Result = std::invoke_result_t<F>;
    return BackgroundWork<Result>(std::function<Result()>(std::move(work)));
}
