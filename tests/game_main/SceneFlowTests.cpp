/*
 * Checks the change from the start scene to the world and the playing of sounds. The first test
 * boots with a loader and counts frames until the second scene is active; the second calls
 * SoundManager and reads what the null audio device recorded.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "game/main/BoatValues.h"
#include "game/main/GameManager.h"
#include "game/main/SceneLoader.h"
#include "game/main/SoundManager.h"
#include "tests/support/GameFixture.h"

namespace {
class SceneFlowTest : public GameFixture
{};

TEST_F(SceneFlowTest, LoaderWaitsOneFrameThenWorldStartsGameManager)
{
    engine->RegisterScene(0, "Start", [] { GameObject::Create("Loader").AddComponent<SceneLoader>(); });
    engine->RegisterScene(1, "World", [] { GameObject::Create("Game").AddComponent<GameManager>(); });
    // Set before booting so that the last check can show that the start of World clears it.
    BoatValues::SpawnedBoat = "boat_1";
    engine->Boot();
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 0);
    // The start scene is still active after this second frame; the change shows after the third.
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 0);
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
    EXPECT_EQ(Application::targetFrameRate(), 60);
    EXPECT_FALSE(BoatValues::SpawnedBoat);
}

TEST_F(SceneFlowTest, SoundManagerRestartsMusicAndOverlapsOneShots)
{
    auto& object = GameObject::Create("Sound");
    auto& sound = object.AddComponent<SoundManager>();
    auto& music = object.AddComponent<AudioSource>();
    auto& effects = object.AddComponent<AudioSource>();
    sound._background = music;
    sound._audioSource = effects;
    sound._mainBackground = std::make_shared<AudioClip>("music", std::vector<float>(44100, 0.0f), 44100, 1);
    sound._buttonClick = std::make_shared<AudioClip>("click", std::vector<float>(441, 0.0f), 44100, 1);
    // The cast needs the fixture to run with the null device, whose lists of played and stopped
    // clips the checks read.
    auto& device = static_cast<NullAudioDevice&>(AudioSystem::Get().device());

    sound.PlaySound(SoundType::ButtonClick);
    sound.PlaySound(SoundType::ButtonClick);
    sound.PlaySound(SoundType::StarsClick);
    sound.PlaySound(SoundType::MainBackground);
    sound.PlaySound(SoundType::MainBackground);
    // Five calls give four plays, because the test sets no clip for StarsClick. The second music
    // call stops the first before playing again, hence the single stop, while the clicks overlap
    // without any.
    ASSERT_EQ(device.played.size(), 4u);
    EXPECT_EQ(device.played[0].clip, "click");
    EXPECT_EQ(device.played[1].clip, "click");
    EXPECT_EQ(device.played[3].clip, "music");
    EXPECT_EQ(device.stopped.size(), 1u);
    EXPECT_TRUE(music.isPlaying());
}
} // namespace
