#pragma once

#include "engine/ui/PointerEventData.h"

// Implemented by a component that follows a drag started on it: called in every frame in which the
// dragging pointer moves. The drag begins once the pointer has moved the event system's drag
// threshold away from where it went down, or at its first move for a handler that opts out.
class IDragHandler
{
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& data) = 0;
    virtual bool usesDragThreshold() const { return true; }
};
