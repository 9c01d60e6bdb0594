#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

// The look the game's screens share.
namespace Theme {
// Dark sea blue, a little see-through: panels, bars and the toast line.
inline constexpr Color kPanel{0.08f, 0.16f, 0.28f, 0.88f};
// Popups stand over the world, so they are nearly opaque.
inline constexpr Color kPopup{0.08f, 0.16f, 0.28f, 0.96f};
// A slot or list entry on a panel.
inline constexpr Color kEntry{0.16f, 0.3f, 0.48f, 1.0f};
// Buttons and highlights.
inline constexpr Color kAccent{0.98f, 0.62f, 0.12f, 1.0f};
// Giving up.
inline constexpr Color kFail{0.84f, 0.24f, 0.2f, 1.0f};
// Done, owned, inside.
inline constexpr Color kGood{0.25f, 0.74f, 0.36f, 1.0f};
// Money and coins.
inline constexpr Color kGold{1.0f, 0.85f, 0.25f, 1.0f};
// Secondary text on panels.
inline constexpr Color kDimText{0.74f, 0.82f, 0.92f, 1.0f};
// Around texts that stand over the world.
inline constexpr Color kTextOutline{0.02f, 0.06f, 0.12f, 0.8f};

// Corner radii, in canvas units.
inline constexpr int kPanelRadius = 18;
inline constexpr int kButtonRadius = 14;
// Text sizes that still read on a phone held sideways.
inline constexpr int kSmallText = 20;
inline constexpr int kBodyText = 24;
inline constexpr int kTitleText = 34;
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
inline constexpr Vector2 kBottomLeft{0.0f, 0.0f};
inline constexpr Vector2 kBottomRight{1.0f, 0.0f};
} // namespace Anchor
