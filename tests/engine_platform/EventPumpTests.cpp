/*
 * Checks how EventPump turns SDL events into engine input, pause state, screen size and quit
 * requests. The helpers build zeroed SDL events and push them onto SDL's own queue; pump.Poll then
 * takes them off, and an engine step makes the input readable through Input. Pause, screen size
 * and quit take effect in Poll itself, so tests of those need no step. SetUp has to start SDL's
 * event system before anything is pushed.
 */
#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/platform/EventPump.h"
#include "tests/support/EngineFixture.h"

#include <SDL.h>

#include <vector>

namespace {
// Keeps each pause call in order, so a test sees a repeated or missing notification as well as the
// final state.
class PauseRecorder : public Behaviour
{
public:
    std::vector<bool> calls;
    void OnApplicationPause(bool paused) override { calls.push_back(paused); }
};

// SDL's event queue without any window: events are pushed as the window system would send them.
class EventPumpTest : public EngineFixture
{
protected:
    void SetUp() override { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError(); }
    void TearDown() override
    {
        // Events left over from a test are dropped while the event system is still up, so that
        // they cannot reach the next test's pump. The screen size is static state and is put back
        // for the same reason.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
        Screen::SetResolution(1280, 720);
    }

    // SDL_PushEvent copies the event and returns 1 when it was queued, 0 when a filter dropped it
    // and a negative number on failure, so only 1 will do.
    void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    void Key(SDL_Keycode key, bool down, bool repeat = false)
    {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.keysym.sym = key;
        event.key.repeat = repeat ? 1 : 0;
        Push(event);
    }
    // The last argument is the id of the mouse. SDL sets it to SDL_TOUCH_MOUSEID on mouse events
    // that it makes from touches.
    void Button(Uint8 button, bool down, int x, int y, Uint32 which = 0)
    {
        SDL_Event event{};
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.button = button;
        event.button.x = x;
        event.button.y = y;
        event.button.which = which;
        Push(event);
    }
    // SDL gives finger positions as fractions of the window, from 0 to 1 with y counted from the
    // top, not in pixels.
    void Finger(Uint32 type, SDL_FingerID id, float x, float y)
    {
        SDL_Event event{};
        event.type = type;
        event.tfinger.fingerId = id;
        event.tfinger.x = x;
        event.tfinger.y = y;
        Push(event);
    }
    void WindowEvent(SDL_WindowEventID id, int data1 = 0, int data2 = 0)
    {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = id;
        event.window.data1 = data1;
        event.window.data2 = data2;
        Push(event);
    }
    // The events reach the input system, which applies them at the frame's sample.
    void PumpFrame()
    {
        // Poll comes first: events polled after the step would only show in the following frame.
        pump.Poll();
        Step();
    }

    // Built together with the fixture, before SetUp has started SDL's events, from the engine that
    // the base class has already made.
    EventPump pump{*engine};
};

struct KeyCase
{
    SDL_Keycode sdl;
    KeyCode key;
};

class KeyMappingTest : public EventPumpTest, public testing::WithParamInterface<KeyCase>
{};

TEST_P(KeyMappingTest, SdlKeysPressAndReleaseTheEngineKeys)
{
    Key(GetParam().sdl, true);
    PumpFrame();
    EXPECT_TRUE(Input::GetKeyDown(GetParam().key));

    // Press and release go into separate frames, so each can be seen as its own change.
    Key(GetParam().sdl, false);
    PumpFrame();
    EXPECT_TRUE(Input::GetKeyUp(GetParam().key));
    EXPECT_FALSE(Input::GetKey(GetParam().key));
}

// The samples include the ends of the letter, digit and function key ranges. F15 is checked apart
// from F12 because SDL's codes for F13 and up do not follow on from F12.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyMappingTest,
    testing::Values(KeyCase{SDLK_a, KeyCode::A}, KeyCase{SDLK_z, KeyCode::Z},
                    KeyCase{SDLK_0, KeyCode::Alpha0}, KeyCase{SDLK_9, KeyCode::Alpha9},
                    KeyCase{SDLK_SPACE, KeyCode::Space}, KeyCase{SDLK_RETURN, KeyCode::Return},
                    KeyCase{SDLK_ESCAPE, KeyCode::Escape}, KeyCase{SDLK_UP, KeyCode::UpArrow},
                    KeyCase{SDLK_LEFT, KeyCode::LeftArrow}, KeyCase{SDLK_F1, KeyCode::F1},
                    KeyCase{SDLK_F12, KeyCode::F12}, KeyCase{SDLK_F15, KeyCode::F15},
                    KeyCase{SDLK_LSHIFT, KeyCode::LeftShift}, KeyCase{SDLK_RCTRL, KeyCode::RightControl},
                    KeyCase{SDLK_LALT, KeyCode::LeftAlt}));

TEST_F(EventPumpTest, KeyRepeatsAreNotNewPresses)
{
    Key(SDLK_w, true);
    PumpFrame();
    Key(SDLK_w, true, true);
    PumpFrame();

    EXPECT_TRUE(Input::GetKey(KeyCode::W));
    // The key stays held, but the repeat must not look like a second press.
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::W));
}

TEST_F(EventPumpTest, MouseButtonsPressAtTheirScreenPointFromTheBottomLeft)
{
    Button(SDL_BUTTON_LEFT, true, 10, 20);
    Button(SDL_BUTTON_RIGHT, true, 10, 20);
    PumpFrame();

    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    // SDL counts y from the top and names whole pixels, so the engine point is the pixel's centre
    // measured from the bottom: 10 + 0.5 and 720 - 20.5 = 699.5.
    EXPECT_EQ(Input::mousePosition(), Vector3(10.5f, 720.0f - 20.5f, 0.0f));

    Button(SDL_BUTTON_LEFT, false, 10, 20);
    PumpFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // Letting go of the left button leaves the right one held. SDL numbers them 1 and 3, the
    // engine 0 and 1.
    EXPECT_TRUE(Input::GetMouseButton(1));
}

TEST_F(EventPumpTest, MouseCopiesOfTouchesAreIgnoredAndTheFirstFingerIsButtonZero)
{
    // If this copy were not ignored, it would be a second source for button 0 besides the first
    // finger.
    Button(SDL_BUTTON_LEFT, true, 5, 5, SDL_TOUCH_MOUSEID);
    Finger(SDL_FINGERDOWN, 123456789, 0.25f, 0.25f);
    Finger(SDL_FINGERDOWN, 42, 0.75f, 0.75f);
    PumpFrame();

    ASSERT_EQ(Input::touchCount(), 2);
    // SDL's ids can be any number; the engine hands out small ones from 0. The position is 0.25 *
    // 1280 = 320 and (1 - 0.25) * 720 = 540.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(320, 540));
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(320, 540, 0));

    Finger(SDL_FINGERUP, 123456789, 0.25f, 0.25f);
    PumpFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // The freed number goes to the next finger down.
    Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f);
    PumpFrame();
    // The lifted finger is gone from the list by now. Finger 42 keeps number 1 but stands first,
    // so the place in the list and fingerId are different things.
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0);
}

TEST_F(EventPumpTest, WheelNotchesScrollAndFlippedWheelsScrollTheOtherWay)
{
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    // Both the whole and the precise count are set, as SDL does for a real wheel.
    wheel.wheel.y = 2;
    wheel.wheel.preciseY = 2.0f;
    Push(wheel);
    PumpFrame();
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 2));

    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    Push(wheel);
    PumpFrame();
    // The scroll belongs to one frame: a running total would be 2 - 2 = 0 here.
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, -2));
}

TEST_F(EventPumpTest, LosingFocusReleasesKeysAndPausesUntilFocusReturns)
{
    auto& recorder = GameObject::Create("Recorder").AddComponent<PauseRecorder>();
    Key(SDLK_d, true);
    PumpFrame();

    WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    PumpFrame();
    // No key-up event was pushed, so the release comes from losing focus. Without it the key would
    // stay held after the player switches windows.
    EXPECT_FALSE(Input::GetKey(KeyCode::D));
    EXPECT_TRUE(pump.paused());
    EXPECT_TRUE(Application::isPaused());

    WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    pump.Poll();
    EXPECT_FALSE(pump.paused());
    EXPECT_FALSE(Application::isPaused());
    EXPECT_EQ(recorder.calls, (std::vector<bool>{true, false}));
}

TEST_F(EventPumpTest, MinimisingPausesOnceHoweverManyReasonsAddUp)
{
    auto& recorder = GameObject::Create("Recorder").AddComponent<PauseRecorder>();

    WindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    pump.Poll();
    EXPECT_TRUE(pump.paused());
    // Restoring takes away one of two reasons to pause; the window still has no focus, so the
    // pause goes on. The recorder must see one pause and one resume, not one for each event.
    WindowEvent(SDL_WINDOWEVENT_RESTORED);
    pump.Poll();
    EXPECT_TRUE(pump.paused());
    WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    pump.Poll();

    EXPECT_FALSE(pump.paused());
    EXPECT_EQ(recorder.calls, (std::vector<bool>{true, false}));
}

TEST_F(EventPumpTest, ResizingSetsTheScreenSizeAndClosingAsksToQuit)
{
    // For this event SDL carries the new width in data1 and the new height in data2.
    WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 800, 600);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    pump.Poll();

    EXPECT_EQ(Screen::width(), 800);
    EXPECT_EQ(Screen::height(), 600);
    EXPECT_TRUE(Application::isQuitRequested());
}
} // namespace
