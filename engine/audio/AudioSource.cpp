#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"

void AudioSource::Play()
{
    Stop();
    if (!clip || !isActiveAndEnabled())
        return;
    _voice = AudioSystem::Get().device().Play(clip, volume, pitch, loop);
    _startTime = Time::state().realtimeSinceStartup;
    _playing = true;
}

void AudioSource::Stop()
{
    if (_playing)
        AudioSystem::Get().device().Stop(_voice);
    _playing = false;
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale)
{
    if (!oneShot || !isActiveAndEnabled())
        return;
    AudioSystem::Get().device().Play(std::move(oneShot), volume * volumeScale, pitch, false);
}

bool AudioSource::isPlaying() const
{
    if (!_playing || !clip)
        return false;
    if (loop)
        return true;
    const double elapsed = Time::state().realtimeSinceStartup - _startTime;
    return elapsed * (pitch > 0.0f ? pitch : 1.0f) < clip->length();
}

void AudioSource::OnEnable()
{
    if (playOnAwake && clip)
        Play();
}

void AudioSource::OnDisable()
{
    Stop();
}
