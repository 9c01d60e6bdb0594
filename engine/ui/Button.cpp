/*
 * Passes a pointer click on to `onClick` while the button is interactable.
 */
#include "engine/ui/Button.h"

void Button::OnPointerClick(const PointerEventData&)
{
    if (IsInteractable())
        onClick.Invoke();
}
