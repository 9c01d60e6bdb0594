/*
 * Plays clips through the audio system's device and keeps its own clock, because the device
 * interface does not report when a voice ends. Play notes the start and the length of one pass,
 * Update passes a changed loop setting on to the voice, and isPlaying compares real time with the
 * computed end.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"

#include <cmath>

void AudioSource::Play()
{
    Stop();
    if (!clip || !isActiveAndEnabled())
        return;
    _voice = AudioSystem::Get().device().Play(clip, volume, pitch, loop);
    _startTime = Time::state().realtimeSinceStartup;
    // Pitch 2 makes a 3-second clip last 1.5 seconds; a pitch of zero or less is timed as 1.
    _passSeconds = clip->length() / (pitch > 0.0f ? pitch : 1.0f);
    _voiceLoops = loop;
    _endTime = _startTime + _passSeconds;
    _playing = true;
}

void AudioSource::Update()
{
    if (!_playing || loop == _voiceLoops)
        return;
    if (!loop) {
        // The voice ends where the pass under way does.
        const double elapsed = Time::state().realtimeSinceStartup - _startTime;
        // With 2-second passes and 5 seconds elapsed, floor(2.5) + 1 gives 3 passes, so the end is
        // 6 seconds after the start.
        const double passes = _passSeconds > 0.0 ? std::floor(elapsed / _passSeconds) + 1.0 : 0.0;
        _endTime = _startTime + passes * _passSeconds;
    }
    AudioSystem::Get().device().SetVoiceLoop(_voice, loop);
    _voiceLoops = loop;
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
    // The voice id is not kept, so Stop leaves one-shots playing.
    AudioSystem::Get().device().Play(std::move(oneShot), volume * volumeScale, pitch, false);
}

bool AudioSource::isPlaying() const
{
    if (!_playing || !clip)
        return false;
    return _voiceLoops || Time::state().realtimeSinceStartup < _endTime;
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
