/*
 * Renders the game's tunes and effects as single-channel float samples in code, without loading
 * recordings. Two generators do the work: Melody strings decaying tones together, and Noise shapes
 * filtered noise with swells. Each public function holds its finished clip in a function-local
 * static, so the samples are computed on the first call and later calls share the same immutable
 * clip. Tuning a sound means changing the arguments in its function; changing a generator alters
 * the sounds built with it.
 */
#include "content/audio/SynthesizedClips.h"

#include "engine/audio/AudioClip.h"
#include "engine/math/Mathf.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace {
// Samples per second. It sizes the buffers, turns sample indices into time and goes to the clip,
// so pitch and length agree as long as the one constant serves all three.
constexpr int kRate = 22050;

// One step of a tune. A frequency of zero or less makes a rest that still takes up its time.
struct Note
{
    // In hertz.
    float frequency;
    float seconds;
};

// A plucked tone per note with a short decay: cheap and pleasant enough for a loop.
std::shared_ptr<const AudioClip> Melody(const std::string& name, std::initializer_list<Note> notes,
                                        float level, float decay)
{
    std::vector<float> samples;
    for (const Note& note : notes) {
        // The fraction of a sample is dropped; a note of 0.4 s gives 8820 samples.
        const int count = static_cast<int>(note.seconds * kRate);
        for (int i = 0; i < count; ++i) {
            // Time starts again at zero with each note, so every note has its own attack and its
            // sine waves begin at zero.
            const float t = static_cast<float>(i) / kRate;
            // The min() ramps the note in over its first 5 ms (t * 200 reaches 1 at 0.005), which
            // avoids a click at the start. With a decay of 60 a note of 0.05 s ends at exp(-3),
            // about 5% of its level.
            const float envelope = std::exp(-t * decay) * std::min(1.0f, t * 200.0f);
            // The octave above at 0.3 adds some colour. The sum stays within 1.3, so the loudest
            // tune here, at level 0.45, peaks below 0.59.
            const float tone = std::sin(2.0f * Mathf::PI * note.frequency * t) +
                               0.3f * std::sin(4.0f * Mathf::PI * note.frequency * t);
            samples.push_back(note.frequency > 0.0f ? level * envelope * tone : 0.0f);
        }
    }
    return std::make_shared<const AudioClip>(name, std::move(samples), kRate, 1);
}

// Bursts of smoothed noise, each swelling in and dying away: water sounds. `smoothing` near 1 gives
// a duller sound.
struct Swish
{
    // Seconds from the start of the clip.
    float start;
    // Divides the time in Noise, so it must be above zero.
    float seconds;
    float level;
};

// Swishes may overlap, and their envelopes then add up. Whatever part of a swish lies past
// `seconds` is cut off by the buffer's end.
std::shared_ptr<const AudioClip> Noise(const std::string& name, float seconds,
                                       std::initializer_list<Swish> swishes, float smoothing)
{
    std::vector<float> samples(static_cast<size_t>(seconds * kRate), 0.0f);
    // A fixed sequence, so the sound is the same on every run.
    std::uint32_t state = 0x9E3779B9u;
    // Carried from sample to sample, since the smoothing blends each new value with the previous
    // result.
    float filtered = 0.0f;
    for (size_t i = 0; i < samples.size(); ++i) {
        // Unsigned arithmetic wraps round at 32 bits by definition, which this generator relies
        // on.
        state = state * 1664525u + 1013904223u;
        // The upper 24 bits fit a float exactly and map to the range from -1 up to just below 1.
        const float white = static_cast<float>(state >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
        // The two weights add up to 1, so the result stays within the noise's range. At 0.92 a new
        // value counts for only 8%, which removes the high frequencies.
        filtered = filtered * smoothing + white * (1.0f - smoothing);
        const float t = static_cast<float>(i) / kRate;
        float envelope = 0.0f;
        for (const Swish& swish : swishes) {
            const float into = (t - swish.start) / swish.seconds;
            if (into > 0.0f && into < 1.0f)
                envelope += swish.level * std::sin(Mathf::PI * into) * std::exp(-3.0f * into);
        }
        // Smoothing takes away much of the noise's strength; the factor raises it again.
        samples[i] = filtered * envelope * 4.0f;
    }
    return std::make_shared<const AudioClip>(name, std::move(samples), kRate, 1);
}
} // namespace

// Six seconds in all, with a closing rest of 0.4 s that separates the repeats when the tune is
// looped.
std::shared_ptr<const AudioClip> SynthesizedClips::MainBackground()
{
    static const auto clip = Melody("MainBackground",
                                    {{392, 0.4f},
                                     {440, 0.4f},
                                     {494, 0.4f},
                                     {587, 0.8f},
                                     {494, 0.4f},
                                     {440, 0.4f},
                                     {392, 0.8f},
                                     {330, 0.4f},
                                     {392, 0.4f},
                                     {440, 1.2f},
                                     {0, 0.4f}},
                                    0.15f, 2.5f);
    return clip;
}

std::shared_ptr<const AudioClip> SynthesizedClips::FashonBackground()
{
    static const auto clip =
        Melody("FashonBackground",
               {{523, 0.3f}, {659, 0.3f}, {784, 0.3f}, {659, 0.3f}, {587, 0.6f}, {523, 0.6f}}, 0.15f, 3.0f);
    return clip;
}

std::shared_ptr<const AudioClip> SynthesizedClips::ButtonClick()
{
    static const auto clip = Melody("ButtonClick", {{1200, 0.05f}}, 0.4f, 60.0f);
    return clip;
}

std::shared_ptr<const AudioClip> SynthesizedClips::StarsClick()
{
    static const auto clip = Melody("StarsClick", {{1568, 0.08f}, {2093, 0.12f}}, 0.3f, 25.0f);
    return clip;
}

std::shared_ptr<const AudioClip> SynthesizedClips::WearingCloth()
{
    static const auto clip = Melody("WearingCloth", {{300, 0.1f}, {450, 0.1f}}, 0.3f, 20.0f);
    return clip;
}

// The strokes fill 0 to 0.5 s and 0.6 to 1.1 s, so the clip ends in 0.1 s of silence and a loop
// joins without a jump.
std::shared_ptr<const AudioClip> SynthesizedClips::SwimStrokes()
{
    static const auto clip = Noise("SwimStrokes", 1.2f, {{0.0f, 0.5f, 0.25f}, {0.6f, 0.5f, 0.2f}}, 0.85f);
    return clip;
}

std::shared_ptr<const AudioClip> SynthesizedClips::Splash()
{
    static const auto clip = Noise("Splash", 0.8f, {{0.0f, 0.8f, 0.6f}}, 0.6f);
    return clip;
}

std::shared_ptr<const AudioClip> SynthesizedClips::StepDefault()
{
    static const auto clip = Melody("StepDefault", {{90, 0.12f}}, 0.35f, 40.0f);
    return clip;
}

std::shared_ptr<const AudioClip> SynthesizedClips::StepSand()
{
    static const auto clip = Noise("StepSand", 0.2f, {{0.0f, 0.16f, 0.3f}}, 0.4f);
    return clip;
}

std::shared_ptr<const AudioClip> SynthesizedClips::StepWood()
{
    static const auto clip = Melody("StepWood", {{220, 0.15f}}, 0.45f, 35.0f);
    return clip;
}

std::shared_ptr<const AudioClip> SynthesizedClips::StepWater()
{
    static const auto clip = Noise("StepWater", 0.35f, {{0.0f, 0.3f, 0.35f}}, 0.75f);
    return clip;
}

// The short crack and the longer, quieter tail overlap from 0.05 to 0.08 s.
std::shared_ptr<const AudioClip> SynthesizedClips::PistolShot()
{
    static const auto clip = Noise("PistolShot", 0.3f, {{0.0f, 0.08f, 1.0f}, {0.05f, 0.25f, 0.25f}}, 0.35f);
    return clip;
}

std::shared_ptr<const AudioClip> SynthesizedClips::RifleShot()
{
    static const auto clip = Noise("RifleShot", 0.4f, {{0.0f, 0.1f, 1.0f}, {0.06f, 0.34f, 0.35f}}, 0.5f);
    return clip;
}

std::shared_ptr<const AudioClip> SynthesizedClips::RocketLaunch()
{
    static const auto clip = Noise("RocketLaunch", 0.7f, {{0.0f, 0.7f, 0.7f}}, 0.7f);
    return clip;
}

// The strongest smoothing of the noise clips gives the dull rumble.
std::shared_ptr<const AudioClip> SynthesizedClips::Explosion()
{
    static const auto clip = Noise("Explosion", 1.6f, {{0.0f, 0.3f, 1.0f}, {0.1f, 1.5f, 0.6f}}, 0.92f);
    return clip;
}

std::shared_ptr<const AudioClip> SynthesizedClips::EmptyClick()
{
    static const auto clip = Melody("EmptyClick", {{1500, 0.04f}}, 0.35f, 80.0f);
    return clip;
}

// The rests place the three clicks at 0, 0.41 and 0.72 s.
std::shared_ptr<const AudioClip> SynthesizedClips::Reload()
{
    static const auto clip =
        Melody("Reload", {{900, 0.06f}, {0, 0.35f}, {700, 0.06f}, {0, 0.25f}, {1100, 0.08f}}, 0.35f, 45.0f);
    return clip;
}

std::shared_ptr<const AudioClip> SynthesizedClips::Aim()
{
    static const auto clip = Noise("Aim", 0.25f, {{0.0f, 0.2f, 0.2f}}, 0.8f);
    return clip;
}

std::shared_ptr<const AudioClip> SynthesizedClips::WeaponSwitch()
{
    static const auto clip = Melody("WeaponSwitch", {{600, 0.05f}, {820, 0.06f}}, 0.3f, 40.0f);
    return clip;
}
