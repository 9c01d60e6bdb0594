#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

// The look the game's screens share.
namespace Theme {
// Dark sea blue, a little see-through: panels, bars and the toast line.
inline constexpr Color kPanel{0.08f, 0.16f, 0.28f, 0.85f};
// A slot or list entry on a panel.
inline constexpr Color kEntry{0.14f, 0.26f, 0.42f, 1.0f};
// Buttons and highlights.
inline constexpr Color kAccent{0.96f, 0.62f, 0.12f, 1.0f};
// Giving up.
inline constexpr Color kFail{0.75f, 0.2f, 0.2f, 1.0f};
} // namespace Theme

// Anchor points of a parent rectangle, (0, 0) bottom-left to (1, 1) top-right.
namespace Anchor {
inline constexpr Vector2 kCentre{0.5f, 0.5f};
inline constexpr Vector2 kTop{0.5f, 1.0f};
inline constexpr Vector2 kBottom{0.5f, 0.0f};
inline constexpr Vector2 kLeft{0.0f, 0.5f};
inline constexpr Vector2 kRight{1.0f, 0.5f};
inline constexpr Vector2 kTopLeft{0.0f, 1.0f};
inline constexpr Vector2 kTopRight{1.0f, 1.0f};
inline constexpr Vector2 kBottomRight{1.0f, 0.0f};
} // namespace Anchor
