#pragma once

#include "engine/render/Texture2D.h"

#include <filesystem>
#include <memory>
#include <string>

// Pictures of the content's PNG files as clamped textures.
class PngTexture
{
public:
    // None when the file is missing or cannot be read as a picture.
    static std::shared_ptr<Texture2D> Read(const std::filesystem::path& file, const std::string& name);
};
