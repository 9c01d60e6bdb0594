/*
 * Translates key names, such as those in input scripts, into KeyCode values. A single compile-time
 * table pairs each name with its code, and KeyCodeFromName walks it from the top until a name
 * matches.
 */
#include "engine/input/KeyCode.h"

#include <array>
#include <utility>

namespace {
using NamedKey = std::pair<std::string_view, KeyCode>;

// The element type and the size are deduced from the entries, which is why each one is spelled out
// as a NamedKey; a new key needs one more line and no count to update. The names are views of
// string literals, which live as long as the program, so the table owns no memory. A code without
// an entry here cannot be reached by name.
constexpr std::array kNamedKeys = {
    NamedKey{"None", KeyCode::None},
    NamedKey{"Backspace", KeyCode::Backspace},
    NamedKey{"Tab", KeyCode::Tab},
    NamedKey{"Return", KeyCode::Return},
    NamedKey{"Escape", KeyCode::Escape},
    NamedKey{"Space", KeyCode::Space},
    NamedKey{"Alpha0", KeyCode::Alpha0},
    NamedKey{"Alpha1", KeyCode::Alpha1},
    NamedKey{"Alpha2", KeyCode::Alpha2},
    NamedKey{"Alpha3", KeyCode::Alpha3},
    NamedKey{"Alpha4", KeyCode::Alpha4},
    NamedKey{"Alpha5", KeyCode::Alpha5},
    NamedKey{"Alpha6", KeyCode::Alpha6},
    NamedKey{"Alpha7", KeyCode::Alpha7},
    NamedKey{"Alpha8", KeyCode::Alpha8},
    NamedKey{"Alpha9", KeyCode::Alpha9},
    NamedKey{"A", KeyCode::A},
    NamedKey{"B", KeyCode::B},
    NamedKey{"C", KeyCode::C},
    NamedKey{"D", KeyCode::D},
    NamedKey{"E", KeyCode::E},
    NamedKey{"F", KeyCode::F},
    NamedKey{"G", KeyCode::G},
    NamedKey{"H", KeyCode::H},
    NamedKey{"I", KeyCode::I},
    NamedKey{"J", KeyCode::J},
    NamedKey{"K", KeyCode::K},
    NamedKey{"L", KeyCode::L},
    NamedKey{"M", KeyCode::M},
    NamedKey{"N", KeyCode::N},
    NamedKey{"O", KeyCode::O},
    NamedKey{"P", KeyCode::P},
    NamedKey{"Q", KeyCode::Q},
    NamedKey{"R", KeyCode::R},
    NamedKey{"S", KeyCode::S},
    NamedKey{"T", KeyCode::T},
    NamedKey{"U", KeyCode::U},
    NamedKey{"V", KeyCode::V},
    NamedKey{"W", KeyCode::W},
    NamedKey{"X", KeyCode::X},
    NamedKey{"Y", KeyCode::Y},
    NamedKey{"Z", KeyCode::Z},
    NamedKey{"Delete", KeyCode::Delete},
    NamedKey{"UpArrow", KeyCode::UpArrow},
    NamedKey{"DownArrow", KeyCode::DownArrow},
    NamedKey{"RightArrow", KeyCode::RightArrow},
    NamedKey{"LeftArrow", KeyCode::LeftArrow},
    NamedKey{"Insert", KeyCode::Insert},
    NamedKey{"Home", KeyCode::Home},
    NamedKey{"End", KeyCode::End},
    NamedKey{"PageUp", KeyCode::PageUp},
    NamedKey{"PageDown", KeyCode::PageDown},
    NamedKey{"F1", KeyCode::F1},
    NamedKey{"F2", KeyCode::F2},
    NamedKey{"F3", KeyCode::F3},
    NamedKey{"F4", KeyCode::F4},
    NamedKey{"F5", KeyCode::F5},
    NamedKey{"F6", KeyCode::F6},
    NamedKey{"F7", KeyCode::F7},
    NamedKey{"F8", KeyCode::F8},
    NamedKey{"F9", KeyCode::F9},
    NamedKey{"F10", KeyCode::F10},
    NamedKey{"F11", KeyCode::F11},
    NamedKey{"F12", KeyCode::F12},
    NamedKey{"F13", KeyCode::F13},
    NamedKey{"F14", KeyCode::F14},
    NamedKey{"F15", KeyCode::F15},
    NamedKey{"RightShift", KeyCode::RightShift},
    NamedKey{"LeftShift", KeyCode::LeftShift},
    NamedKey{"RightControl", KeyCode::RightControl},
    NamedKey{"LeftControl", KeyCode::LeftControl},
    NamedKey{"RightAlt", KeyCode::RightAlt},
    NamedKey{"LeftAlt", KeyCode::LeftAlt},
    NamedKey{"Mouse0", KeyCode::Mouse0},
    NamedKey{"Mouse1", KeyCode::Mouse1},
    NamedKey{"Mouse2", KeyCode::Mouse2},
    NamedKey{"Mouse3", KeyCode::Mouse3},
    NamedKey{"Mouse4", KeyCode::Mouse4},
    NamedKey{"Mouse5", KeyCode::Mouse5},
    NamedKey{"Mouse6", KeyCode::Mouse6},
};
} // namespace

// The match is exact and case-sensitive: "Space" gives KeyCode::Space, while "space" gives no
// value. "None" is a name like the others and returns an optional that holds KeyCode::None, so
// callers must test whether there is a value to tell it from an unknown name.
std::optional<KeyCode> KeyCodeFromName(std::string_view name)
{
    // The views are compared by length and characters, so name need not end in a null character.
    for (const auto& [keyName, key] : kNamedKeys)
        if (keyName == name)
            return key;
    return std::nullopt;
}
