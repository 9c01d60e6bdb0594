#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <string>

class Button;
class CanvasGroup;
class RectTransform;
class Text;

// The action button that floats over the world point of whatever the player stands at.
class InteractButton : public Behaviour
{
public:
    void LateUpdate() override;

    void SetWorldPoint(const Vector3& worldPoint) { _worldPoint = worldPoint; }
    const Vector3& worldPoint() const { return _worldPoint; }
    void SetText(const std::string& mainText, const std::string& upText);
    ::Button* Button() const { return _button.get(); }

    Ref<CanvasGroup> _canvasGroup;
    Ref<RectTransform> buttonRectTransform;
    Ref<::Button> _button;
    Ref<Text> _upText;
    Ref<Text> _text;

private:
    Vector3 _worldPoint;
};
