#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/core/EngineSystem.h"

#include <memory>

// Owns the sound output of one engine and the global listener volume.
class AudioSystem : public EngineSystem
{
public:
    explicit AudioSystem(std::unique_ptr<AudioDevice> device = std::make_unique<NullAudioDevice>());

    // Installs the null device the first time sound is used without a window.
    static AudioSystem& Get();

    AudioDevice& device() { return *_device; }
    void SetDevice(std::unique_ptr<AudioDevice> device);
    float volume() const { return _volume; }
    void SetVolume(float volume);

private:
    std::unique_ptr<AudioDevice> _device;
    float _volume = 1.0f;
};

// The global listener volume, 0..1.
class AudioListener
{
public:
    static float volume();
    static void SetVolume(float volume);
};
