/*
 * Puts together the pieces that layouts are made of and returns them by reference, so that the
 * caller can adjust them further. Rect and Stretch create an object; Panel, Card and Label add the
 * drawn component to a rectangle that already exists. LabelButton chains them: a placed rectangle,
 * its face, the button, then a stretched child that carries the outlined text.
 */
#include "content/ui/Widgets.h"

#include "content/ui/Theme.h"
#include "content/ui/UISprites.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"

#include <algorithm>

namespace {
// The label sits above the button's lip.
constexpr float kLipLift = 2.0f;
// A share of the button's height: 60 high gives 60 * 0.42 = 25.2, cut to 25 when it lies within
// the limits.
constexpr float kButtonTextShare = 0.42f;
constexpr float kLargestButtonText = 32.0f;
} // namespace

// Both anchors share one point, so the rectangle keeps its size when the parent's changes, and the
// size delta is its full size.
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

Image& Widgets::Card(RectTransform& rect, const Color& color, int radius)
{
    Image& image = Panel(rect, color);
    image.sprite = UISprites::Panel(radius);
    image.type = Image::Type::Sliced;
    return image;
}

Text& Widgets::Label(RectTransform& rect, const std::string& text, int fontSize, const Color& color)
{
    Text& label = rect.gameObject().AddComponent<Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.color = color;
    label.alignment = TextAnchor::MiddleCenter;
    // Keeps the text from catching the pointer in place of the button it lies on.
    label.raycastTarget = false;
    return label;
}

Text& Widgets::Outlined(Text& text)
{
    Outline& outline = text.gameObject().AddComponent<Outline>();
    outline.effectColor = Theme::kTextOutline;
    outline.effectDistance = {1.5f, 1.5f};
    return text;
}

Button& Widgets::LabelButton(const std::string& name, Transform& parent, const Vector2& anchor,
                             const Vector2& position, const Vector2& size, const std::string& text,
                             const Color& color)
{
    RectTransform& rect = Rect(name, parent, anchor, position, size);
    Image& face = Panel(rect, color);
    // Corners are held to half the height: a button 20 high gets a radius of 10 at most.
    face.sprite = UISprites::Button(std::min(Theme::kButtonRadius, static_cast<int>(size.y * 0.5f)));
    face.type = Image::Type::Sliced;
    Button& button = rect.gameObject().AddComponent<Button>();
    RectTransform& textRect = Stretch("Text", rect);
    // Stretch left the area at zero; this shifts all of it up, so the text centres on the face.
    textRect.SetAnchoredPosition({0, kLipLift});
    const int fontSize = static_cast<int>(
        Mathf::Clamp(size.y * kButtonTextShare, static_cast<float>(Theme::kSmallText), kLargestButtonText));
    Outlined(Label(textRect, text, fontSize, Color::white()));
    return button;
}
