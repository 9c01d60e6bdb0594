#pragma once

#include "engine/math/Color32.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// A picture of 8-bit RGBA pixels as files hold it: rows from the top down, four bytes a pixel.
struct RgbaImage
{
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    // Like the screen, from the bottom-left corner; clear outside the picture.
    Color32 GetPixel(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= width || y >= height)
            return {};
        const std::size_t at = (static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(width) +
                                static_cast<std::size_t>(x)) *
                               4;
        return {pixels[at], pixels[at + 1], pixels[at + 2], pixels[at + 3]};
    }
};
