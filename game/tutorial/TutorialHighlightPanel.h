#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <string>

class RectTransform;
class Text;

// A panel over the whole screen with a highlight circle, a pointing finger and a caption above the
// circle. A click inside or outside the circle closes it as its CloseOnClick mode allows, and the
// close is announced through OnClose.
class TutorialHighlightPanel : public Behaviour
{
public:
    enum class CloseOnClick
    {
        disabled = 0,
        anywhere = 1,
        circleInside = 2,
        circleOutside = 3,
    };

    // A screen position, used as it is.
    void HighlightRectItem(const Vector3& position, float scale, const std::string& text);
    // A world position, seen through the main camera.
    void HighlightWorldItem(const Vector3& position, float scale, const std::string& text);
    void Close();
    // The handlers of a press inside and outside the circle, bound in the scene.
    void InsideClick();
    void OutsideClick();

    CloseOnClick closeOnClick() const { return _closeOnClick; }
    void SetCloseOnClick(CloseOnClick mode) { _closeOnClick = mode; }

    Event<> OnClose;

    Ref<RectTransform> _highlight;
    Ref<RectTransform> _finger;
    Ref<RectTransform> _text;
    Ref<Text> _textPro;
    CloseOnClick _closeOnClick = CloseOnClick::circleInside;

private:
    void HighlightItem(Vector3 position, bool worldPosition, float scale, const std::string& text);
    float OnScreen(float x) const;
};
