/*
 * Reads a PNG into a texture, pixel by pixel, and returns null on failure so that callers can put
 * a picture of their own in its place.
 */
#include "content/ui/PngTexture.h"

#include "engine/math/Color32.h"
#include "engine/render/gl/PngFile.h"

#include <optional>
#include <vector>

std::shared_ptr<Texture2D> PngTexture::Read(const std::filesystem::path& file, const std::string& name)
{
    std::error_code error;
    // With an error code the check does not throw on a file system error; it gives false, which
    // ends here as a missing file.
    if (!std::filesystem::is_regular_file(file, error))
        return nullptr;
    const std::optional<RgbaImage> image = PngFile::Read(file.string());
    // An image without width or height counts as unreadable, so no empty texture gets out.
    if (!image || image->width <= 0 || image->height <= 0)
        return nullptr;
    auto texture = std::make_shared<Texture2D>(image->width, image->height);
    texture->name = name;
    texture->wrapMode = Texture2D::WrapMode::Clamp;
    std::vector<Color> pixels;
    pixels.reserve(static_cast<size_t>(image->width) * static_cast<size_t>(image->height));
    for (int y = 0; y < image->height; ++y)
        for (int x = 0; x < image->width; ++x)
            pixels.push_back(static_cast<Color>(image->GetPixel(x, y)));
    texture->SetPixels(std::move(pixels));
    return texture;
}
