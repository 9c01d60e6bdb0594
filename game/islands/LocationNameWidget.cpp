/*
 * Copies an island's title, colour and label point into the widget once, then keeps the widget at
 * that point on the screen after each frame's updates.
 */
#include "game/islands/LocationNameWidget.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/islands/Location.h"
#include "game/ui/ScreenAnchor.h"

void LocationNameWidget::SetLocation(const Location& location)
{
    if (location.TitlePoint)
        _worldPoint = location.TitlePoint->position();
    if (_text) {
        _text->text = location.Title;
        _text->color = location.TitleColor;
    }
    if (_image)
        _image->color = location.TitleColor;
}

void LocationNameWidget::LateUpdate()
{
    ScreenAnchor::Follow(transform(), _canvasGroup.get(), _worldPoint);
}
