#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/PerRun.h"
#include "engine/core/Ref.h"

class Button;
class RectTransform;

// The bite stage: a button that jumps to a new random spot of its area at every tap, a bait timer,
// and a button that gives the fish up. The stage succeeds after a drawn number of taps or when the
// bait time runs out; only the fail button makes it fail.
class WaitingTapButton : public Behaviour
{
public:
    // The stage's result (true: the fish bit), raised before the widget hides itself, so the next
    // stage can begin inside the tap that ended this one.
    static inline PerRun<Event<bool>> OnFinish;

    // Shows the widget and starts a bite stage with the equipped rod's bait time.
    void StartWait();

    void Awake() override;
    void Update() override;

    // The tap button is placed in this rectangle's own coordinates, so it is anchored at its pivot.
    Ref<RectTransform> _targetArea;
    Ref<Button> _button;
    Ref<Button> _failButton;

private:
    static float EquippedRodBaitSpeed();
    void MoveToRandomPosition();
    void OnClick();
    void FailButton_OnClick();
    void Finish(bool isSuccess);

    Ref<RectTransform> _buttonRectTransform;
    int _targetClickCount = 0;
    int _clickedCount = 0;
    // Game time since the stage began, and the stage's length, which every tap prolongs.
    float _baitTimer = 0.0f;
    float _baitTime = 0.0f;
};
