/*
 * Keeps a value inside a range and mirrors it in the fill rectangle's anchors. Value changes pass
 * through Set, which constrains, stores, redraws and then notifies, so listeners find the slider
 * already up to date.
 */
#include "engine/ui/Slider.h"

#include "engine/math/Mathf.h"

#include <cmath>

float Slider::Constrain(float value) const
{
    // A NaN must go first: it differs even from itself, so the equality test in Set would never
    // stop it.
    if (std::isnan(value))
        value = _minValue;
    if (_wholeNumbers)
        value = Mathf::Round(value);
    // Clamping comes after rounding, so the range has the last word: in 0..2.6 with whole numbers,
    // 2.6 rounds to 3 and ends as 2.6.
    return Mathf::Clamp(value, _minValue, _maxValue);
}

void Slider::Set(float value, bool notify)
{
    const float constrained = Constrain(value);
    if (constrained == _value)
        return;
    _value = constrained;
    UpdateFill();
    if (notify)
        onValueChanged.Invoke(_value);
}

void Slider::SetValue(float value)
{
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value)
{
    Set(value, false);
}

void Slider::SetMinValue(float minValue)
{
    if (std::isnan(minValue))
        return;
    _minValue = minValue;
    Set(_value, true);
    // Needed even when Set found the value unchanged, because the fraction depends on the range: 5
    // is half of 0..10 but a quarter of 0..20.
    UpdateFill();
}

void Slider::SetMaxValue(float maxValue)
{
    if (std::isnan(maxValue))
        return;
    _maxValue = maxValue;
    Set(_value, true);
    UpdateFill();
}

void Slider::SetWholeNumbers(bool wholeNumbers)
{
    _wholeNumbers = wholeNumbers;
    Set(_value, true);
}

float Slider::normalizedValue() const
{
    return Mathf::InverseLerp(_minValue, _maxValue, _value);
}

void Slider::SetNormalizedValue(float fraction)
{
    // With whole numbers the result snaps: 0.5 of 0..5 is 2.5, which becomes 2.
    SetValue(Mathf::Lerp(_minValue, _maxValue, fraction));
}

void Slider::SetDirection(Direction direction)
{
    _direction = direction;
    UpdateFill();
}

void Slider::SetFillRect(RectTransform* fill)
{
    _fillRect = fill;
    UpdateFill();
}

void Slider::UpdateFill()
{
    RectTransform* fill = _fillRect.get();
    if (fill == nullptr)
        return;
    const float fraction = normalizedValue();
    // Starting from the present anchors leaves the axis across the bar as it was set up.
    Vector2 min = fill->anchorMin();
    Vector2 max = fill->anchorMax();
    switch (_direction) {
    case Direction::LeftToRight:
        min.x = 0.0f;
        max.x = fraction;
        break;
    case Direction::RightToLeft:
        // Filled from the far end: a fraction of 0.25 spans 0.75 to 1.
        min.x = 1.0f - fraction;
        max.x = 1.0f;
        break;
    case Direction::BottomToTop:
        min.y = 0.0f;
        max.y = fraction;
        break;
    case Direction::TopToBottom:
        min.y = 1.0f - fraction;
        max.y = 1.0f;
        break;
    }
    fill->SetAnchorMin(min);
    fill->SetAnchorMax(max);
}
