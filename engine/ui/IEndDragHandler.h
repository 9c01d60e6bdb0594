#pragma once

#include "engine/ui/PointerEventData.h"

// Implemented by a component that wants to know when the pointer of a drag that started on the element comes
// up. The event system calls the handlers of the nearest object, from the element hit upwards, that has one.
class IEndDragHandler
{
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& data) = 0;
};
