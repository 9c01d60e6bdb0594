/*
 * Steps a single AudioSource in quarter seconds and checks when it stops playing, with a null
 * device recording the voices it was given. The loop tests also look at that record, to see that a
 * changed loop flag reaches the running voice without a new one being started.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "tests/support/EngineFixture.h"

#include <memory>
#include <vector>

namespace {

// A source playing a clip of one second; frames are a quarter of a second.
class AudioSourceTest : public EngineFixture
{
protected:
    static constexpr float kQuarter = 0.25f;

    AudioSourceTest()
    {
        // Must be set before the first Step, so that the source stays silent until a test calls
        // Play.
        source.playOnAwake = false;
        source.clip = std::make_shared<AudioClip>("wave", std::vector<float>(1000, 0.0f), 1000, 1);
        Step(1, kQuarter);
    }

    // The cast to a reference throws std::bad_cast if another kind of device is in use.
    NullAudioDevice& Device() { return dynamic_cast<NullAudioDevice&>(AudioSystem::Get().device()); }

    AudioSource& source = GameObject::Create("Speaker").AddComponent<AudioSource>();
};

TEST_F(AudioSourceTest, SingleClipPlaysForItsLengthAtItsPitch)
{
    // At pitch 2 the one-second clip lasts 0.5 s, which is two steps.
    source.pitch = 2.0f;
    source.Play();
    Step(1, kQuarter);
    EXPECT_TRUE(source.isPlaying());
    Step(1, kQuarter);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, LoopSwitchedOffWhilePlayingEndsWithThePassUnderWay)
{
    source.loop = true;
    source.Play();
    Step(5, kQuarter);
    source.loop = false;
    Step(1, kQuarter);
    ASSERT_EQ(Device().played.size(), 1u);
    EXPECT_FALSE(Device().played[0].loop) << "the voice itself stops looping";
    // Switched off 1.25 s in, the second pass ends at 2 s.
    EXPECT_TRUE(source.isPlaying());
    Step(1, kQuarter);
    EXPECT_TRUE(source.isPlaying());
    Step(1, kQuarter);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, LoopSwitchedBackOnBeforeThePassEndsKeepsTheVoiceLooping)
{
    source.loop = true;
    source.Play();
    Step(1, kQuarter);
    source.loop = false;
    Step(1, kQuarter);
    source.loop = true;
    // Playback reaches 2.5 s, beyond the pass ends at 1 s and 2 s, still on the first voice.
    Step(8, kQuarter);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_TRUE(Device().played[0].loop);
    EXPECT_EQ(Device().played.size(), 1u);
}

} // namespace
