#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

// Routines whose background work has finished, handed from the workers to the main thread.
class MainThreadQueue
{
public:
    void PostFinished(std::uint64_t routineId);
    std::vector<std::uint64_t> TakeFinished();

private:
    std::mutex _mutex;
    std::vector<std::uint64_t> _finished;
};
