#include "content/ui/Widgets.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"

RectTransform& Widgets::Rect(const std::string& name, Transform& parent, const Vector2& anchor,
                             const Vector2& position, const Vector2& size)
{
    RectTransform& rect = UI::CreateObject(name, &parent);
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

RectTransform& Widgets::Stretch(const std::string& name, Transform& parent)
{
    RectTransform& rect = UI::CreateObject(name, &parent);
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
    return rect;
}

Image& Widgets::Panel(RectTransform& rect, const Color& color)
{
    Image& image = rect.gameObject().AddComponent<Image>();
    image.color = color;
    return image;
}

Text& Widgets::Label(RectTransform& rect, const std::string& text, int fontSize, const Color& color)
{
    Text& label = rect.gameObject().AddComponent<Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.color = color;
    label.alignment = TextAnchor::MiddleCenter;
    label.raycastTarget = false;
    return label;
}

Button& Widgets::LabelButton(const std::string& name, Transform& parent, const Vector2& anchor,
                             const Vector2& position, const Vector2& size, const std::string& text,
                             const Color& color)
{
    RectTransform& rect = Rect(name, parent, anchor, position, size);
    Panel(rect, color);
    Button& button = rect.gameObject().AddComponent<Button>();
    Label(Stretch("Text", rect), text, 22, Color::white());
    return button;
}
