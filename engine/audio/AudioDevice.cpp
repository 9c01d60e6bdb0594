#include "engine/audio/AudioDevice.h"

#include "engine/audio/AudioClip.h"

int NullAudioDevice::Play(std::shared_ptr<const AudioClip> clip, float volume, float pitch, bool loop)
{
    played.push_back({clip ? clip->name() : std::string(), volume, pitch, loop});
    return _nextVoice++;
}

void NullAudioDevice::Stop(int voice)
{
    stopped.push_back(voice);
}
