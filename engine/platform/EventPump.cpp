/*
 * Drains SDL's event queue on the calling thread and turns each event into a call on the input
 * system, the screen, the engine or the application. Handle sorts events by type and passes window
 * and finger events to their own methods. Mouse and finger positions both end up in screen pixels
 * with the origin at the bottom left, though they start in different units. The finger map is the
 * only state kept between events: a finger enters it on its down event and leaves it on its up
 * event or when the window loses focus.
 */
#include "engine/platform/EventPump.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/input/InputSystem.h"

#include <SDL.h>

#include <set>

namespace {
KeyCode KeyFromSdl(SDL_Keycode key)
{
    // Letters, digits and the ASCII keys share the engine's codes.
    if ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9))
        return static_cast<KeyCode>(key);
    // F5 becomes KeyCode::F1 + 4. F13 to F15 need a range of their own because SDL's codes for
    // them do not follow on from F12. Both ranges rely on the engine's codes being consecutive
    // within them.
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    if (key >= SDLK_F13 && key <= SDLK_F15)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F13) + (key - SDLK_F13));
    switch (key) {
    case SDLK_BACKSPACE:
        return KeyCode::Backspace;
    case SDLK_TAB:
        return KeyCode::Tab;
    case SDLK_RETURN:
        return KeyCode::Return;
    case SDLK_ESCAPE:
        return KeyCode::Escape;
    case SDLK_SPACE:
        return KeyCode::Space;
    case SDLK_DELETE:
        return KeyCode::Delete;
    case SDLK_UP:
        return KeyCode::UpArrow;
    case SDLK_DOWN:
        return KeyCode::DownArrow;
    case SDLK_RIGHT:
        return KeyCode::RightArrow;
    case SDLK_LEFT:
        return KeyCode::LeftArrow;
    case SDLK_INSERT:
        return KeyCode::Insert;
    case SDLK_HOME:
        return KeyCode::Home;
    case SDLK_END:
        return KeyCode::End;
    case SDLK_PAGEUP:
        return KeyCode::PageUp;
    case SDLK_PAGEDOWN:
        return KeyCode::PageDown;
    case SDLK_RSHIFT:
        return KeyCode::RightShift;
    case SDLK_LSHIFT:
        return KeyCode::LeftShift;
    case SDLK_RCTRL:
        return KeyCode::RightControl;
    case SDLK_LCTRL:
        return KeyCode::LeftControl;
    case SDLK_RALT:
        return KeyCode::RightAlt;
    case SDLK_LALT:
        return KeyCode::LeftAlt;
    // Handle drops None, so a key without an entry here never reaches the input system.
    default:
        return KeyCode::None;
    }
}

// 0 left, 1 right, 2 middle, then the extra buttons; -1 for none.
int ButtonFromSdl(Uint8 button)
{
    switch (button) {
    case SDL_BUTTON_LEFT:
        return 0;
    case SDL_BUTTON_RIGHT:
        return 1;
    case SDL_BUTTON_MIDDLE:
        return 2;
    case SDL_BUTTON_X1:
        return 3;
    case SDL_BUTTON_X2:
        return 4;
    default:
        return -1;
    }
}

// Window points (origin top left) to screen pixels (origin bottom left) of the drawable surface,
// which is larger than the window on high-density displays.
Vector2 ScreenPoint(Uint32 windowId, int x, int y)
{
    // These stay 1 when the window is no longer found or has no size, which also avoids dividing
    // by zero.
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) {
        int width = 0, height = 0, pixelWidth = 0, pixelHeight = 0;
        SDL_GetWindowSize(window, &width, &height);
        SDL_GL_GetDrawableSize(window, &pixelWidth, &pixelHeight);
        if (width > 0 && height > 0) {
            scaleX = static_cast<float>(pixelWidth) / static_cast<float>(width);
            scaleY = static_cast<float>(pixelHeight) / static_cast<float>(height);
        }
    }
    // The half moves the point to the middle of its window point, so the flipped y stays inside
    // the screen instead of touching its upper edge. In an 800x600 window with a 1600x1200 surface
    // and a screen height of 1200, point (10, 20) becomes (21, 1159).
    return {(static_cast<float>(x) + 0.5f) * scaleX,
            static_cast<float>(Screen::height()) - (static_cast<float>(y) + 0.5f) * scaleY};
}
} // namespace

void EventPump::Poll()
{
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0)
        Handle(event);
}

void EventPump::Wait(int milliseconds)
{
    SDL_Event event;
    // SDL takes the event it returns off the queue, so it has to be handled here; Poll then sees
    // only those behind it.
    if (SDL_WaitEventTimeout(&event, milliseconds) != 0)
        Handle(event);
    Poll();
}

void EventPump::Handle(const SDL_Event& event)
{
    InputSystem& input = InputSystem::Get();
    switch (event.type) {
    case SDL_QUIT:
        Application::Quit();
        break;
    case SDL_WINDOWEVENT:
        HandleWindow(event);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Holding a key makes SDL send further key-down events with a non-zero repeat; only the
        // first press and the release are queued.
        if (event.key.repeat == 0)
            if (const KeyCode key = KeyFromSdl(event.key.keysym.sym); key != KeyCode::None)
                input.QueueKey(key, event.type == SDL_KEYDOWN);
        break;
    case SDL_MOUSEMOTION:
        // Touches come as finger events; SDL's mouse copies of them would press twice.
        if (event.motion.which != SDL_TOUCH_MOUSEID)
            input.QueuePointer(ScreenPoint(event.motion.windowID, event.motion.x, event.motion.y),
                               PointerAction::Move);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (event.button.which == SDL_TOUCH_MOUSEID)
            break;
        const bool down = event.type == SDL_MOUSEBUTTONDOWN;
        const int button = ButtonFromSdl(event.button.button);
        // The left button goes in as a pointer action with its position, the others as a button
        // number alone. An unknown button is -1 and matches neither branch.
        if (button == 0)
            input.QueuePointer(ScreenPoint(event.button.windowID, event.button.x, event.button.y),
                               down ? PointerAction::Down : PointerAction::Up);
        else if (button > 0)
            input.QueueMouseButton(button, down);
        break;
    }
    case SDL_MOUSEWHEEL:
        if (event.wheel.which != SDL_TOUCH_MOUSEID) {
            // With flipped scrolling SDL reports the wheel's values with the opposite sign, so
            // multiplying by -1 restores the usual direction.
            const float sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            input.QueueScroll(Vector2(event.wheel.preciseX, event.wheel.preciseY) * sign);
        }
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        HandleFinger(event);
        break;
    default:
        break;
    }
}

void EventPump::HandleWindow(const SDL_Event& event)
{
    switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: {
        // The event carries the size in window points, used only if the window can't be found;
        // otherwise the drawable size in pixels replaces it.
        int width = event.window.data1;
        int height = event.window.data2;
        if (SDL_Window* window = SDL_GetWindowFromID(event.window.windowID))
            SDL_GL_GetDrawableSize(window, &width, &height);
        Screen::SetResolution(width, height);
        break;
    }
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        _engine.SetMinimised(true);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
        _engine.SetMinimised(false);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // Fingers still touching are forgotten here, so their later motion and up events are
        // ignored until a new down event.
        _fingers.clear();
        InputSystem::Get().LoseFocus();
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        InputSystem::Get().GainFocus();
        break;
    default:
        break;
    }
}

void EventPump::HandleFinger(const SDL_Event& event)
{
    const std::int64_t sdlId = event.tfinger.fingerId;
    auto it = _fingers.find(sdlId);
    if (it == _fingers.end()) {
        // Only a down event may add a finger. A stray motion or up would otherwise take a number,
        // and a stray motion could hold it with no release to follow.
        if (event.type != SDL_FINGERDOWN)
            return;
        std::set<int> taken;
        for (const auto& [other, engineId] : _fingers)
            taken.insert(engineId);
        // Picks the lowest free number, so numbers are reused: with 0 and 2 down, the next finger
        // gets 1. When finger 0 lifts, the others keep their numbers and the next touch becomes 0.
        int id = 0;
        while (taken.count(id) != 0)
            ++id;
        it = _fingers.emplace(sdlId, id).first;
    }
    // SDL gives touch positions as fractions of the window from its top left, so no window lookup
    // is needed. On a 1000x500 screen, (0.25, 0.1) becomes (250, 450).
    const Vector2 position{event.tfinger.x * static_cast<float>(Screen::width()),
                           (1.0f - event.tfinger.y) * static_cast<float>(Screen::height())};
    const PointerAction action = event.type == SDL_FINGERDOWN ? PointerAction::Down
                                 : event.type == SDL_FINGERUP ? PointerAction::Up
                                                              : PointerAction::Move;
    InputSystem::Get().QueuePointer(position, action, it->second);
    // Erased only after queueing, because the up action still needs the finger's number from the
    // map.
    if (action == PointerAction::Up)
        _fingers.erase(it);
}

bool EventPump::paused() const
{
    return _engine.application().paused;
}
