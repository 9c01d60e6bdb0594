#pragma once

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <string_view>

// The input state of the current frame, sampled before Update (see InputSystem). "Down" and "Up"
// hold only in the frame of the press and of the release; a physics step, which runs before the
// sample, does not see them.
class Input
{
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    // 0 left (also the first finger on a touch screen), 1 right, 2 middle; others read false.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    // Screen pixels, origin bottom-left, z 0: the mouse, or the first finger while it is down.
    static Vector3 mousePosition();
    // Wheel notches of this frame.
    static Vector2 mouseScrollDelta();

    static int touchCount();
    // In the order the fingers touched down. An index out of range logs an error and gives a touch
    // with finger id -1.
    static Touch GetTouch(int index);

    // "Horizontal" (A/D, left/right arrows) and "Vertical" (S/W, down/up arrows) in -1..1: raw is
    // -1, 0 or 1 at once; smoothed moves toward it at 3 per second, back to 0 at 3 per second, and
    // snaps to 0 when the direction flips. "Mouse X" and "Mouse Y" are the pointer's movement in
    // this frame in pixels times 0.1, "Mouse ScrollWheel" the wheel notches times 0.1 (the same raw
    // or not). Another name logs an error once and reads 0.
    static float GetAxis(std::string_view name);
    static float GetAxisRaw(std::string_view name);
};
