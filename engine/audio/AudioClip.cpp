/*
 * Stores decoded samples and works out their length in frames and seconds.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>

// Both numbers are raised to at least 1, so the divisions in sampleFrames and length cannot divide
// by zero.
AudioClip::AudioClip(std::string name, std::vector<float> samples, int frequency, int channels)
    : _name(std::move(name)), _samples(std::move(samples)), _frequency(std::max(1, frequency)),
      _channels(std::max(1, channels))
{}

int AudioClip::sampleFrames() const
{
    return static_cast<int>(_samples.size() / static_cast<size_t>(_channels));
}

float AudioClip::length() const
{
    return static_cast<float>(sampleFrames()) / static_cast<float>(_frequency);
}
