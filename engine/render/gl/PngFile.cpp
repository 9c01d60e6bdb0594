/*
 * Converts between RgbaImage and PNG files through libpng's simplified API, which reports failure
 * by its return value and a message in png_image. Rows are tightly packed (stride 0) and run from
 * the top down, as RgbaImage keeps them, so the bytes pass without reordering.
 */
#include "engine/render/gl/PngFile.h"

#include "engine/core/Debug.h"
#include "engine/core/Format.h"

#include <png.h>

#include <cstring>

bool PngFile::Write(const std::string& path, const RgbaImage& image)
{
    // The write call gets a bare pointer and no buffer length, so the size has to match here: 2 by
    // 3 pixels need exactly 24 bytes.
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4) {
        Debug::LogError(Format("Cannot write {0}: the picture is empty or malformed", path));
        return false;
    }
    png_image png;
    std::memset(&png, 0, sizeof(png));
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&png, path.c_str(), 0, image.pixels.data(), 0, nullptr)) {
        Debug::LogError(Format("Cannot write {0}: {1}", path, png.message));
        return false;
    }
    return true;
}

std::optional<RgbaImage> PngFile::Read(const std::string& path)
{
    png_image png;
    std::memset(&png, 0, sizeof(png));
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str())) {
        Debug::LogError(Format("Cannot read {0}: {1}", path, png.message));
        return std::nullopt;
    }
    // Set after the header is read, because that call fills in the file's own format, and before
    // PNG_IMAGE_SIZE, which depends on it.
    png.format = PNG_FORMAT_RGBA;
    RgbaImage image;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.pixels.resize(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) {
        Debug::LogError(Format("Cannot read {0}: {1}", path, png.message));
        png_image_free(&png);
        return std::nullopt;
    }
    return image;
}
