#pragma once

#include "engine/math/Vector2.h"

class GameObject;
class Graphic;

// One user-interface element under a screen point. Valid for the frame in which it was found.
struct RaycastResult
{
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    Vector2 screenPosition;
    int sortingOrder = 0;
    // Position in the draw order of all hit-testable elements: higher is drawn later, on top.
    int drawIndex = 0;
};
