/*
 * Moves a steady-clock deadline on by one period per call and sleeps up to it: at 50 frames a
 * second, a call 12 ms in sleeps 8 ms.
 */
#include "engine/platform/FrameLimiter.h"

#include <thread>

void FrameLimiter::Wait(int targetFrameRate)
{
    const auto now = std::chrono::steady_clock::now();
    if (targetFrameRate <= 0) {
        _frameStart = now;
        return;
    }
    const auto period = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(1.0 / targetFrameRate));
    const auto next = std::max(_frameStart + period, now);
    std::this_thread::sleep_until(next);
    _frameStart = next;
}
