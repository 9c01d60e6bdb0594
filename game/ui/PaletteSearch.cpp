/*
 * Cuts a picture into bands of rows and scans one band for a colour. The functions keep no state
 * and only read the pixels they are given, so several bands of one copy can be scanned at the same
 * time.
 */
#include "game/ui/PaletteSearch.h"

#include <algorithm>
#include <cmath>

bool PaletteSearch::ColorsAreSimilar(const Color& a, const Color& b, float tolerance)
{
    return std::fabs(a.r - b.r) < tolerance && std::fabs(a.g - b.g) < tolerance &&
           std::fabs(a.b - b.b) < tolerance;
}

std::vector<PaletteSearch::Band> PaletteSearch::Bands(int height, int count)
{
    const int bands = std::max(count, 1);
    const int rows = std::max(height, 0);
    // Whole division: 10 rows in 4 bands give 2 rows each and the last band takes rows 6 to 9.
    // With 3 rows in 8 bands the height is 0, so seven bands are empty and the last takes all
    // three.
    const int bandHeight = rows / bands;
    std::vector<Band> split;
    split.reserve(static_cast<size_t>(bands));
    for (int i = 0; i < bands; ++i)
        split.push_back({i * bandHeight, i == bands - 1 ? rows : (i + 1) * bandHeight});
    return split;
}

std::optional<Vector2> PaletteSearch::FindInBand(const Pixels& pixels, const Band& band, const Color& sought)
{
    const int width = pixels.width;
    // A copy whose size does not match its dimensions is searched only as far as it holds colours.
    const int rows = width > 0 ? std::min(pixels.height, static_cast<int>(pixels.colors.size() / width)) : 0;
    const int end = std::min(band.end, rows);
    for (int y = std::max(band.first, 0); y < end; ++y) {
        const Color* row = pixels.colors.data() + static_cast<size_t>(y) * static_cast<size_t>(width);
        for (int x = 0; x < width; ++x)
            if (ColorsAreSimilar(row[x], sought, kTolerance))
                return Vector2(static_cast<float>(x) / static_cast<float>(width),
                               static_cast<float>(y) / static_cast<float>(pixels.height));
    }
    return std::nullopt;
}
