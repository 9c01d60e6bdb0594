#include "content/audio/SynthesizedClips.h"

#include "engine/audio/AudioClip.h"
#include "engine/math/Mathf.h"

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

namespace {
constexpr int kRate = 22050;

struct Note
{
    float frequency;
    float seconds;
};

// A plucked tone per note with a short decay: cheap and pleasant enough for a loop.
std::shared_ptr<const AudioClip> Melody(const std::string& name, std::initializer_list<Note> notes,
                                        float level, float decay)
{
    std::vector<float> samples;
    for (const Note& note : notes) {
        const int count = static_cast<int>(note.seconds * kRate);
        for (int i = 0; i < count; ++i) {
            const float t = static_cast<float>(i) / kRate;
            const float envelope = std::exp(-t * decay) * std::min(1.0f, t * 200.0f);
            const float tone = std::sin(2.0f * Mathf::PI * note.frequency * t) +
                               0.3f * std::sin(4.0f * Mathf::PI * note.frequency * t);
            samples.push_back(note.frequency > 0.0f ? level * envelope * tone : 0.0f);
        }
    }
    return std::make_shared<const AudioClip>(name, std::move(samples), kRate, 1);
}
} // namespace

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
