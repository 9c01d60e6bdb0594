/*
 * Swings a power bar between its ends and turns the value where it stops into a grade. StartThrow
 * resets and shows the bar, Update moves it while _isThrowing is set, and CompleteThrow freezes it
 * and returns the power. The grade animation outlasts the throw and hides the bar when it
 * completes, so _gradeSequence is killed before a new throw or grade begins.
 */
#include "game/ui/fishing/ThrowingPowerSlider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Color.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <iterator>

namespace {
struct Grade
{
    float minPower;
    const char* text;
    Color color;
};

// Best first; the last one takes every power below the others.
constexpr Grade kGrades[] = {
    {0.85f, "Perfect", {0, 1, 0, 1}},
    {0.4f, "Normal", {1, 0.92156863f, 0.015686275f, 1}},
    {0.0f, "Weak", {1, 0, 0, 1}},
};

const Grade& GradeOf(float power)
{
    // The first match wins, so the thresholds must stay in descending order: 0.85 is Perfect, 0.84
    // is Normal and 0.39 is Weak.
    for (const Grade& grade : kGrades) {
        if (power >= grade.minPower)
            return grade;
    }
    return kGrades[std::size(kGrades) - 1];
}

// Changes only the alpha, so the grade's colour survives the fade. The accessors hold a plain
// pointer, so the label must outlive the tween.
Tween FadeText(Text& label, float alpha, float seconds)
{
    Text* text = &label;
    return Tweens::To([text] { return text->color.a; }, [text](float value) { text->color.a = value; }, alpha,
                      seconds)
        .SetTarget(label);
}
} // namespace

void ThrowingPowerSlider::StartThrow()
{
    // A grade still fading from the previous throw would otherwise hide this bar mid-swing.
    _gradeSequence.Kill();
    if (_powerText)
        _powerText->gameObject().SetActive(false);
    if (_throwingPowerSlider) {
        _throwingPowerSlider->gameObject().SetActive(true);
        _throwingPowerSlider->SetValue(0.0f);
    }
    _isThrowing = true;
    _isIncreasing = true;
}

float ThrowingPowerSlider::CompleteThrow()
{
    // The bar stays visible at this value while the grade is shown.
    const float power = _throwingPowerSlider ? _throwingPowerSlider->value() : 0.0f;
    _isThrowing = false;
    ShowGrade(power);
    return power;
}

void ThrowingPowerSlider::Update()
{
    if (!_isThrowing || !_throwingPowerSlider)
        return;
    Slider& bar = *_throwingPowerSlider;
    const float step = _sliderSpeed * Time::deltaTime();
    // At the default speed of 2, a sweep from 0 to 1 takes about half a second, so the bar is back
    // at 0 after about one second.
    if (_isIncreasing) {
        bar.SetValue(bar.value() + step);
        if (bar.value() >= 1.0f)
            _isIncreasing = false;
    } else {
        bar.SetValue(bar.value() - step);
        if (bar.value() <= 0.0f)
            _isIncreasing = true;
    }
}

void ThrowingPowerSlider::ShowGrade(float power)
{
    // Two sequences would fight over the same label, and the older one would hide the bar too
    // early.
    _gradeSequence.Kill();
    if (!_powerText)
        return;
    Text& label = *_powerText;
    const Grade& grade = GradeOf(power);
    label.text = grade.text;
    label.color = grade.color;
    label.color.a = 0.0f;
    // A punch killed halfway can leave the label scaled, and the next punch would start from that
    // size.
    label.transform().SetLocalScale(Vector3::one());
    label.gameObject().SetActive(true);

    // The fade-in (0.2 s) and the punch (0.4 s) start together, then come 1.2 s of rest and a 0.4
    // s fade-out, about 2 s in all.
    _gradeSequence = Tweens::CreateSequence();
    _gradeSequence.Append(FadeText(label, 1.0f, 0.2f))
        .Join(Tweens::PunchScale(label.transform(), {0.4f, 0.4f, 0.4f}, 0.4f, 8, 1.0f))
        .AppendInterval(1.2f)
        .Append(FadeText(label, 0.0f, 0.4f));
    // The callback uses this widget, so the sequence is linked to the widget's own object.
    _gradeSequence
        .OnComplete([this] {
            if (_throwingPowerSlider)
                _throwingPowerSlider->gameObject().SetActive(false);
        })
        .SetLink(gameObject());
}
