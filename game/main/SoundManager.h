/*
 * Gives the scene one place to play two background tracks and three effects, chosen by SoundType.
 * Music and effects have separate sources, so an effect does not replace the music.
 */
#pragma once

#include "engine/core/Ref.h"
#include "game/main/Singleton.h"
#include "game/main/SoundType.h"

#include <memory>

class AudioClip;
class AudioSource;

class SoundManager : public Singleton<SoundManager>
{
public:
    void PlaySound(SoundType soundType);

    std::shared_ptr<const AudioClip> _mainBackground;
    std::shared_ptr<const AudioClip> _fashonBackground;
    std::shared_ptr<const AudioClip> _buttonClick;
    std::shared_ptr<const AudioClip> _starsClick;
    std::shared_ptr<const AudioClip> _wearingCloth;
    /* Carries one track at a time. If this source is missing, background requests are skipped
       while effects still play. */
    Ref<AudioSource> _background;
    Ref<AudioSource> _audioSource;

private:
    void PlayBackground(const std::shared_ptr<const AudioClip>& music);
    void PlayOneShot(const std::shared_ptr<const AudioClip>& sound);
};
