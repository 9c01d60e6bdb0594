/*
 * Steers a stick with one pointer at a time: the first to go down owns it, and others are ignored
 * until it rests.
 */
#include "engine/ui/Joystick.h"

#include "engine/ui/RectTransformUtility.h"

void Joystick::OnPointerDown(const PointerEventData& data)
{
    if (_pointerId)
        return;
    _pointerId = data.pointerId;
    Steer(data.position);
}

void Joystick::OnDrag(const PointerEventData& data)
{
    if (_pointerId == data.pointerId)
        Steer(data.position);
}

void Joystick::OnPointerUp(const PointerEventData& data)
{
    if (_pointerId == data.pointerId)
        Rest();
}

void Joystick::OnDisable()
{
    // A disabled component gets no pointer-up, so the owner must be dropped here or the stick
    // would stay held.
    Rest();
}

void Joystick::Steer(const Vector2& screenPoint)
{
    const auto* area = dynamic_cast<const RectTransform*>(&transform());
    Vector2 local;
    if (area == nullptr ||
        !RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, screenPoint, nullptr, local))
        return;
    const Rect bounds = area->rect();
    const Vector2 half = bounds.size() * 0.5f;
    const Vector2 offset = local - bounds.center();
    // In a 200x100 rectangle an offset of (50, 50) scales to (0.5, 1), which is shortened to about
    // (0.45, 0.89). A zero-sized axis gives 0 instead of dividing by zero.
    const Vector2 scaled{half.x != 0.0f ? offset.x / half.x : 0.0f,
                         half.y != 0.0f ? offset.y / half.y : 0.0f};
    _position = Vector2::ClampMagnitude(scaled, 1.0f);
    // Multiplying by the half size turns the shortened position back into rectangle units, so the
    // handle stops where the position does.
    if (RectTransform* knob = handle.get())
        knob->SetAnchoredPosition(Vector2::Scale(_position, half) * handleRange);
}

void Joystick::Rest()
{
    _pointerId.reset();
    _position = Vector2::zero();
    if (RectTransform* knob = handle.get())
        knob->SetAnchoredPosition(Vector2::zero());
}
