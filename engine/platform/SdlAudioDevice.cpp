/*
 * Plays an AudioMixer through SDL: SDL calls Fill from its audio thread, while the other methods
 * change the same mixer under an AudioLock. Fill takes no lock itself, as SDL already holds the
 * device's lock around the callback. Open hands back a NullAudioDevice when the audio subsystem or
 * the device fails to start, so callers get a device either way.
 */
#include "engine/platform/SdlAudioDevice.h"

#include "engine/core/Debug.h"
#include "engine/core/Format.h"

#include <SDL.h>

namespace {
constexpr int kFrequency = 48000;
constexpr int kBufferFrames = 1024;

// Holds SDL's audio lock while the mixer's voices change.
class AudioLock
{
public:
    explicit AudioLock(SDL_AudioDeviceID device) : _device(device) { SDL_LockAudioDevice(_device); }
    ~AudioLock() { SDL_UnlockAudioDevice(_device); }
    AudioLock(const AudioLock&) = delete;
    AudioLock& operator=(const AudioLock&) = delete;

private:
    SDL_AudioDeviceID _device;
};

std::unique_ptr<AudioDevice> SoundOff()
{
    Debug::Log(Format("No sound device ({0}); sound is off", SDL_GetError()));
    return std::make_unique<NullAudioDevice>();
}
} // namespace

std::unique_ptr<AudioDevice> SdlAudioDevice::Open()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return SoundOff();
    // From here on the destructor balances SDL_InitSubSystem, on the failure path below as well.
    std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice());
    SDL_AudioSpec wanted{};
    wanted.freq = kFrequency;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = kBufferFrames;
    wanted.callback = &SdlAudioDevice::Fill;
    wanted.userdata = device.get();
    SDL_AudioSpec obtained{};
    // Only the frequency may differ from what was asked; SDL converts format and channels itself,
    // so Fill can count on stereo floats.
    device->_device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device->_device == 0) {
        // SoundOff reads SDL's error text, so it runs before the reset, whose SDL calls could
        // change that text.
        auto off = SoundOff();
        device.reset();
        return off;
    }
    // The device starts paused, so the mixer is set before the callback first runs.
    device->_mixer = AudioMixer(obtained.freq);
    SDL_PauseAudioDevice(device->_device, 0);
    return device;
}

SdlAudioDevice::~SdlAudioDevice()
{
    // Closing the device ends the callbacks before _mixer is destroyed. The handle is 0 when
    // opening failed.
    if (_device != 0)
        SDL_CloseAudioDevice(_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlAudioDevice::Play(std::shared_ptr<const AudioClip> clip, float volume, float pitch, bool loop)
{
    AudioLock lock(_device);
    return _mixer.Play(std::move(clip), volume, pitch, loop);
}

void SdlAudioDevice::Stop(int voice)
{
    AudioLock lock(_device);
    _mixer.Stop(voice);
}

void SdlAudioDevice::SetVoiceVolume(int voice, float volume)
{
    AudioLock lock(_device);
    _mixer.SetVoiceVolume(voice, volume);
}

void SdlAudioDevice::SetVoiceLoop(int voice, bool loop)
{
    AudioLock lock(_device);
    _mixer.SetVoiceLoop(voice, loop);
}

void SdlAudioDevice::SetMasterVolume(float volume)
{
    AudioLock lock(_device);
    _mixer.SetMasterVolume(volume);
}

void SdlAudioDevice::Fill(void* device, unsigned char* stream, int bytes)
{
    // A stereo float frame takes 8 bytes, so 8192 bytes are 1024 frames.
    static_cast<SdlAudioDevice*>(device)->_mixer.Mix(reinterpret_cast<float*>(stream),
                                                     bytes / static_cast<int>(2 * sizeof(float)));
}
