#pragma once

#include <chrono>

// Holds the frame loop to the target frame rate by sleeping out the rest of each frame's time.
// A frame that ran late starts the next frame's time from now, so the loop never races to catch up.
class FrameLimiter
{
public:
    // No wait for a target that is not positive (the engine's "as fast as possible").
    void Wait(int targetFrameRate);

private:
    std::chrono::steady_clock::time_point _frameStart = std::chrono::steady_clock::now();
};
