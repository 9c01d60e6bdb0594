/*
 * Derives a rectangle's place and size from its parent on demand: anchors, pivot and sizeDelta are
 * stored, while the position lives in the transform's local position. AnchorReference() links the
 * two, so changing a stored value can shift anchored positions; the setters go through
 * ChangeKeepingLayout to put them back. Sizes are worked out up the parent chain on each call,
 * with no cache to refresh.
 */
#include "engine/ui/RectTransform.h"

#include <utility>
#include <vector>

namespace {
// Stops at a child that is not a RectTransform: rectangles below it see a parent of size zero, so
// a change above cannot move their reference point.
void CollectRects(RectTransform& rect, std::vector<std::pair<RectTransform*, Vector2>>& out)
{
    out.emplace_back(&rect, rect.anchoredPosition());
    for (Transform* child : rect.children())
        if (auto* childRect = dynamic_cast<RectTransform*>(child))
            CollectRects(*childRect, out);
}
} // namespace

template <typename Change>
void RectTransform::ChangeKeepingLayout(Change change)
{
    // Positions must be read before the change, because anchoredPosition() subtracts a reference
    // point that the change may move.
    std::vector<std::pair<RectTransform*, Vector2>> placed;
    CollectRects(*this, placed);
    change();
    for (const auto& [rect, position] : placed)
        rect->SetAnchoredPosition(position);
}

void RectTransform::SetAnchorMin(const Vector2& anchor)
{
    ChangeKeepingLayout([&] { _anchorMin = anchor; });
}

void RectTransform::SetAnchorMax(const Vector2& anchor)
{
    ChangeKeepingLayout([&] { _anchorMax = anchor; });
}

void RectTransform::SetPivot(const Vector2& pivot)
{
    ChangeKeepingLayout([&] { _pivot = pivot; });
}

void RectTransform::SetSizeDelta(const Vector2& sizeDelta)
{
    ChangeKeepingLayout([&] { _sizeDelta = sizeDelta; });
}

Rect RectTransform::ParentRect() const
{
    const auto* parentRect = dynamic_cast<const RectTransform*>(parent());
    return parentRect ? parentRect->rect() : Rect();
}

// In a centred parent 200 wide, anchors 0 to 0.5 with pivot 0.5 blend to 0.25, so x = -100 + 200 *
// 0.25 = -50.
Vector2 RectTransform::AnchorReference() const
{
    const Rect parentRect = ParentRect();
    const Vector2 anchor = _anchorMin + Vector2::Scale(_anchorMax - _anchorMin, _pivot);
    return parentRect.position() + Vector2::Scale(parentRect.size(), anchor);
}

Vector2 RectTransform::anchoredPosition() const
{
    return Vector2(localPosition()) - AnchorReference();
}

void RectTransform::SetAnchoredPosition(const Vector2& position)
{
    const Vector2 local = AnchorReference() + position;
    SetLocalPosition({local.x, local.y, localPosition().z});
}

Vector2 RectTransform::offsetMin() const
{
    return anchoredPosition() - Vector2::Scale(_sizeDelta, _pivot);
}

Vector2 RectTransform::offsetMax() const
{
    return anchoredPosition() + Vector2::Scale(_sizeDelta, Vector2::one() - _pivot);
}

void RectTransform::SetOffsetMin(const Vector2& offset)
{
    // Read first, since resizing about the pivot can move both corners. From offsets -50 and 50, a
    // new minimum of -20 gives size 70 and, at pivot 0.5, position 15, so the maximum stays 50.
    const Vector2 max = offsetMax();
    SetSizeDelta(max - offset);
    SetAnchoredPosition(offset + Vector2::Scale(_sizeDelta, _pivot));
}

void RectTransform::SetOffsetMax(const Vector2& offset)
{
    const Vector2 min = offsetMin();
    SetSizeDelta(offset - min);
    SetAnchoredPosition(min + Vector2::Scale(_sizeDelta, _pivot));
}

Rect RectTransform::rect() const
{
    // Parent width 200, anchors 0 to 1 and sizeDelta -20 give width 180, from -90 to 90 at pivot
    // 0.5.
    const Vector2 size = Vector2::Scale(ParentRect().size(), _anchorMax - _anchorMin) + _sizeDelta;
    return Rect(-Vector2::Scale(size, _pivot), size);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const
{
    const Rect r = rect();
    return {Vector3(r.xMin(), r.yMin(), 0.0f), Vector3(r.xMin(), r.yMax(), 0.0f),
            Vector3(r.xMax(), r.yMax(), 0.0f), Vector3(r.xMax(), r.yMin(), 0.0f)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const
{
    std::array<Vector3, 4> corners = GetLocalCorners();
    for (Vector3& corner : corners)
        corner = TransformPoint(corner);
    return corners;
}
