/*
 * Plays the click sound on each enabling, and turns the switch's state into a listener volume of 1
 * or 0.
 */
#include "game/ui/SettingsPopup.h"

#include "engine/audio/AudioSystem.h"
#include "engine/ui/Toggle.h"
#include "game/main/SoundManager.h"

void SettingsPopup::OnEnable()
{
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlaySound(SoundType::ButtonClick);
}

void SettingsPopup::AudioSetActive()
{
    if (audioToggle)
        AudioListener::SetVolume(audioToggle->isOn() ? 1.0f : 0.0f);
}
