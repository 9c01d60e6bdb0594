#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class Toggle;

// The settings screen with the sound switch.
class SettingsPopup : public Behaviour
{
public:
    void OnEnable() override;
    // Bound to the sound switch: the listener volume follows it (not saved across launches).
    void AudioSetActive();

    Ref<Toggle> audioToggle;
};
