/*
 * Shows the panel with its circle, finger and caption gathered around one screen point. Both
 * public highlight methods end in HighlightItem, which first converts a world position. Close
 * hides the panel before it raises OnClose, so a listener can highlight something else from inside
 * the callback and the panel stays open.
 */
#include "game/tutorial/TutorialHighlightPanel.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace {
// Hidden and shown again, so that the animations of its object start over.
void Restart(const Ref<RectTransform>& rect)
{
    if (!rect)
        return;
    rect->gameObject().SetActive(false);
    rect->gameObject().SetActive(true);
}
} // namespace

void TutorialHighlightPanel::HighlightRectItem(const Vector3& position, float scale, const std::string& text)
{
    HighlightItem(position, false, scale, text);
}

void TutorialHighlightPanel::HighlightWorldItem(const Vector3& position, float scale, const std::string& text)
{
    HighlightItem(position, true, scale, text);
}

void TutorialHighlightPanel::HighlightItem(Vector3 position, bool worldPosition, float scale,
                                           const std::string& text)
{
    // The panel comes first, because objects beneath it cannot become active in the scene while it
    // is off.
    gameObject().SetActive(true);
    Restart(_finger);
    Restart(_highlight);
    if (worldPosition) {
        if (const Camera* camera = Camera::main())
            position = camera->WorldToScreenPoint(position);
    }
    if (_finger)
        _finger->SetPosition(position);
    if (!_highlight)
        return;
    _highlight->SetPosition(position);
    // Scaled before the caption is placed, since the lossyScale read below includes this scale.
    _highlight->SetLocalScale({scale, scale, scale});
    if (_text) {
        // Half the circle's height on the screen, so the caption clears it at any canvas scale.
        const float raise = _highlight->rect().height * _highlight->lossyScale().y * 0.5f;
        // A circle 200 high at a total scale of 0.5 lifts the caption by 50. The caption keeps its
        // own depth.
        _text->SetPosition({OnScreen(position.x), position.y + raise, _text->position().z});
    }
    if (_textPro)
        _textPro->text = text;
}

// The caption's middle, moved in from the screen's side as far as the caption would reach past it.
float TutorialHighlightPanel::OnScreen(float x) const
{
    const auto* screen = dynamic_cast<const RectTransform*>(&transform());
    if (screen == nullptr)
        return x;
    const Rect area = screen->rect();
    // The panel's edges are brought into the same space as x, so the canvas scale is already in
    // them.
    const float left = screen->TransformPoint({area.x, 0, 0}).x;
    const float right = screen->TransformPoint({area.xMax(), 0, 0}).x;
    // Relies on the caller having checked _text.
    const float half = _text->rect().width * _text->lossyScale().x * 0.5f;
    // A caption as wide as the panel, or wider, is centred. Past this check the lower bound lies
    // below the upper one, as std::clamp requires.
    if (right - left <= 2 * half)
        return (left + right) * 0.5f;
    // With edges at 0 and 1000 and a half width of 150, an x of 950 becomes 850 and an x of 500
    // stays.
    return std::clamp(x, left + half, right - half);
}

void TutorialHighlightPanel::Close()
{
    gameObject().SetActive(false);
    OnClose.Invoke();
}

void TutorialHighlightPanel::InsideClick()
{
    if (_closeOnClick == CloseOnClick::anywhere || _closeOnClick == CloseOnClick::circleInside)
        Close();
}

void TutorialHighlightPanel::OutsideClick()
{
    if (_closeOnClick == CloseOnClick::anywhere || _closeOnClick == CloseOnClick::circleOutside)
        Close();
}
