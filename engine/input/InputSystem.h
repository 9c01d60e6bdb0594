#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/input/InputScript.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

enum class PointerAction
{
    Down,
    Move,
    Up,
};

// The input state of one engine. A backend (the window, a script, a test) queues raw events at
// any time; the frame's input sample applies them in order, so the edges (went down, went up) of a
// frame are those of the events queued before its sample. The first finger on the screen (the one
// that touched down while no other finger was down) also presses mouse button 0 and moves the pointer.
class InputSystem : public EngineSystem
{
public:
    static constexpr int kMousePointer = -1;
    static constexpr int kMouseButtons = 7;

    // Mouse button 0..6 as a key (Mouse0..Mouse6); KeyCode::None for any other number.
    static KeyCode MouseButtonKey(int button);

    // Installs the system on first use.
    static InputSystem& Get();

    void SampleInput() override;

    // Mouse0..Mouse6 press mouse buttons.
    void QueueKey(KeyCode key, bool down);
    // 0 left, 1 right, 2 middle, up to 6; other buttons are ignored.
    void QueueMouseButton(int button, bool down);
    // The mouse (kMousePointer: down and up press and release button 0) or a finger (0 and up).
    void QueuePointer(const Vector2& position, PointerAction action, int fingerId = kMousePointer);
    // Wheel notches; y is the usual wheel.
    void QueueScroll(const Vector2& delta);
    // Releases every key and button and cancels every touch at the next sample.
    void QueueFocusLost();

    // The button that must be held for pointer movement to count as look input ("Mouse X" and
    // "Mouse Y"), so that moving the pointer to a button does not also turn a camera; none (the
    // default) counts every movement.
    void SetLookButton(std::optional<KeyCode> button) { _lookButton = button; }
    // The application lost focus (the window's or a script's report): QueueFocusLost, and the engine
    // pauses until GainFocus.
    void LoseFocus();
    void GainFocus();

    // Plays a script from now on, in real (unscaled) time; replaces the one playing.
    void PlayScript(InputScript script);
    bool isScriptFinished() const;

    // The state of the current frame.
    bool IsHeld(KeyCode key) const;
    bool WentDown(KeyCode key) const;
    bool WentUp(KeyCode key) const;
    Vector2 pointerPosition() const { return _pointer; }
    Vector2 scrollDelta() const { return _scroll; }
    const std::vector<Touch>& touches() const { return _touches; }
    // "Horizontal", "Vertical", "Mouse X", "Mouse Y", "Mouse ScrollWheel"; another name logs an error
    // (once) and reads 0.
    float Axis(std::string_view name, bool raw);

private:
    struct RawEvent
    {
        enum class Kind
        {
            Key,
            Pointer,
            Scroll,
            FocusLost,
        };
        Kind kind = Kind::FocusLost;
        KeyCode key = KeyCode::None;
        bool down = false;
        Vector2 position = Vector2::zero();
        PointerAction action = PointerAction::Move;
        int fingerId = kMousePointer;
    };
    struct KeyState
    {
        bool held = false;
        std::uint64_t downFrame = kNever;
        std::uint64_t upFrame = kNever;
    };
    // A key-driven axis: -1 while only a negative key is held, 1 while only a positive one is.
    struct KeyAxis
    {
        std::string_view name;
        std::array<KeyCode, 2> negative;
        std::array<KeyCode, 2> positive;
        float value = 0.0f;
    };
    static constexpr std::uint64_t kNever = UINT64_MAX;
    static constexpr int kKeySlots = static_cast<int>(KeyCode::Mouse6) + 1;

    void BeginFrame();
    void Apply(const RawEvent& event);
    void ApplyMouse(const RawEvent& event);
    void ApplyFinger(const RawEvent& event);
    void ApplyFocusLost();
    void SetButton0(bool down);
    void SetKey(KeyCode key, bool down);
    void RefreshButton0();
    Touch* FindLiveTouch(int fingerId);
    float RawAxis(const KeyAxis& axis) const;
    void SmoothAxes(float deltaSeconds);

    std::vector<RawEvent> _queue;
    std::array<KeyState, kKeySlots> _keys{};
    std::uint64_t _frame = kNever;
    bool _mouseButton0 = false;
    std::optional<int> _primaryFinger;
    Vector2 _pointer;
    Vector2 _pointerDelta;
    Vector2 _scroll;
    std::vector<Touch> _touches;
    std::array<KeyAxis, 2> _keyAxes{{
        {"Horizontal", {KeyCode::LeftArrow, KeyCode::A}, {KeyCode::RightArrow, KeyCode::D}},
        {"Vertical", {KeyCode::DownArrow, KeyCode::S}, {KeyCode::UpArrow, KeyCode::W}},
    }};
    std::set<std::string, std::less<>> _unknownAxes;
    std::optional<InputScript> _script;
    double _scriptStart = 0.0;
    std::optional<KeyCode> _lookButton;
};
