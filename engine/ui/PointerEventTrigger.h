/*
 * Passes six pointer callbacks on to bindable events, handing over the same record unchanged and
 * keeping no state of its own.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

// Pointer events of its object as events that content binds to. Code may raise a handler itself,
// for example `OnPointerDown(PointerEventData{})` to press the element without a pointer.
class PointerEventTrigger : public Behaviour,
                            public IPointerDownHandler,
                            public IPointerUpHandler,
                            public IPointerClickHandler,
                            public IBeginDragHandler,
                            public IDragHandler,
                            public IEndDragHandler
{
public:
    // Bound or not, these events make the object a receiver: while the component is enabled, the
    // search for down, click and drag handlers stops here, and parents do not get those events
    // from hits at or below this object.
    Event<const PointerEventData&> onPointerDown;
    Event<const PointerEventData&> onPointerUp;
    Event<const PointerEventData&> onPointerClick;
    Event<const PointerEventData&> onBeginDrag;
    Event<const PointerEventData&> onDrag;
    Event<const PointerEventData&> onEndDrag;

    void OnPointerDown(const PointerEventData& data) override { onPointerDown.Invoke(data); }
    void OnPointerUp(const PointerEventData& data) override { onPointerUp.Invoke(data); }
    void OnPointerClick(const PointerEventData& data) override { onPointerClick.Invoke(data); }
    void OnBeginDrag(const PointerEventData& data) override { onBeginDrag.Invoke(data); }
    // The drag threshold is left at its default, so small movements raise no drag event unless
    // another drag handler on the object opts out.
    void OnDrag(const PointerEventData& data) override { onDrag.Invoke(data); }
    void OnEndDrag(const PointerEventData& data) override { onEndDrag.Invoke(data); }
};
