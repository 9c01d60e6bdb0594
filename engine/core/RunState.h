#pragma once

#include <cstdint>
#include <functional>

// The state of one run that outlives every object of it: the statics of the game and of the
// services (static events, caches, the progress record). Each piece registers how it is reset,
// usually by being declared as PerRun<T>. When an engine shuts down it drops the handlers of the
// static events first, so that its shutdown reaches no handler of the run, and resets everything
// else once its objects are gone (their destroy callbacks still see the run's values). The next
// engine in the process then starts from the state the first one saw.
class RunState
{
public:
    RunState() = delete;

    enum class Phase
    {
        // Before the engine's objects are destroyed: static events.
        BeforeObjectsGo,
        // After they are gone: values and caches.
        AfterObjectsGo,
    };

    using Token = std::uint64_t;
    // `reset` runs at every engine shutdown, in `phase`, until the token is removed.
    static Token Add(Phase phase, std::function<void()> reset);
    static void Remove(Token token);

    // The resets of one phase, in registration order; the engine calls them.
    static void Reset(Phase phase);
    // Both phases, as a shutdown would (for tests that start without the engine of an earlier one).
    static void ResetAll();
};
