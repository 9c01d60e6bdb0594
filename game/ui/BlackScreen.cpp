#include "game/ui/BlackScreen.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace {
constexpr float kShowSeconds = 1.0f;
constexpr float kHideSeconds = 0.5f;
} // namespace

void BlackScreen::Show(const std::string& text)
{
    if (_text)
        _text->text = text;
    gameObject().SetActive(true);
    if (_canvasGroup)
        _canvasGroup->SetAlpha(0.0f);
    FadeTo(1.0f, kShowSeconds, false);
}

void BlackScreen::Hide()
{
    if (_canvasGroup)
        _canvasGroup->SetAlpha(1.0f);
    FadeTo(0.0f, kHideSeconds, true);
}

void BlackScreen::FadeTo(float alpha, float seconds, bool deactivateAfter)
{
    if (!_canvasGroup)
        return;
    CanvasGroup& group = *_canvasGroup;
    // Linked to the screen's own object as well as aimed at the group: the end of the fade touches
    // that object, which the group need not belong to.
    GameObject& object = gameObject();
    Tween fade = Tweens::To([&group] { return group.alpha(); }, [&group](float a) { group.SetAlpha(a); },
                            alpha, seconds)
                     .SetTarget(group)
                     .SetLink(object);
    if (deactivateAfter)
        fade.OnComplete([&object] { object.SetActive(false); });
}
