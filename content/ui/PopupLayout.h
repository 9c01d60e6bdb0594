#pragma once

#include "engine/core/Template.h"
#include "engine/math/Vector2.h"

#include <string>

class Button;
class FixedGrid;
class RectTransform;
class Text;

// The parts the main canvas's popups share: the card with its title band, the close button, a
// list grid and left-aligned labels; templates of entries are registered once per run.
class PopupLayout
{
public:
    // The height of the title band along a popup's top.
    static constexpr float kTitleBand = 76.0f;
    static constexpr int kEntryRadius = 14;

    // Switched off before its components come: they wake, and lists are built, only when it is
    // first shown.
    static RectTransform& Popup(const std::string& name, RectTransform& root, const Vector2& size,
                                const std::string& title);
    static Button& CloseButton(RectTransform& popup);
    static Text& LeftLabel(const std::string& name, RectTransform& parent, const Vector2& position,
                           const Vector2& size, int fontSize);
    static FixedGrid& Grid(RectTransform& content, const Vector2& cellSize, int columns);
    static const Template* TemplateAt(const char* path, const char* name, Template::Builder builder);
};
