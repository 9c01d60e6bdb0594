/*
 * Picks the clip for a sound type and plays it on one of two sources. Music takes over the clip of
 * _background, while effects go to _audioSource as one-shots and leave its clip alone.
 */
#include "game/main/SoundManager.h"

#include "engine/audio/AudioSource.h"

void SoundManager::PlaySound(SoundType soundType)
{
    // There is no default case: a value outside the enum plays nothing.
    switch (soundType) {
    case SoundType::MainBackground:
        PlayBackground(_mainBackground);
        break;
    case SoundType::FashonBackground:
        PlayBackground(_fashonBackground);
        break;
    case SoundType::ButtonClick:
        PlayOneShot(_buttonClick);
        break;
    case SoundType::StarsClick:
        PlayOneShot(_starsClick);
        break;
    case SoundType::WearingCloth:
        PlayOneShot(_wearingCloth);
        break;
    }
}

void SoundManager::PlayBackground(const std::shared_ptr<const AudioClip>& music)
{
    if (!_background)
        return;
    // The clip is set before Play, so the call starts the new track and not the former one.
    _background->clip = music;
    _background->Play();
}

void SoundManager::PlayOneShot(const std::shared_ptr<const AudioClip>& sound)
{
    if (sound && _audioSource)
        _audioSource->PlayOneShot(sound);
}
