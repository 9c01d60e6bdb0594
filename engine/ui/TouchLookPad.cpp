/*
 * Follows one finger at a time and sums its movement for the current frame. The frame stamp makes
 * old movement expire by itself, so nothing has to clear it each frame.
 */
#include "engine/ui/TouchLookPad.h"

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"

Vector2 TouchLookPad::lookInput() const
{
    return _deltaFrame == Time::frameCount() ? _delta : Vector2::zero();
}

void TouchLookPad::OnPointerDown(const PointerEventData& data)
{
    if (!_pointerId)
        _pointerId = data.pointerId;
}

void TouchLookPad::OnDrag(const PointerEventData& data)
{
    // An empty id equals no pointer, so drags are ignored until a press has claimed the pad.
    if (_pointerId != data.pointerId)
        return;
    const Canvas* canvas = GetComponentInParent<Canvas>();
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    // A 30 pixel drag at scale 2 and sensitivity 0.1 adds 1.5.
    const Vector2 delta = data.delta / scale * sensitivity;
    if (_deltaFrame != Time::frameCount()) {
        _delta = Vector2::zero();
        _deltaFrame = Time::frameCount();
    }
    _delta += delta;
}

void TouchLookPad::OnPointerUp(const PointerEventData& data)
{
    // Another finger lifting changes nothing; movement already summed this frame stays readable.
    if (_pointerId == data.pointerId)
        _pointerId.reset();
}

void TouchLookPad::OnDisable()
{
    _pointerId.reset();
    _deltaFrame = -1;
}
