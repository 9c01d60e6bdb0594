/*
 * Sets the text and starts tweens that then run by themselves. It is fully visible at 0.3 seconds,
 * stops rising at 0.5, starts to fade at 1.0 and is destroyed at 1.5.
 */
#include "game/money/PickupMoneyEffectWidget.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace {
// The getter and setter keep a raw pointer to the group, so they must not run after it is gone.
Tween Fade(CanvasGroup& group, float alpha, float seconds)
{
    CanvasGroup* target = &group;
    return Tweens::To([target] { return target->alpha(); }, [target](float a) { target->SetAlpha(a); }, alpha,
                      seconds)
        .SetTarget(group);
}
} // namespace

void PickupMoneyEffectWidget::Initialize(int count)
{
    if (_text)
        _text->text = Format("+{0}", count);
    GameObject& object = gameObject();
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(0.0f);
        Fade(*_canvasGroup, 1.0f, kFadeInSeconds);
        Fade(*_canvasGroup, 0.0f, kFadeOutSeconds).SetDelay(kFadeOutDelaySeconds).OnComplete([&object] {
            Object::Destroy(object);
        });
    } else {
        // Without its fade the text would never go; it still lives its usual time.
        Object::Destroy(object, kLifeSeconds);
    }
    // Relative, so it ends 50 units above where it started, not at height 50.
    Tweens::LocalMoveY(transform(), kRiseDistance, kRiseSeconds).SetRelative();
}
