/*
 * Pairs the sound device with the master volume, which is stored here as well as sent to the
 * device.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"

AudioSystem::AudioSystem(std::unique_ptr<AudioDevice> device) : _device(std::move(device)) {}

AudioSystem& AudioSystem::Get()
{
    Engine& engine = Engine::Current();
    if (auto* system = engine.GetSystem<AudioSystem>())
        return *system;
    return engine.AddSystem<AudioSystem>();
}

void AudioSystem::SetDevice(std::unique_ptr<AudioDevice> device)
{
    // The stored volume is sent again so that a new device keeps the current setting; the pointer
    // must not be null, as it is used at once.
    _device = std::move(device);
    _device->SetMasterVolume(_volume);
}

void AudioSystem::SetVolume(float volume)
{
    _volume = Mathf::Clamp01(volume);
    _device->SetMasterVolume(_volume);
}

float AudioListener::volume()
{
    return AudioSystem::Get().volume();
}

void AudioListener::SetVolume(float volume)
{
    AudioSystem::Get().SetVolume(volume);
}
