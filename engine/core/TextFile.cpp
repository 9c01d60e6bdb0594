#include "engine/core/TextFile.h"

#include <fstream>

std::optional<std::string> TextFile::Read(const std::filesystem::path& path)
{
    std::error_code error;
    if (std::filesystem::is_directory(path, error))
        return std::nullopt;
    std::ifstream stream(path, std::ios::binary);
    if (!stream)
        return std::nullopt;
    // Copying the stream buffer at once would fail alike on an empty file and on a read error. The
    // text is read straight into its final place, so a large page is held once.
    std::string text;
    if (const auto size = std::filesystem::file_size(path, error); !error)
        text.reserve(size);
    char buffer[1 << 16];
    while (stream.read(buffer, sizeof buffer) || stream.gcount() > 0)
        text.append(buffer, static_cast<std::size_t>(stream.gcount()));
    if (stream.bad())
        return std::nullopt;
    return text;
}
