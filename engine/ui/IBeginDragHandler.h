#pragma once

#include "engine/ui/PointerEventData.h"

// Implemented by a component that wants to know when a drag that started on the element begins to move. The
// event system calls the handlers of the nearest object, from the element hit upwards, that has one.
class IBeginDragHandler
{
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& data) = 0;
};
