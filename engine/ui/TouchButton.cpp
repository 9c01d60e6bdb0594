/*
 * Tracks which pointers hold the button and stamps the frame of the first press and the last
 * release, so the per-frame queries only compare frame numbers.
 */
#include "engine/ui/TouchButton.h"

#include "engine/core/Time.h"

#include <algorithm>

bool TouchButton::pressedThisFrame() const
{
    return _pressedFrame == Time::frameCount();
}

bool TouchButton::releasedThisFrame() const
{
    return _releasedFrame == Time::frameCount();
}

void TouchButton::OnPointerDown(const PointerEventData& data)
{
    // A repeated id would need two releases to clear.
    if (std::find(_pointers.begin(), _pointers.end(), data.pointerId) != _pointers.end())
        return;
    if (_pointers.empty())
        _pressedFrame = Time::frameCount();
    _pointers.push_back(data.pointerId);
}

void TouchButton::OnPointerUp(const PointerEventData& data)
{
    const auto it = std::find(_pointers.begin(), _pointers.end(), data.pointerId);
    if (it == _pointers.end())
        return;
    _pointers.erase(it);
    if (_pointers.empty())
        _releasedFrame = Time::frameCount();
}

void TouchButton::OnDisable()
{
    // Drops the held pointers without stamping a release frame.
    _pointers.clear();
}
