#pragma once

#include "engine/ui/PointerEventData.h"

// Implemented by a component that wants to know when the pointer goes down over the element. The event system
// calls the handlers of the nearest object, from the element hit upwards, that has one.
class IPointerDownHandler
{
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};
