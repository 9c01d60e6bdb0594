/*
 * Replays timed input from a JSON array. Parse checks every entry strictly and sorts them by time,
 * throwing std::invalid_argument at the first problem, so a script is either complete or not made
 * at all. QueueDue then walks the sorted entries with a cursor and Fire hands each due one to the
 * InputSystem. Problems found during replay, such as a target that cannot be resolved, are logged
 * and skip only that entry.
 */
#include "engine/input/InputScript.h"

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/TextFile.h"
#include "engine/input/InputSystem.h"
#include "engine/storage/JsonNesting.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <stdexcept>
#include <utility>

namespace {
using Json = nlohmann::json;

// Never returns, so callers go on to use the checked value without another test. The index counts
// from 0, so the first entry is reported as 0.
[[noreturn]] void Fail(std::size_t index, std::string_view problem)
{
    throw std::invalid_argument(
        Format("input script entry {0}: {1}", static_cast<long long>(index), problem));
}

std::string LineAndColumn(std::string_view text, std::size_t byte)
{
    // The parser reports the 1-based offset of the last byte it read.
    const std::size_t end = std::min(byte > 0 ? byte - 1 : 0, text.size());
    int line = 1;
    int column = 1;
    for (std::size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return Format("line {0}, column {1}", line, column);
}

// Null only when the member is absent; a member holding a JSON null is still returned and fails
// the caller's type test.
const Json* Member(const Json& entry, const char* name)
{
    const auto it = entry.find(name);
    return it == entry.end() ? nullptr : &*it;
}

double Number(std::size_t index, const Json& entry, const char* name)
{
    const Json* value = Member(entry, name);
    // The type test must come before get, which throws its own exception on a value of another
    // type.
    if (value == nullptr || !value->is_number() || !std::isfinite(value->get<double>()))
        Fail(index, Format("\"{0}\" must be a number", name));
    return value->get<double>();
}

int Integer(std::size_t index, const Json& entry, const char* name, int min, int max)
{
    const Json* value = Member(entry, name);
    // Compared as long long, before the narrowing to int could bring a large value back into
    // range. A number written as 1.0 is a floating one and is refused.
    if (value == nullptr || !value->is_number_integer() || value->get<long long>() < min ||
        value->get<long long>() > max)
        Fail(index, Format("\"{0}\" must be a whole number from {1} to {2}", name, min, max));
    return static_cast<int>(value->get<long long>());
}

// Refuses unknown members, so a misspelt "fingr" is reported instead of silently leaving the
// finger at its default.
void AllowOnly(std::size_t index, const Json& entry, std::initializer_list<std::string_view> members)
{
    for (const auto& [name, value] : entry.items())
        if (std::find(members.begin(), members.end(), name) == members.end())
            Fail(index, Format("unexpected member \"{0}\"", name));
}
} // namespace

InputScript InputScript::Parse(std::string_view json)
{
    // Checked on the raw text, before any document tree is built from it.
    if (!JsonNesting::IsWithinLimit(json))
        throw std::invalid_argument(
            Format("input script: the JSON nests deeper than {0} levels", JsonNesting::kLimit));
    Json document;
    try {
        document = Json::parse(json.begin(), json.end());
    } catch (const Json::parse_error& error) {
        throw std::invalid_argument(
            Format("input script: invalid JSON at {0}", LineAndColumn(json, error.byte)));
    }
    if (!document.is_array())
        throw std::invalid_argument("input script: the script must be a JSON array of entries");

    InputScript script;
    for (std::size_t index = 0; index < document.size(); ++index) {
        const Json& item = document[index];
        if (!item.is_object())
            Fail(index, "must be an object");
        Entry entry;
        // Sorting moves the entries, so each keeps its place in the file for the messages logged
        // during replay.
        entry.index = index;
        entry.time = Number(index, item, "time");
        if (entry.time < 0.0)
            Fail(index, "\"time\" must not be negative");
        const Json* type = Member(item, "type");
        if (type == nullptr || !type->is_string())
            Fail(index, "\"type\" must be a text");
        const std::string kind = type->get<std::string>();
        if (kind == "keyDown" || kind == "keyUp") {
            AllowOnly(index, item, {"time", "type", "key"});
            entry.kind = kind == "keyDown" ? Kind::KeyDown : Kind::KeyUp;
            const Json* key = Member(item, "key");
            // A missing key, one that is not a text and an unknown name all end as an empty code
            // and share one message.
            const auto code =
                key && key->is_string() ? KeyCodeFromName(key->get<std::string>()) : std::nullopt;
            if (!code)
                Fail(index, "\"key\" must name a key, such as \"Space\" or \"A\"");
            entry.key = *code;
        } else if (kind == "mouseDown" || kind == "mouseUp") {
            AllowOnly(index, item, {"time", "type", "button"});
            entry.kind = kind == "mouseDown" ? Kind::MouseDown : Kind::MouseUp;
            entry.button = Integer(index, item, "button", 0, 6);
        } else if (kind == "pointerDown" || kind == "pointerMove" || kind == "pointerUp") {
            AllowOnly(index, item, {"time", "type", "x", "y", "target", "finger"});
            entry.kind = kind == "pointerDown"   ? Kind::PointerDown
                         : kind == "pointerMove" ? Kind::PointerMove
                                                 : Kind::PointerUp;
            if (Member(item, "finger"))
                entry.fingerId = Integer(index, item, "finger", 0, 1000);
            const bool hasTarget = Member(item, "target") != nullptr;
            // One coordinate is enough to count as a point; Number then reports the other as
            // missing.
            const bool hasPoint = Member(item, "x") != nullptr || Member(item, "y") != nullptr;
            if (hasTarget && hasPoint)
                Fail(index, "give either \"x\" and \"y\" or \"target\", not both");
            if (hasTarget) {
                const Json* target = Member(item, "target");
                if (!target->is_string() || target->get<std::string>().empty())
                    Fail(index, "\"target\" must be a name");
                entry.target = target->get<std::string>();
            } else if (hasPoint) {
                entry.position = Vector2(static_cast<float>(Number(index, item, "x")),
                                         static_cast<float>(Number(index, item, "y")));
            } else if (entry.kind != Kind::PointerUp) {
                // Only pointerUp may leave its place out; PointerPosition then takes the finger's
                // last one.
                Fail(index, "needs \"x\" and \"y\" or \"target\"");
            }
        } else if (kind == "scroll") {
            AllowOnly(index, item, {"time", "type", "delta"});
            entry.kind = Kind::Scroll;
            entry.scroll = static_cast<float>(Number(index, item, "delta"));
        } else if (kind == "focusLost" || kind == "focusGained") {
            AllowOnly(index, item, {"time", "type"});
            entry.kind = kind == "focusLost" ? Kind::FocusLost : Kind::FocusGained;
        } else {
            Fail(index, Format("unknown type \"{0}\"", kind));
        }
        script._entries.push_back(std::move(entry));
    }
    // QueueDue stops at the first entry not yet due, so it relies on this order. The sort is
    // stable so that a keyDown and a keyUp with the same time stay in the order they were written.
    std::stable_sort(script._entries.begin(), script._entries.end(),
                     [](const Entry& a, const Entry& b) { return a.time < b.time; });
    return script;
}

InputScript InputScript::Load(const std::filesystem::path& path)
{
    const std::optional<std::string> text = TextFile::Read(path);
    if (!text)
        throw std::invalid_argument(Format("input script: cannot read {0}", path.string()));
    try {
        return Parse(*text);
    } catch (const std::invalid_argument& error) {
        // Puts the path in front, since the messages of Parse do not name the script they came
        // from.
        throw std::invalid_argument(Format("{0}: {1}", path.string(), error.what()));
    }
}

// Needed before the first entry with a target comes due; without a resolver such entries log an
// error and queue nothing.
void InputScript::SetTargetResolver(TargetResolver resolver)
{
    _resolver = std::move(resolver);
}

// Fires everything due since the last call, so a long frame loses nothing: with entries at 0.5,
// 1.0 and 2.0, a first call with 1.2 fires two. The cursor moves on before Fire runs and never
// goes back, so no entry is fired or tried twice.
void InputScript::QueueDue(InputSystem& input, double secondsSinceStart)
{
    while (_next < _entries.size() && _entries[_next].time <= secondsSinceStart)
        Fire(input, _entries[_next++]);
}

// Looks for an explicit point, then a target, then the finger's last place, and at last the
// system's pointer position. None means the entry must be dropped, and the reason has been logged.
std::optional<Vector2> InputScript::PointerPosition(const InputSystem& input, const Entry& entry) const
{
    if (entry.position)
        return entry.position;
    if (!entry.target.empty()) {
        if (!_resolver) {
            Debug::LogError(Format("input script entry {0}: no resolver for target \"{1}\"",
                                   static_cast<long long>(entry.index), entry.target));
            return std::nullopt;
        }
        // Asked when the entry fires, not when the script is parsed, so the target needs to exist
        // only by then.
        const std::optional<Vector2> point = _resolver(entry.target);
        if (!point)
            Debug::LogError(Format("input script entry {0}: target \"{1}\" not found",
                                   static_cast<long long>(entry.index), entry.target));
        return point;
    }
    const auto last = _lastPointer.find(entry.fingerId);
    return last != _lastPointer.end() ? last->second : input.pointerPosition();
}

void InputScript::Fire(InputSystem& input, const Entry& entry)
{
    switch (entry.kind) {
    case Kind::KeyDown:
    case Kind::KeyUp:
        input.QueueKey(entry.key, entry.kind == Kind::KeyDown);
        return;
    case Kind::MouseDown:
    case Kind::MouseUp:
        input.QueueMouseButton(entry.button, entry.kind == Kind::MouseDown);
        return;
    case Kind::PointerDown:
    case Kind::PointerMove:
    case Kind::PointerUp: {
        const std::optional<Vector2> position = PointerPosition(input, entry);
        // Returning here also leaves the finger's last known place as it was.
        if (!position)
            return;
        // Kept for each finger, also on release, so that a later pointerUp without a place uses
        // this one.
        _lastPointer[entry.fingerId] = *position;
        const PointerAction action = entry.kind == Kind::PointerDown   ? PointerAction::Down
                                     : entry.kind == Kind::PointerMove ? PointerAction::Move
                                                                       : PointerAction::Up;
        input.QueuePointer(*position, action, entry.fingerId);
        return;
    }
    case Kind::Scroll:
        // A script scrolls only vertically; x stays 0.
        input.QueueScroll(Vector2(0.0f, entry.scroll));
        return;
    case Kind::FocusLost:
        input.LoseFocus();
        return;
    case Kind::FocusGained:
        input.GainFocus();
        return;
    }
}
