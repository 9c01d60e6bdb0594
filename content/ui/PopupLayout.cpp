/*
 * Holds the measures and parts that popups have in common, so that they look alike and their
 * builders deal just with their own content.
 */
#include "content/ui/PopupLayout.h"

#include "content/ui/FixedGrid.h"
#include "content/ui/Theme.h"
#include "content/ui/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {
// Popups stand clear of the bottom toolbar and of the top of a phone's short screen.
constexpr float kAboveToolbar = 50.0f;
} // namespace

// The title is centred in the band: half of 76 puts it 38 below the top, level with the close
// button. Its width leaves 80 free on both sides, and the close button takes 12 to 72 from the
// right edge, so a long title stays clear of it.
RectTransform& PopupLayout::Popup(const std::string& name, RectTransform& root, const Vector2& size,
                                  const std::string& title)
{
    RectTransform& rect = Widgets::Rect(name, root, Anchor::kCentre, {0, kAboveToolbar}, size);
    rect.gameObject().SetActive(false);
    Widgets::Card(rect, Theme::kPopup, Theme::kPanelRadius);
    Widgets::Label(Widgets::Rect("Title", rect, Anchor::kTop, {0, -kTitleBand * 0.5f}, {size.x - 160, 44}),
                   title, Theme::kTitleText, Color::white());
    return rect;
}

Button& PopupLayout::CloseButton(RectTransform& popup)
{
    return Widgets::LabelButton("CloseButton", popup, Anchor::kTopRight, {-42, -38}, {60, 54}, "X",
                                Theme::kAccent);
}

// The position is the label's centre, measured from the parent's top left corner, although the
// text is aligned left: for a left edge at 130 and a width of 150, pass x = 205.
Text& PopupLayout::LeftLabel(const std::string& name, RectTransform& parent, const Vector2& position,
                             const Vector2& size, int fontSize)
{
    Text& label = Widgets::Label(Widgets::Rect(name, parent, Anchor::kTopLeft, position, size), "", fontSize,
                                 Color::white());
    label.alignment = TextAnchor::MiddleLeft;
    return label;
}

// Spacing keeps FixedGrid's default of 10; the grid is returned so that a caller can change it.
FixedGrid& PopupLayout::Grid(RectTransform& content, const Vector2& cellSize, int columns)
{
    FixedGrid& grid = content.gameObject().AddComponent<FixedGrid>();
    grid.cellSize = cellSize;
    grid.columns = columns;
    return grid;
}

// The pointer is to the registered template and not to the temporary built here, so popups may
// keep it.
const Template* PopupLayout::TemplateAt(const char* path, const char* name, Template::Builder builder)
{
    return &Resources::RegisterOnce(path, Template(name, std::move(builder)));
}
