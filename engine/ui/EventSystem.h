#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerSource.h"
#include "engine/ui/RaycastResult.h"

#include <map>
#include <memory>
#include <vector>

class GameObject;

// Sends the pointer to the user interface, once a frame after the input sample.
//
// A pointer hits the topmost raycast-target graphic under it (RaycastAll). Each event goes to the
// nearest object, from the element hit upwards, that has a handler for it (IPointerDownHandler and
// the others); every enabled handler component on that object is called.
// - Down: pointer-down handlers. The click, up and drag receivers are chosen at the same moment.
// - Up: pointer-up handlers of the object that received the down (or, without one, of the click
//   receiver), wherever the pointer is now; then a click when the pointer comes up over the same
//   click receiver it went down on; then the end of a drag.
// - Drag: the receiver is the nearest object with an IDragHandler; the drag begins (its
//   IBeginDragHandler) once the pointer is `pixelDragThreshold` pixels from where it went down, or
//   at its first move for a handler that opts out of the threshold, then follows every move.
// Handlers on objects that have gone inactive meanwhile are not called.
class EventSystem : public EngineSystem
{
public:
    EventSystem();
    ~EventSystem() override;

    // The event system of the current engine, installed the first time the user interface needs it.
    static EventSystem& Get();

    float pixelDragThreshold = 10.0f;

    // The engine's input (mouse and touches) unless replaced.
    void SetPointerSource(std::unique_ptr<PointerSource> source);

    // Every raycast-target graphic under the point on active canvases, topmost first. Subtrees whose
    // canvas groups do not block raycasts are left out.
    std::vector<RaycastResult> RaycastAll(const Vector2& screenPoint) const;
    // Whether the pointer was over a user-interface element when it was last sampled: the mouse by
    // default, a finger by its id (while fingers are down the mouse is not reported).
    bool IsPointerOverGameObject(int pointerId = PointerEventData::kMousePointerId) const;

    void DispatchPointer() override;

private:
    struct Pointer
    {
        PointerEventData data;
        bool pressed = false;
        Ref<GameObject> downReceiver;
        Ref<GameObject> upReceiver;
        Ref<GameObject> clickReceiver;
        Ref<GameObject> dragReceiver;
    };

    void Follow(Pointer& pointer, const PointerSample& sample);
    void Press(Pointer& pointer);
    void Move(Pointer& pointer);
    void Release(Pointer& pointer);
    GameObject* TopmostHit(const Vector2& screenPoint) const;

    std::unique_ptr<PointerSource> _source;
    std::map<int, Pointer> _pointers;
};
