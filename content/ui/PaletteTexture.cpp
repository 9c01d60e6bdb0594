/*
 * Supplies the colour picker's picture, from the data folder or drawn pixel by pixel. Load tries
 * the file and falls back to Generate, so its callers get a texture either way; Generate asks At
 * for the colour of each pixel, and At turns a position into hue, saturation and value for
 * FromHsv. Row 0 is the bottom of the picture.
 */
#include "content/ui/PaletteTexture.h"

#include "content/ui/PngTexture.h"
#include "engine/core/Debug.h"
#include "engine/math/Color32.h"

#include <cmath>
#include <vector>

namespace {
constexpr const char* kFileName = "palette.png";

// Hue, saturation and value in 0..1 to red, green and blue.
Color FromHsv(float hue, float saturation, float value)
{
    // fmod brings hue 1 back to 0, so both ends are red. Hue 0.5 gives sector 3 and within 0; at
    // full saturation and value p is 0 and q is 1, so case 3 returns (0, 1, 1), cyan.
    const float sector = std::fmod(hue, 1.0f) * 6.0f;
    const int index = static_cast<int>(sector);
    const float within = sector - static_cast<float>(index);
    const float p = value * (1.0f - saturation);
    const float q = value * (1.0f - saturation * within);
    const float t = value * (1.0f - saturation * (1.0f - within));
    switch (index) {
    case 0:
        return {value, t, p, 1};
    case 1:
        return {q, value, p, 1};
    case 2:
        return {p, value, t, 1};
    case 3:
        return {p, q, value, 1};
    case 4:
        return {t, p, value, 1};
    default:
        return {value, p, q, 1};
    }
}
} // namespace

std::shared_ptr<Texture2D> PaletteTexture::Load(const std::filesystem::path& dataDir)
{
    const std::filesystem::path file = dataDir / kFileName;
    if (std::shared_ptr<Texture2D> texture = PngTexture::Read(file, "Palette"))
        return texture;
    Debug::LogWarning("The palette picture " + file.string() +
                      " is missing or cannot be read; the colour picker draws its own palette");
    return Generate();
}

std::shared_ptr<Texture2D> PaletteTexture::Generate()
{
    auto texture = std::make_shared<Texture2D>(kSize, kSize);
    texture->name = "Palette";
    // As in PngTexture::Read: with a repeating texture, filtering at the border could mix in
    // colours from the opposite edge.
    texture->wrapMode = Texture2D::WrapMode::Clamp;
    std::vector<Color> pixels;
    pixels.reserve(static_cast<size_t>(kSize) * kSize);
    // Row by row from the bottom with x running fastest, the same order in which PngTexture::Read
    // fills its pixels.
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            // Held as a file would hold it, eight bits a channel.
            pixels.push_back(static_cast<Color>(static_cast<Color32>(At(x, y))));
    texture->SetPixels(std::move(pixels));
    return texture;
}

Color PaletteTexture::At(int x, int y)
{
    const float top = static_cast<float>(kSize - 1);
    if (x >= kSize - kGreyColumns) {
        const float grey = static_cast<float>(y) / top;
        return {grey, grey, grey, 1};
    }
    // Divided by the 240 coloured columns, not by 256, so the hues run through the full circle
    // before the grey ramp starts: x = 120 is hue 0.5, and x = 239 stops just short of 1.
    const float hue = static_cast<float>(x) / static_cast<float>(kSize - kGreyColumns);
    constexpr int kHalf = kSize / 2;
    if (y < kHalf)
        return FromHsv(hue, 1.0f, static_cast<float>(y + 1) / kHalf);
    // The halves meet at full colour: row 127 has value 128 / 128 and row 128 has saturation 1 - 0
    // / 127. Row 255 reaches saturation 0, which is white.
    return FromHsv(hue, 1.0f - static_cast<float>(y - kHalf) / static_cast<float>(kSize - kHalf - 1), 1.0f);
}
