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
// the usual leaves (flat panel, rounded card, label, button) in the theme's look.
class Widgets
{
public:
    static RectTransform& Rect(const std::string& name, Transform& parent, const Vector2& anchor,
                               const Vector2& position, const Vector2& size);
    static RectTransform& Stretch(const std::string& name, Transform& parent);
    // A flat rectangle of colour: bars and fills.
    static Image& Panel(RectTransform& rect, const Color& color);
    // A rounded panel with a lighter rim.
    static Image& Card(RectTransform& rect, const Color& color, int radius);
    static Text& Label(RectTransform& rect, const std::string& text, int fontSize, const Color& color);
    // Rings the text with the theme's dark outline, for texts that stand over the world.
    static Text& Outlined(Text& text);
    // A rounded button with a lip and a centred label sized for its height.
    static Button& LabelButton(const std::string& name, Transform& parent, const Vector2& anchor,
                               const Vector2& position, const Vector2& size, const std::string& text,
                               const Color& color);
};
