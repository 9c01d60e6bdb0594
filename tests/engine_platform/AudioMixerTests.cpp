/*
 * Feeds short clips with known samples to an AudioMixer and compares the mixed stereo frames
 * number by number. Clip wraps samples as a shared AudioClip, Mix pulls the next frames from the
 * mixer, and ExpectFrames compares them. Each Mix call goes on where the last one stopped, so the
 * order of Play, setting changes and Mix calls decides the expected samples.
 */
#include "engine/audio/AudioClip.h"
#include "engine/platform/AudioMixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace {
constexpr int kRate = 48000;

std::shared_ptr<const AudioClip> Clip(std::vector<float> samples, int channels = 1, int frequency = kRate)
{
    return std::make_shared<AudioClip>("clip", std::move(samples), frequency, channels);
}

// Interleaved stereo frames.
std::vector<float> Mix(AudioMixer& mixer, int frames)
{
    // The buffer starts with a value no expected result has, so a sample the mixer leaves
    // unwritten fails the comparison instead of passing as silence.
    std::vector<float> out(static_cast<size_t>(frames) * 2, 99.0f);
    mixer.Mix(out.data(), frames);
    return out;
}

void ExpectFrames(const std::vector<float>& actual, const std::vector<float>& expected)
{
    // The sizes have to match before the loop, which indexes both vectors by the length of the
    // first.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-6f) << "sample " << i;
}

TEST(AudioMixerTest, MonoClipPlaysOnBothSidesScaledByVoiceAndMasterVolumeThenEnds)
{
    AudioMixer mixer(kRate);
    mixer.Play(Clip({0.5f, -0.5f}), 0.5f, 1.0f, false);
    mixer.SetMasterVolume(0.5f);

    // 0.5 * voice volume 0.5 * master 0.5 = 0.125. The third frame lies past the two samples, so
    // it is silent and the voice is gone.
    ExpectFrames(Mix(mixer, 3), {0.125f, 0.125f, -0.125f, -0.125f, 0.0f, 0.0f});
    EXPECT_EQ(mixer.voiceCount(), 0);
}

TEST(AudioMixerTest, StereoClipKeepsItsSides)
{
    AudioMixer mixer(kRate);
    mixer.Play(Clip({0.25f, -0.5f}, 2), 1.0f, 1.0f, false);

    ExpectFrames(Mix(mixer, 1), {0.25f, -0.5f});
}

TEST(AudioMixerTest, PitchAndClipRateResampleByLinearInterpolation)
{
    AudioMixer mixer(kRate);
    // Half the output rate: each clip frame lasts two output frames, the second one blended.
    mixer.Play(Clip({0.0f, 0.4f}, 1, kRate / 2), 1.0f, 1.0f, false);
    const std::vector<float> slow = Mix(mixer, 4);
    // The clip is read at 0, 0.5, 1 and 1.5. At 1.5 there is no next sample to blend with, so the
    // last one is held. This voice has to end here, or it would add to the next mix.
    ExpectFrames(slow, {0.0f, 0.0f, 0.2f, 0.2f, 0.4f, 0.4f, 0.4f, 0.4f});

    // Pitch 2 skips every other clip frame.
    mixer.Play(Clip({0.1f, 0.2f, 0.3f, 0.4f}), 1.0f, 2.0f, false);
    ExpectFrames(Mix(mixer, 3), {0.1f, 0.1f, 0.3f, 0.3f, 0.0f, 0.0f});
    EXPECT_EQ(mixer.voiceCount(), 0);
}

TEST(AudioMixerTest, LoopingVoiceWrapsAroundUntilStopped)
{
    AudioMixer mixer(kRate);
    const int voice = mixer.Play(Clip({0.1f, 0.2f}), 1.0f, 1.0f, true);

    // Five frames of a two-sample clip stop in the middle of the third pass, so the wrap is
    // crossed twice.
    ExpectFrames(Mix(mixer, 5), {0.1f, 0.1f, 0.2f, 0.2f, 0.1f, 0.1f, 0.2f, 0.2f, 0.1f, 0.1f});
    EXPECT_EQ(mixer.voiceCount(), 1);
    mixer.Stop(voice);
    ExpectFrames(Mix(mixer, 1), {0.0f, 0.0f});
}

TEST(AudioMixerTest, LoopSwitchedOffPlaysOutThePassUnderWay)
{
    AudioMixer mixer(kRate);
    const int voice = mixer.Play(Clip({0.1f, 0.2f}), 1.0f, 1.0f, true);
    // After three frames the voice stands before its second sample. With the loop off it still
    // plays that 0.2 and then ends.
    ExpectFrames(Mix(mixer, 3), {0.1f, 0.1f, 0.2f, 0.2f, 0.1f, 0.1f});
    mixer.SetVoiceLoop(voice, false);
    ExpectFrames(Mix(mixer, 2), {0.2f, 0.2f, 0.0f, 0.0f});
    EXPECT_EQ(mixer.voiceCount(), 0);
}

TEST(AudioMixerTest, StopAndVolumeChangesReachOnlyTheirOwnVoice)
{
    AudioMixer mixer(kRate);
    const int first = mixer.Play(Clip({0.1f, 0.1f, 0.1f}), 1.0f, 1.0f, false);
    const int second = mixer.Play(Clip({0.2f, 0.2f, 0.2f}), 1.0f, 1.0f, false);
    EXPECT_NE(first, second);

    mixer.SetVoiceVolume(second, 0.5f);
    // 0.1 + 0.2 * 0.5 = 0.2; once the first voice is stopped, only the second's 0.1 is left.
    ExpectFrames(Mix(mixer, 1), {0.2f, 0.2f});
    mixer.Stop(first);
    ExpectFrames(Mix(mixer, 1), {0.1f, 0.1f});
}

TEST(AudioMixerTest, LoudSumsAreClippedToFullScale)
{
    AudioMixer mixer(kRate);
    mixer.Play(Clip({0.8f}), 1.0f, 1.0f, false);
    mixer.Play(Clip({0.8f}), 1.0f, 1.0f, false);

    // The sum would be 1.6, so the limit has to apply to the mix and not just to each voice.
    ExpectFrames(Mix(mixer, 1), {1.0f, 1.0f});
}

TEST(AudioMixerTest, UnusableSettingsAndClipsAreMadeSafe)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    AudioMixer mixer(kRate);
    mixer.Play(Clip({0.5f, 0.5f}), nan, 1.0f, false);
    // A volume of 2 counts as 1, and a pitch of NaN or 0 as 1. The first frame is therefore 0.25 +
    // 0.25 = 0.5; with the volume left at 2 it would be 0.75.
    mixer.Play(Clip({0.25f, 0.5f}), 2.0f, nan, false);
    mixer.Play(Clip({0.25f, 0.5f}), 1.0f, 0.0f, false);
    const int empty = mixer.Play(Clip({}), 1.0f, 1.0f, true);
    const int none = mixer.Play(nullptr, 1.0f, 1.0f, true);

    // An empty clip and a null clip start no voice, yet each call still returns a number of its
    // own.
    EXPECT_NE(empty, none);
    EXPECT_EQ(mixer.voiceCount(), 3);
    // The NaN volume is silent, the others play at full volume and normal speed.
    ExpectFrames(Mix(mixer, 2), {0.5f, 0.5f, 1.0f, 1.0f});
    EXPECT_EQ(mixer.voiceCount(), 0);
    mixer.SetMasterVolume(nan);
    mixer.Play(Clip({0.5f}), 1.0f, 1.0f, false);
    ExpectFrames(Mix(mixer, 1), {0.0f, 0.0f});
}
} // namespace
