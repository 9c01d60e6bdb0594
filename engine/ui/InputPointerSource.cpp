/*
 * Reports either the fingers or the mouse as pointer samples, remembering the previous finger ids
 * between calls.
 */
#include "engine/ui/InputPointerSource.h"

#include "engine/input/Input.h"

void InputPointerSource::Sample(std::vector<PointerSample>& pointers)
{
    const int touchCount = Input::touchCount();
    if (touchCount == 0) {
        _fingers.clear();
        pointers.push_back({PointerEventData::kMousePointerId, Vector2(Input::mousePosition()),
                            Input::GetMouseButton(0), Input::GetMouseButtonDown(0),
                            Input::GetMouseButtonUp(0)});
        return;
    }
    std::set<int> fingers;
    for (int i = 0; i < touchCount; ++i) {
        const Touch touch = Input::GetTouch(i);
        const bool ended = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        // A finger first seen as ended also counts as begun, so a tap within one frame yields both
        // press and release. If it was in the previous sample, only the release is reported.
        const bool began = touch.phase == TouchPhase::Began || (ended && _fingers.count(touch.fingerId) == 0);
        pointers.push_back({touch.fingerId, touch.position, !ended, began, ended});
        fingers.insert(touch.fingerId);
    }
    _fingers = std::move(fingers);
}
