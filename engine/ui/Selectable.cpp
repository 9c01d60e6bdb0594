/*
 * Answers afresh on each call, asking the canvas groups last.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"

bool Selectable::IsInteractable() const
{
    return interactable && isActiveAndEnabled() && CanvasGroup::InteractableFor(gameObject());
}
