#pragma once

#include "engine/math/Color.h"

#include <cstdint>

// A colour of four bytes, the form of texture pixels.
struct Color32
{
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_)
        : r(r_), g(g_), b(b_), a(a_)
    {}
    // Each channel clamped to 0..1, times 255, rounded with halves to even (0.5 gives 128); NaN gives 0.
    explicit Color32(const Color& c);
    // Each byte divided by 255.
    explicit operator Color() const;

    bool operator==(const Color32&) const = default;
};
