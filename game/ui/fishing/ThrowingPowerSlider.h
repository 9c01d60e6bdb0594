#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"

class Slider;
class Text;

// First stage of an attempt: a power bar that swings up and down while the finger is held, and a
// grade shown for a moment once it is lifted.
class ThrowingPowerSlider : public Behaviour
{
public:
    // Opens the bar at 0, rising.
    void StartThrow();
    // Stops the bar and shows the grade; the power is the bar's value where it stopped, 0 to 1.
    float CompleteThrow();

    void Update() override;

    Ref<Text> _powerText;
    // Range 0 to 1.
    Ref<Slider> _throwingPowerSlider;
    // Change of the bar's value per second.
    float _sliderSpeed = 2.0f;

private:
    void ShowGrade(float power);

    bool _isIncreasing = true;
    bool _isThrowing = false;
    Sequence _gradeSequence;
};
