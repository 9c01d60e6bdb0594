/*
 * Keeps a locked list of reset callbacks, each with a token and a phase. Add returns the token
 * that Remove later needs, and Reset runs the callbacks of one phase in the order they were added.
 */
#include "engine/core/RunState.h"

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

namespace {
struct Entry
{
    RunState::Token token;
    RunState::Phase phase;
    std::function<void()> reset;
};

// Registration happens while statics are made, possibly on the thread pool's workers.
struct Registry
{
    std::mutex mutex;
    std::vector<Entry> entries;
    RunState::Token lastToken = 0;
};

Registry& TheRegistry()
{
    // Built on first use, so statics of other source files can register whatever order they are
    // initialized in.
    static Registry registry;
    return registry;
}
} // namespace

RunState::Token RunState::Add(Phase phase, std::function<void()> reset)
{
    Registry& registry = TheRegistry();
    const std::lock_guard lock(registry.mutex);
    // The token is raised under the lock, so no two entries share one; the first is 1.
    registry.entries.push_back({++registry.lastToken, phase, std::move(reset)});
    return registry.lastToken;
}

void RunState::Remove(Token token)
{
    Registry& registry = TheRegistry();
    const std::lock_guard lock(registry.mutex);
    std::erase_if(registry.entries, [token](const Entry& entry) { return entry.token == token; });
}

void RunState::Reset(Phase phase)
{
    // Callbacks are copied and run after the lock is released, so one that calls Add or Remove
    // does not deadlock.
    std::vector<std::function<void()>> resets;
    {
        Registry& registry = TheRegistry();
        const std::lock_guard lock(registry.mutex);
        for (const Entry& entry : registry.entries)
            if (entry.phase == phase)
                resets.push_back(entry.reset);
    }
    for (const auto& reset : resets)
        reset();
}

void RunState::ResetAll()
{
    Reset(Phase::BeforeObjectsGo);
    Reset(Phase::AfterObjectsGo);
}
