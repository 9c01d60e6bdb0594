/*
 * Keeps a list of voices, each with a fractional read position in its clip, and sums them into the
 * output as Mix moves those positions on. Play fixes a voice's step once, so its volume and loop
 * can change later but its pitch cannot. Voices are found by id, and an id that matches none is
 * ignored, so stopping a finished voice does nothing.
 */
#include "engine/platform/AudioMixer.h"

#include "engine/audio/AudioClip.h"
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kMaxPitch = 3.0f;

float SafeVolume(float volume)
{
    return std::isnan(volume) ? 0.0f : Mathf::Clamp01(volume);
}
} // namespace

AudioMixer::AudioMixer(int outputFrequency) : _frequency(std::max(outputFrequency, 1)) {}

int AudioMixer::Play(std::shared_ptr<const AudioClip> clip, float volume, float pitch, bool loop)
{
    const int id = _nextVoice++;
    if (!clip || clip->sampleFrames() == 0)
        return id;
    // A not-a-number pitch fails the comparison too and plays at 1.
    const float speed = pitch > 0.0f ? std::min(pitch, kMaxPitch) : 1.0f;
    // Clip frames to advance per output frame: a 24000 Hz clip at pitch 1 into 48000 Hz steps by
    // 0.5. The constructor keeps _frequency at 1 or more, so this never divides by zero.
    const double step = static_cast<double>(speed) * clip->frequency() / _frequency;
    _voices.push_back({id, std::move(clip), 0.0, step, SafeVolume(volume), loop});
    return id;
}

void AudioMixer::Stop(int voice)
{
    std::erase_if(_voices, [voice](const Voice& v) { return v.id == voice; });
}

void AudioMixer::SetVoiceVolume(int voice, float volume)
{
    for (Voice& v : _voices)
        if (v.id == voice)
            v.volume = SafeVolume(volume);
}

void AudioMixer::SetVoiceLoop(int voice, bool loop)
{
    for (Voice& v : _voices)
        if (v.id == voice)
            v.loop = loop;
}

void AudioMixer::SetMasterVolume(float volume)
{
    _masterVolume = SafeVolume(volume);
}

float AudioMixer::Sample(const AudioClip& clip, long long frame, int channel)
{
    const int channels = clip.channels();
    // Samples are interleaved: frame 5, channel 1 of a stereo clip is index 11. In a mono clip
    // both channels read index 5.
    return clip.samples()[static_cast<size_t>(frame) * static_cast<size_t>(channels) +
                          static_cast<size_t>(std::min(channel, channels - 1))];
}

void AudioMixer::Mix(float* output, int frames)
{
    std::fill(output, output + static_cast<size_t>(std::max(frames, 0)) * 2, 0.0f);
    for (Voice& voice : _voices) {
        const AudioClip& clip = *voice.clip;
        const long long length = clip.sampleFrames();
        const float gain = voice.volume * _masterVolume;
        for (int i = 0; i < frames && voice.position < static_cast<double>(length); ++i) {
            const auto frame = static_cast<long long>(voice.position);
            // Position 10.25 reads frame 10 with blend 0.25, so samples 0.4 and 0.8 give 0.5.
            const auto blend = static_cast<float>(voice.position - static_cast<double>(frame));
            // Past the last frame a loop blends into its first one, a single play holds its last.
            const long long next = frame + 1 < length ? frame + 1 : (voice.loop ? 0 : frame);
            for (int channel = 0; channel < 2; ++channel) {
                const float a = Sample(clip, frame, channel);
                const float b = Sample(clip, next, channel);
                output[i * 2 + channel] += (a + (b - a) * blend) * gain;
            }
            voice.position += voice.step;
            // One step can pass the end of a very short clip more than once, which a single
            // subtraction would not undo: length 2, position 1 and step 3 reach 4, which wraps to
            // 0. The fraction is kept, so the loop does not drift.
            if (voice.loop && voice.position >= static_cast<double>(length))
                voice.position = std::fmod(voice.position, static_cast<double>(length));
        }
    }
    std::erase_if(_voices,
                  [](const Voice& v) { return v.position >= static_cast<double>(v.clip->sampleFrames()); });
    // Clipping waits until every voice is added, as two voices at 0.8 sum to 1.6.
    for (int i = 0; i < frames * 2; ++i)
        output[i] = std::clamp(output[i], -1.0f, 1.0f);
}
