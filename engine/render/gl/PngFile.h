#pragma once

#include "engine/render/gl/RgbaImage.h"

#include <optional>
#include <string>

// PNG files of 8-bit RGBA pictures.
class PngFile
{
public:
    // Logs the reason and returns false when the picture is empty or the file cannot be written.
    static bool Write(const std::string& path, const RgbaImage& image);
    // None, with the reason logged, for a missing or broken file.
    static std::optional<RgbaImage> Read(const std::string& path);
};
