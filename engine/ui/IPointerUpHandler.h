#pragma once

#include "engine/ui/PointerEventData.h"

// Implemented by a component that wants to know when the pointer that went down over the element comes up,
// wherever it is. The event system calls the handlers of the nearest object, from the element hit upwards,
// that has one.
class IPointerUpHandler
{
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};
