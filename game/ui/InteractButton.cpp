/*
 * Moves the button to its stored world point again in each LateUpdate, and fills its two labels,
 * skipping a missing one.
 */
#include "game/ui/InteractButton.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/ui/ScreenAnchor.h"

void InteractButton::LateUpdate()
{
    ScreenAnchor::Follow(transform(), _canvasGroup.get(), _worldPoint);
}

void InteractButton::SetText(const std::string& mainText, const std::string& upText)
{
    if (_text)
        _text->text = mainText;
    if (_upText)
        _upText->text = upText;
}
