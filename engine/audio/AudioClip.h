/*
 * Keeps a sound's samples together with the frequency and channel count that turn them into a
 * duration; the accessors give read-only access.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

// Decoded sound: interleaved 32-bit float samples.
class AudioClip
{
public:
    AudioClip(std::string name, std::vector<float> samples, int frequency, int channels);

    const std::string& name() const { return _name; }
    const std::vector<float>& samples() const { return _samples; }
    int frequency() const { return _frequency; }
    int channels() const { return _channels; }
    int sampleFrames() const;
    // Seconds at pitch 1: 22050 frames at frequency 44100 last 0.5.
    float length() const;

private:
    std::string _name;
    std::vector<float> _samples;
    int _frequency;
    int _channels;
};
