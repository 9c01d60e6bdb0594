#pragma once

#include "engine/math/Vector2.h"

enum class TouchPhase
{
    Began,
    Moved,
    Stationary,
    Ended,
    // Lost to the system (the window lost focus).
    Canceled,
};

// One finger on the screen in this frame. A finger that went down and up in one frame is
// reported once, as ended.
struct Touch
{
    int fingerId = -1;
    // Screen pixels, origin bottom-left.
    Vector2 position;
    // Movement since the last frame.
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Canceled;
};
