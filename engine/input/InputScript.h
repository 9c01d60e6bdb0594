#pragma once

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class InputSystem;

// Timed raw input for headless runs, from a JSON array of entries, each with "time" (seconds of real
// time since the script started playing) and "type":
//   "keyDown", "keyUp"             "key": a KeyCode name ("Space", "A", "LeftShift", "Alpha1")
//   "mouseDown", "mouseUp"         "button": 0..6
//   "pointerDown", "pointerMove"   "x", "y" (screen pixels, origin bottom-left) or "target": a name
//   "pointerUp"                    the same, or no position: where that pointer was last put
//   "scroll"                       "delta": wheel notches (positive away from the user)
//   "focusLost", "focusGained"     as the window reports them: losing focus releases every key,
//                                  button and touch and pauses the application until focus returns
// Pointer entries take "finger" (0 and up) for a touch; without it they are the mouse. A target is
// resolved when its entry fires, through the resolver (the user-interface module gives names of
// screen elements their centres). Entries fire in time order (entries with equal times in file
// order), in the first frame whose real time since the start reaches them.
class InputScript
{
public:
    using TargetResolver = std::function<std::optional<Vector2>(const std::string& name)>;

    // Throws std::invalid_argument naming the line and column of a JSON syntax error, or the entry
    // (counted from 0) and the member that is wrong.
    static InputScript Parse(std::string_view json);
    static InputScript Load(const std::filesystem::path& path);

    void SetTargetResolver(TargetResolver resolver);

    // Queues the entries due by `secondsSinceStart` into `input`.
    void QueueDue(InputSystem& input, double secondsSinceStart);
    bool finished() const { return _next >= _entries.size(); }

private:
    enum class Kind
    {
        KeyDown,
        KeyUp,
        MouseDown,
        MouseUp,
        PointerDown,
        PointerMove,
        PointerUp,
        Scroll,
        FocusLost,
        FocusGained,
    };
    struct Entry
    {
        std::size_t index = 0;
        double time = 0.0;
        Kind kind = Kind::FocusLost;
        KeyCode key = KeyCode::None;
        int button = 0;
        int fingerId = -1;
        std::optional<Vector2> position;
        std::string target;
        float scroll = 0.0f;
    };
    void Fire(InputSystem& input, const Entry& entry);
    std::optional<Vector2> PointerPosition(const InputSystem& input, const Entry& entry) const;

    std::vector<Entry> _entries;
    std::size_t _next = 0;
    TargetResolver _resolver;
    std::map<int, Vector2> _lastPointer;
};
