/*
 * Records calls instead of making sound; a voice id is one more than its sound's index in the
 * list.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/AudioClip.h"

int NullAudioDevice::Play(std::shared_ptr<const AudioClip> clip, float volume, float pitch, bool loop)
{
    // A null clip is recorded too, under an empty name, so ids and indices stay in step.
    played.push_back({clip ? clip->name() : std::string(), volume, pitch, loop});
    return _nextVoice++;
}

void NullAudioDevice::SetVoiceLoop(int voice, bool loop)
{
    // Voices are numbered from 1 in the order they were played.
    if (voice >= 1 && voice <= static_cast<int>(played.size()))
        played[static_cast<size_t>(voice - 1)].loop = loop;
}

void NullAudioDevice::Stop(int voice)
{
    stopped.push_back(voice);
}
