#pragma once

#include <memory>
#include <vector>

class AudioClip;

// Mixes the playing voices into interleaved stereo float frames at the output rate. A clip is
// resampled by its pitch and rate (linear interpolation); a mono clip plays on both sides, a clip
// of more channels by its first two. Not locked: the audio device guards it.
class AudioMixer
{
public:
    explicit AudioMixer(int outputFrequency = 48000);

    // Volumes are clamped to 0..1 (not-a-number gives 0); a pitch that is not positive plays at 1,
    // one above 3 at 3. An empty clip plays nothing, but still gets an id.
    int Play(std::shared_ptr<const AudioClip> clip, float volume, float pitch, bool loop);
    void Stop(int voice);
    void SetVoiceVolume(int voice, float volume);
    void SetVoiceLoop(int voice, bool loop);
    void SetMasterVolume(float volume);
    int voiceCount() const { return static_cast<int>(_voices.size()); }

    // Writes `frames` stereo frames, clipped to -1..1; voices that reached their end are dropped.
    void Mix(float* output, int frames);

private:
    struct Voice
    {
        int id;
        std::shared_ptr<const AudioClip> clip;
        // In the clip's frames.
        double position;
        double step;
        float volume;
        bool loop;
    };

    static float Sample(const AudioClip& clip, long long frame, int channel);

    int _frequency;
    float _masterVolume = 1.0f;
    int _nextVoice = 1;
    std::vector<Voice> _voices;
};
