#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEvent.h"

// A bar showing a value within minValue..maxValue: the fill rectangle's anchors along the bar's
// direction span the value's fraction of the range. The value is always kept within the range
// (tested against the minimum first, so a minimum above the maximum wins) and, with
// `wholeNumbers`, rounded half to even.
class Slider : public Behaviour
{
public:
    enum class Direction
    {
        LeftToRight,
        RightToLeft,
        BottomToTop,
        TopToBottom,
    };

    // Raised with the new value whenever it changes, also when a range change moves it.
    UIEvent<float> onValueChanged;

    float value() const { return _value; }
    // Not-a-number counts as the minimum.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float minValue() const { return _minValue; }
    float maxValue() const { return _maxValue; }
    // Ignored when not a number.
    void SetMinValue(float minValue);
    void SetMaxValue(float maxValue);
    bool wholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool wholeNumbers);
    // The value's fraction of the range, 0 for an empty range.
    float normalizedValue() const;
    void SetNormalizedValue(float fraction);

    Direction direction() const { return _direction; }
    void SetDirection(Direction direction);
    RectTransform* fillRect() const { return _fillRect.get(); }
    void SetFillRect(RectTransform* fill);

private:
    float Constrain(float value) const;
    void Set(float value, bool notify);
    void UpdateFill();

    float _minValue = 0.0f;
    float _maxValue = 1.0f;
    float _value = 0.0f;
    bool _wholeNumbers = false;
    Direction _direction = Direction::LeftToRight;
    Ref<RectTransform> _fillRect;
};
