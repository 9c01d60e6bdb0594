#pragma once

#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

// Raises `onClick` when clicked while interactable. `onClick.Invoke()` from code raises it whatever
// the button's state.
class Button : public Selectable, public IPointerClickHandler
{
public:
    UIEvent<> onClick;

    void OnPointerClick(const PointerEventData& data) override;
};
