#pragma once

#include "engine/math/Vector2.h"

// What a pointer handler learns about the pointer: screen pixels from the bottom-left corner.
// Code that calls a handler itself passes a default record ("no pointer data").
struct PointerEventData
{
    // The mouse is kMousePointerId; a finger on the touch screen has its finger id (0 and up).
    static constexpr int kMousePointerId = -1;

    int pointerId = kMousePointerId;
    Vector2 position;
    Vector2 pressPosition;
    // Movement since the previous frame.
    Vector2 delta;
    bool dragging = false;
};
