/*
 * Turns raw events queued by a window, script or test into the key, pointer, touch and axis state
 * of one frame. The Queue methods only append to _queue; SampleInput lets the script add its due
 * entries, resets the per-frame values, applies the events in order and then smooths the key axes.
 * Edges are kept as frame numbers, so WentDown and WentUp compare a stamp with the current frame
 * and need no reset. Mouse button 0 has two sources, the mouse and the primary finger, merged in
 * RefreshButton0.
 */
#include "engine/input/InputSystem.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/math/Mathf.h"

#include <algorithm>
#include <utility>

namespace {
// Key axes move toward a held direction at kSensitivity per second, fall back to 0 at kGravity per
// second, and snap to 0 first when the direction flips.
constexpr float kKeyAxisGravity = 3.0f;
constexpr float kKeyAxisSensitivity = 3.0f;
// Pointer axes are the pixel movement of the frame, wheel axes the notches of the frame, times this.
constexpr float kPointerAxisSensitivity = 0.1f;
} // namespace

InputSystem& InputSystem::Get()
{
    Engine& engine = Engine::Current();
    // The lookup goes through the current engine on each call, so another engine gets its own
    // instance and a second call finds the one already added.
    if (auto* system = engine.GetSystem<InputSystem>())
        return *system;
    return engine.AddSystem<InputSystem>();
}

void InputSystem::QueueKey(KeyCode key, bool down)
{
    _queue.push_back({.kind = RawEvent::Kind::Key, .key = key, .down = down});
}

void InputSystem::QueueMouseButton(int button, bool down)
{
    _queue.push_back({.kind = RawEvent::Kind::Key, .key = MouseButtonKey(button), .down = down});
}

void InputSystem::QueuePointer(const Vector2& position, PointerAction action, int fingerId)
{
    _queue.push_back(
        {.kind = RawEvent::Kind::Pointer, .position = position, .action = action, .fingerId = fingerId});
}

void InputSystem::QueueScroll(const Vector2& delta)
{
    _queue.push_back({.kind = RawEvent::Kind::Scroll, .position = delta});
}

void InputSystem::QueueFocusLost()
{
    _queue.push_back({.kind = RawEvent::Kind::FocusLost});
}

void InputSystem::LoseFocus()
{
    QueueFocusLost();
    Engine::Current().SetFocused(false);
}

void InputSystem::GainFocus()
{
    // Queues no key events: a key that was held when focus went stays released until a new down
    // event arrives.
    Engine::Current().SetFocused(true);
}

KeyCode InputSystem::MouseButtonKey(int button)
{
    if (button < 0 || button >= kMouseButtons)
        return KeyCode::None;
    // Needs Mouse0 to Mouse6 to be consecutive enumerators: button 2 gives Mouse0 + 2, which is
    // Mouse2.
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button);
}

void InputSystem::PlayScript(InputScript script)
{
    _script = std::move(script);
    _scriptStart = Time::state().unscaledTime;
}

bool InputSystem::isScriptFinished() const
{
    return !_script || _script->finished();
}

void InputSystem::SampleInput()
{
    // Set before any event is applied, since SetKey stamps edges with it. The script runs before
    // the queue is taken, so its due entries count in this same frame.
    _frame = Time::state().frameCount;
    if (_script)
        _script->QueueDue(*this, Time::state().unscaledTime - _scriptStart);
    // Must come before the events: run after them it would wipe their movement and drop touches
    // that just ended.
    BeginFrame();
    const std::vector<RawEvent> events = std::move(_queue);
    _queue.clear();
    for (const RawEvent& event : events)
        Apply(event);
    SmoothAxes(Time::unscaledDeltaTime());
}

void InputSystem::BeginFrame()
{
    // An ended or cancelled touch has by now been visible for its one frame; the others stay
    // Stationary unless an event changes them.
    std::erase_if(_touches, [](const Touch& touch) {
        return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    });
    for (Touch& touch : _touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = Vector2::zero();
    }
    _pointerDelta = Vector2::zero();
    _scroll = Vector2::zero();
}

void InputSystem::Apply(const RawEvent& event)
{
    switch (event.kind) {
    case RawEvent::Kind::Key:
        if (event.key == KeyCode::Mouse0)
            SetButton0(event.down);
        else
            SetKey(event.key, event.down);
        break;
    case RawEvent::Kind::Pointer:
        if (event.fingerId < 0)
            ApplyMouse(event);
        else
            ApplyFinger(event);
        break;
    case RawEvent::Kind::Scroll:
        _scroll += event.position;
        break;
    case RawEvent::Kind::FocusLost:
        ApplyFocusLost();
        break;
    }
}

void InputSystem::ApplyMouse(const RawEvent& event)
{
    // Movements add up over the frame: going from x 100 to 110 and then 125 gives a delta of 25.
    _pointerDelta += event.position - _pointer;
    _pointer = event.position;
    if (event.action != PointerAction::Move)
        SetButton0(event.action == PointerAction::Down);
}

void InputSystem::ApplyFinger(const RawEvent& event)
{
    const bool primary = _primaryFinger == event.fingerId;
    Touch* touch = FindLiveTouch(event.fingerId);
    if (touch == nullptr) {
        // An unknown finger lifting or moving is a lost down: it is taken as touching down here.
        if (event.action == PointerAction::Up)
            return;
        // Evaluated before the new touch is added, which would otherwise count itself as a finger
        // already down.
        const bool first = std::none_of(_touches.begin(), _touches.end(), [](const Touch& t) {
            return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
        });
        _touches.push_back({event.fingerId, event.position, Vector2::zero(), TouchPhase::Began});
        if (first) {
            _primaryFinger = event.fingerId;
            // The pointer jumps here without adding to _pointerDelta, so a tap far from the last
            // position does not read as look movement.
            _pointer = event.position;
            RefreshButton0();
        }
        return;
    }
    touch->deltaPosition += event.position - touch->position;
    touch->position = event.position;
    // Began outlasts moves within its frame, so a new finger is still reported as Began; lifting
    // overrides it.
    if (event.action == PointerAction::Up)
        touch->phase = TouchPhase::Ended;
    else if (touch->phase != TouchPhase::Began)
        touch->phase = TouchPhase::Moved;
    if (!primary)
        return;
    _pointerDelta += event.position - _pointer;
    _pointer = event.position;
    if (event.action == PointerAction::Up) {
        _primaryFinger.reset();
        RefreshButton0();
    }
}

void InputSystem::ApplyFocusLost()
{
    for (int code = 0; code < kKeySlots; ++code)
        SetKey(static_cast<KeyCode>(code), false);
    // Both sources of button 0 are cleared too; otherwise the next RefreshButton0 could press it
    // again.
    _mouseButton0 = false;
    _primaryFinger.reset();
    for (Touch& touch : _touches)
        if (touch.phase != TouchPhase::Ended)
            touch.phase = TouchPhase::Canceled;
    for (KeyAxis& axis : _keyAxes)
        axis.value = 0.0f;
}

void InputSystem::SetButton0(bool down)
{
    _mouseButton0 = down;
    RefreshButton0();
}

void InputSystem::RefreshButton0()
{
    SetKey(KeyCode::Mouse0, _mouseButton0 || _primaryFinger.has_value());
}

void InputSystem::SetKey(KeyCode key, bool down)
{
    const int index = static_cast<int>(key);
    if (index <= 0 || index >= kKeySlots)
        return;
    KeyState& state = _keys[static_cast<std::size_t>(index)];
    // Repeated downs of a held key stop here, so they stamp no new edge. A down and an up in one
    // frame stamp both, and the key then reads as went down and went up but not held.
    if (state.held == down)
        return;
    state.held = down;
    (down ? state.downFrame : state.upFrame) = _frame;
}

Touch* InputSystem::FindLiveTouch(int fingerId)
{
    for (Touch& touch : _touches)
        if (touch.fingerId == fingerId && touch.phase != TouchPhase::Ended &&
            touch.phase != TouchPhase::Canceled)
            return &touch;
    return nullptr;
}

bool InputSystem::IsHeld(KeyCode key) const
{
    const int index = static_cast<int>(key);
    return index > 0 && index < kKeySlots && _keys[static_cast<std::size_t>(index)].held;
}

bool InputSystem::WentDown(KeyCode key) const
{
    const int index = static_cast<int>(key);
    return index > 0 && index < kKeySlots &&
           _keys[static_cast<std::size_t>(index)].downFrame == Time::state().frameCount;
}

bool InputSystem::WentUp(KeyCode key) const
{
    const int index = static_cast<int>(key);
    return index > 0 && index < kKeySlots &&
           _keys[static_cast<std::size_t>(index)].upFrame == Time::state().frameCount;
}

float InputSystem::RawAxis(const KeyAxis& axis) const
{
    const auto anyHeld = [this](const std::array<KeyCode, 2>& keys) {
        return std::any_of(keys.begin(), keys.end(), [this](KeyCode key) { return IsHeld(key); });
    };
    // Opposite directions held together cancel to 0.
    return (anyHeld(axis.positive) ? 1.0f : 0.0f) - (anyHeld(axis.negative) ? 1.0f : 0.0f);
}

void InputSystem::SmoothAxes(float deltaSeconds)
{
    for (KeyAxis& axis : _keyAxes) {
        const float target = RawAxis(axis);
        if (target == 0.0f) {
            axis.value = Mathf::MoveTowards(axis.value, 0.0f, kKeyAxisGravity * deltaSeconds);
            continue;
        }
        // With a 0.1 s frame, reversing from 0.6 toward -1 resets to 0 and ends the frame at -0.3,
        // where a plain move would only reach 0.3.
        if (axis.value != 0.0f && (axis.value > 0.0f) != (target > 0.0f))
            axis.value = 0.0f;
        axis.value = Mathf::MoveTowards(axis.value, target, kKeyAxisSensitivity * deltaSeconds);
    }
}

float InputSystem::Axis(std::string_view name, bool raw)
{
    for (const KeyAxis& axis : _keyAxes)
        if (axis.name == name)
            return raw ? RawAxis(axis) : axis.value;
    const bool looking = !_lookButton || IsHeld(*_lookButton);
    if (name == "Mouse X")
        return looking ? _pointerDelta.x * kPointerAxisSensitivity : 0.0f;
    if (name == "Mouse Y")
        return looking ? _pointerDelta.y * kPointerAxisSensitivity : 0.0f;
    if (name == "Mouse ScrollWheel")
        return _scroll.y * kPointerAxisSensitivity;
    // insert reports true only for a name not seen before, which limits the error to one per name.
    if (_unknownAxes.insert(std::string(name)).second)
        Debug::LogError(Format("Input axis \"{0}\" is not set up", name));
    return 0.0f;
}
