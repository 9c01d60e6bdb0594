#pragma once

#include "engine/ui/PointerEventData.h"

// Implemented by a component that wants to know when the pointer comes up over the element it went down on.
// The event system calls the handlers of the nearest object, from the element hit upwards, that has one.
class IPointerClickHandler
{
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};
