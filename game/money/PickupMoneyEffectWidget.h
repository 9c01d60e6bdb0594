#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class CanvasGroup;
class Text;

// One floating "+N": fades in while it rises, holds, fades out and destroys itself after
// kLifeSeconds.
class PickupMoneyEffectWidget : public Behaviour
{
public:
    void Initialize(int count);

    static constexpr float kFadeInSeconds = 0.3f;
    static constexpr float kFadeOutDelaySeconds = 1.0f;
    static constexpr float kFadeOutSeconds = 0.5f;
    static constexpr float kRiseSeconds = 0.5f;
    static constexpr float kRiseDistance = 50.0f;
    static constexpr float kLifeSeconds = kFadeOutDelaySeconds + kFadeOutSeconds;

    Ref<CanvasGroup> _canvasGroup;
    Ref<Text> _text;
};
