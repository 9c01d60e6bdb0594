/*
 * Checks that SdlAudioDevice::Open gives a working SDL device, or a silent substitute when no
 * driver can be started. The fixture picks the driver through SDL's environment variable, which
 * has to be set before Open, and restores it afterwards.
 */
#include "engine/platform/SdlAudioDevice.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Debug.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

namespace {
// Chooses SDL's audio driver for one test.
class AudioDriverTest : public testing::Test
{
protected:
    // Call this once per test: a second call would remember the first call's driver as the old
    // value.
    void UseDriver(const char* driver)
    {
        // The old value is copied because setenv may invalidate the pointer. An empty optional
        // means the variable was not set, which differs from being set to nothing.
        if (const char* old = std::getenv("SDL_AUDIODRIVER"))
            _previous = old;
        setenv("SDL_AUDIODRIVER", driver, 1);
    }
    void TearDown() override
    {
        if (_previous)
            setenv("SDL_AUDIODRIVER", _previous->c_str(), 1);
        else
            unsetenv("SDL_AUDIODRIVER");
    }

    LogCapture log;

private:
    std::optional<std::string> _previous;
};

TEST_F(AudioDriverTest, WithoutASoundDeviceTheNullDeviceTakesOverWithOneInformationLine)
{
    UseDriver("no-such-driver");

    const auto device = SdlAudioDevice::Open();

    // A missing device is not an error: the caller still gets a usable object, and the log has a
    // plain entry, not a warning.
    EXPECT_NE(dynamic_cast<NullAudioDevice*>(device.get()), nullptr);
    ASSERT_EQ(log.entries().size(), 1u);
    EXPECT_EQ(log.entries()[0].type, LogType::Log);
    EXPECT_TRUE(log.entries()[0].text.starts_with("No sound device (")) << log.entries()[0].text;
    EXPECT_TRUE(log.entries()[0].text.ends_with("); sound is off")) << log.entries()[0].text;
}

TEST_F(AudioDriverTest, AnOpenedDeviceMixesTheVoicesItIsGiven)
{
    UseDriver("dummy");

    auto device = SdlAudioDevice::Open();

    ASSERT_NE(dynamic_cast<SdlAudioDevice*>(device.get()), nullptr) << SDL_GetError();
    EXPECT_TRUE(log.entries().empty());
    // 4800 samples at 48000 a second last a tenth of a second, so the looping voice would go on
    // until it is stopped.
    auto clip = std::make_shared<AudioClip>("tone", std::vector<float>(4800, 0.1f), 48000, 1);
    const int first = device->Play(clip, 1.0f, 1.0f, true);
    const int second = device->Play(clip, 0.5f, 1.0f, false);
    EXPECT_NE(first, second);
    device->SetVoiceVolume(first, 0.2f);
    device->SetMasterVolume(0.5f);
    device->Stop(first);
    // The device is closed here, while the second voice may still be playing and before TearDown
    // changes the driver variable.
    device.reset();
}
} // namespace
