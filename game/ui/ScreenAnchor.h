#pragma once

#include "engine/math/Vector3.h"

class CanvasGroup;
class Transform;

// Places a user-interface element over a world point: at the point's screen position while it is in
// front of the main camera, hidden through its canvas group while it is behind.
class ScreenAnchor
{
public:
    static void Follow(Transform& element, CanvasGroup* group, const Vector3& worldPoint);
};
