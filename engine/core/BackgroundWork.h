#pragma once

#include "engine/core/BackgroundCompletion.h"
#include "engine/core/Routine.h"

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

// Hands `work` to the engine's thread pool; the completion is finished once it has run.
void SubmitToThreadPool(std::function<void()> work);
MainThreadQueue& FinishedWorkQueue();

// Work on the thread pool for a routine, started as soon as it is made, so that several can run at
// once and be awaited one after another:
//
//     auto search = RunInBackground([pixels = std::move(copy)] { return Find(pixels); });
//     const Result found = co_await search;
//
// Awaiting work that has already finished goes straight on; otherwise the routine resumes on the
// main thread, in the frame's update step, with the work's result (an exception thrown by the work
// is rethrown there). The work must own copies of what it reads; a routine stopped meanwhile never
// resumes and the result is dropped. Only a named awaitable can be awaited: GCC 12 destroys
// temporaries of a co_await expression twice, which would free the work's captured copies twice.
template <typename T>
class BackgroundWork
{
    static_assert(!std::is_void_v<T>, "background work returns its result");

public:
    explicit BackgroundWork(std::function<T()> work) : _state(std::make_shared<State>(FinishedWorkQueue()))
    {
        SubmitToThreadPool([state = _state, work = std::move(work)] {
            try {
                state->result = work();
            } catch (...) {
                state->error = std::current_exception();
            }
            state->completion.Finish();
        });
    }

    struct Awaiter
    {
        BackgroundWork* work;
        bool await_ready() const noexcept { return false; }
        bool await_suspend(Routine::Handle handle) { return work->_state->completion.Await(handle); }
        T await_resume() { return work->TakeResult(); }
    };
    Awaiter operator co_await() & { return Awaiter{this}; }
    void operator co_await() && = delete;

private:
    struct State
    {
        explicit State(MainThreadQueue& finished) : completion(finished) {}

        BackgroundCompletion completion;
        std::optional<T> result;
        std::exception_ptr error;
    };

    T TakeResult()
    {
        if (_state->error)
            std::rethrow_exception(_state->error);
        return std::move(*_state->result);
    }

    std::shared_ptr<State> _state;
};

template <typename F>
auto RunInBackground(F work)
{
    using Result = std::invoke_result_t<F>;
    return BackgroundWork<Result>(std::function<Result()>(std::move(work)));
}
