#pragma once

#include <memory>
#include <string>
#include <vector>

class AudioClip;

// What a source asks of the sound output. Headless runs use the recording null device; the window
// backend installs a device that mixes into the sound card.
class AudioDevice
{
public:
    virtual ~AudioDevice() = default;

    // Returns a voice id for Stop; one-shots are never stopped by id.
    virtual int Play(std::shared_ptr<const AudioClip> clip, float volume, float pitch, bool loop) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetVoiceVolume(int voice, float volume) = 0;
    // A loop switched off plays out the pass under way and ends; switched on, the voice loops on.
    virtual void SetVoiceLoop(int voice, bool loop) = 0;
    virtual void SetMasterVolume(float volume) = 0;
};

// Records what was played, for tests and headless runs.
class NullAudioDevice : public AudioDevice
{
public:
    struct PlayedSound
    {
        std::string clip;
        float volume;
        float pitch;
        bool loop;
    };

    int Play(std::shared_ptr<const AudioClip> clip, float volume, float pitch, bool loop) override;
    void Stop(int voice) override;
    void SetVoiceVolume(int, float) override {}
    // The recorded sound of the voice takes the new setting.
    void SetVoiceLoop(int voice, bool loop) override;
    void SetMasterVolume(float volume) override { masterVolume = volume; }

    std::vector<PlayedSound> played;
    std::vector<int> stopped;
    float masterVolume = 1.0f;

private:
    int _nextVoice = 1;
};
