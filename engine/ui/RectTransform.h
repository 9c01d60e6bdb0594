#pragma once

#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

#include <array>

// A user-interface rectangle placed in its parent's rectangle. The anchors are fractions of the
// parent's rectangle; the pivot is the fraction of this rectangle that the anchored position
// places, relative to the anchor reference point (the anchors blended by the pivot). The size is
// the anchors' span of the parent plus `sizeDelta`.
//
// The anchored position is derived from the transform's local position, so moving the transform
// directly (SetPosition, tweens) moves the rectangle. Changes of anchors, pivot or size keep the
// anchored positions of this rectangle and of every rectangle below it, which therefore follow a
// resized parent. A parent that is not a rectangle counts as a rectangle of size zero at its origin.
class RectTransform : public Transform
{
public:
    Vector2 anchorMin() const { return _anchorMin; }
    void SetAnchorMin(const Vector2& anchor);
    Vector2 anchorMax() const { return _anchorMax; }
    void SetAnchorMax(const Vector2& anchor);
    Vector2 pivot() const { return _pivot; }
    void SetPivot(const Vector2& pivot);
    Vector2 sizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(const Vector2& sizeDelta);
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(const Vector2& position);
    // The lower-left and upper-right corners relative to the anchors' corners.
    Vector2 offsetMin() const;
    void SetOffsetMin(const Vector2& offset);
    Vector2 offsetMax() const;
    void SetOffsetMax(const Vector2& offset);

    // In this transform's own space: the pivot is at (0, 0).
    Rect rect() const;
    // Lower left, upper left, upper right, lower right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;

private:
    Rect ParentRect() const;
    Vector2 AnchorReference() const;
    template <typename Change>
    void ChangeKeepingLayout(Change change);

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta{100.0f, 100.0f};
};
