#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

#include <string>

class Button;
class Image;
class RectTransform;
class Text;
class Transform;

// Small builders for the layouts: a rectangle placed by anchor, pivot, position and size, and
// the usual leaves (panel, label, button).
class Widgets
{
public:
    static RectTransform& Rect(const std::string& name, Transform& parent, const Vector2& anchor,
                               const Vector2& position, const Vector2& size);
    static RectTransform& Stretch(const std::string& name, Transform& parent);
    static Image& Panel(RectTransform& rect, const Color& color);
    static Text& Label(RectTransform& rect, const std::string& text, int fontSize, const Color& color);
    static Button& LabelButton(const std::string& name, Transform& parent, const Vector2& anchor,
                               const Vector2& position, const Vector2& size, const std::string& text,
                               const Color& color);
};
