#pragma once

#include "engine/render/Texture2D.h"

#include <filesystem>
#include <memory>

// The colour picker's palette picture: hues across, from black up to the full colour in the lower
// half and on to white in the upper half, and a grey ramp at the right edge.
class PaletteTexture
{
public:
    static constexpr int kSize = 256;
    static constexpr int kGreyColumns = 16;

    // The picture of the file `palette.png` in the data folder; when that is missing or cannot be
    // read, the log says so and the same palette is drawn in code.
    static std::shared_ptr<Texture2D> Load(const std::filesystem::path& dataDir);
    static std::shared_ptr<Texture2D> Generate();

private:
    static Color At(int x, int y);
};
