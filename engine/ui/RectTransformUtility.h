#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

class Camera;
class RectTransform;

// Screen points against rectangles. With no camera the rectangle is taken to be on a screen-space
// overlay canvas, where world units are screen pixels; with a camera the screen point is cast as a
// ray from that camera.
class RectTransformUtility
{
public:
    // The point of the rectangle's plane under the screen point; false when the plane is seen edge-on
    // (or, with a camera, lies behind it).
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                   const Camera* camera, Vector3& worldPoint);
    // The same point in the rectangle's own space (the space of rect()); false also for a rectangle
    // scaled to zero, which has no points.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                   const Camera* camera, Vector2& localPoint);
    // The lower and left edges belong to the rectangle, the upper and right edges do not.
    static bool RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint,
                                             const Camera* camera = nullptr);
    static Vector2 WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint);
};
