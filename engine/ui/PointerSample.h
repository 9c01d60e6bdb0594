#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/PointerEventData.h"

// One pointer as the input layer saw it this frame: the mouse's first button or one finger.
struct PointerSample
{
    int pointerId = PointerEventData::kMousePointerId;
    // Screen pixels from the bottom-left corner.
    Vector2 position;
    bool pressed = false;
    // Both may be set in one frame: a press and a release so quick that no frame saw it held.
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
};
