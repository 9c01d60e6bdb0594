#pragma once

#include <filesystem>
#include <optional>
#include <string>

// Whole files read as text.
class TextFile
{
public:
    // The file's bytes; an empty file gives the empty text. None when it is missing, cannot be
    // opened or read, or is a folder.
    static std::optional<std::string> Read(const std::filesystem::path& path);
};
