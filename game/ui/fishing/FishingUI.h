#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class ThrowingPowerSlider;
class WaitingTapButton;
class PullingFish;

// Holds the three fishing stage widgets; shown while an attempt runs.
class FishingUI : public Behaviour
{
public:
    Ref<::ThrowingPowerSlider> ThrowingPowerSlider;
    Ref<::WaitingTapButton> WaitingTapButton;
    Ref<::PullingFish> PullingFish;
};
