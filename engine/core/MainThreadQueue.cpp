/*
 * Collects routine ids under a mutex and hands them over in batches.
 */
#include "engine/core/MainThreadQueue.h"

#include <utility>

void MainThreadQueue::PostFinished(std::uint64_t routineId)
{
    const std::lock_guard lock(_mutex);
    _finished.push_back(routineId);
}

std::vector<std::uint64_t> MainThreadQueue::TakeFinished()
{
    const std::lock_guard lock(_mutex);
    // Leaves an empty list behind, so a posted id is taken once.
    return std::exchange(_finished, {});
}
