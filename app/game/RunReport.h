#pragma once

#include <filesystem>
#include <memory>

class MemoryAnalyticsSink;

// The JSON summary of a run: money, carried fish, records, the island the player is on, the player's
// body and the camera, and the analytics events sent.
class RunReport
{
public:
    static bool Write(const std::filesystem::path& path, const MemoryAnalyticsSink& events);
};
