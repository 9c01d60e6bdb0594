#pragma once

// How a looping tween begins its next loop.
enum class LoopType
{
    // From the start again.
    Restart,
    // Back and forth: every second loop runs backwards.
    Yoyo,
    // From where the last loop ended, adding the same change again.
    Incremental,
};
