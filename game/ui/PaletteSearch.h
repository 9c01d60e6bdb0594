#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

#include <optional>
#include <vector>

// The colour picker's search of a palette for a colour, split into bands of rows that run at the
// same time. A band scans its rows from the lowest up, each from column 0, and gives its first texel
// of a similar colour; taking the bands' answers in band order gives the first match of a plain scan
// of the whole picture.
class PaletteSearch
{
public:
    // The colour picker's tolerance: red, green and blue each closer than this.
    static constexpr float kTolerance = 0.01f;

    // A copy of the palette's pixels, row after row from the bottom row.
    struct Pixels
    {
        std::vector<Color> colors;
        int width = 0;
        int height = 0;
    };

    // Rows [first, end).
    struct Band
    {
        int first = 0;
        int end = 0;
    };

    // Red, green and blue each differ by strictly less than the tolerance; alpha is not compared.
    static bool ColorsAreSimilar(const Color& a, const Color& b, float tolerance);
    // `count` bands of height / count rows (at least one band), the last taking the rows left over.
    static std::vector<Band> Bands(int height, int count);
    // The first similar texel of the band as fractions of the picture (column / width,
    // row / height); none when the band holds none.
    static std::optional<Vector2> FindInBand(const Pixels& pixels, const Band& band, const Color& sought);
};
