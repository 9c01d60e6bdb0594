#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/platform/AudioMixer.h"

#include <memory>

// The sound card through SDL: voices mixed on SDL's audio thread.
class SdlAudioDevice : public AudioDevice
{
public:
    // The SDL device, or the null device when none opens (there is none on CI machines); one
    // information line then says that sound is off. Never fails.
    static std::unique_ptr<AudioDevice> Open();
    ~SdlAudioDevice() override;

    int Play(std::shared_ptr<const AudioClip> clip, float volume, float pitch, bool loop) override;
    void Stop(int voice) override;
    void SetVoiceVolume(int voice, float volume) override;
    void SetVoiceLoop(int voice, bool loop) override;
    void SetMasterVolume(float volume) override;

private:
    SdlAudioDevice() = default;
    static void Fill(void* device, unsigned char* stream, int bytes);

    unsigned int _device = 0;
    AudioMixer _mixer;
};
