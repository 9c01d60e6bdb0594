#include "engine/core/TextFile.h"

#include <fstream>

std::optional<std::string> TextFile::Read(const std::filesystem::path& path)
{
    std::ifstream stream(path, std::ios::binary);
    if (!stream)
        return std::nullopt;
    // Copying the stream buffer at once would fail alike on an empty file and on a read error; a
    // folder opens, but its first read fails.
    std::string text;
    char buffer[1 << 16];
    while (stream.read(buffer, sizeof buffer) || stream.gcount() > 0)
        text.append(buffer, static_cast<std::size_t>(stream.gcount()));
    if (stream.bad())
        return std::nullopt;
    return text;
}
