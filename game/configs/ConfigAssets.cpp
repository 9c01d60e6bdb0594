/*
 * Finds the data folder, reads the five JSON tables from it and writes a table back. Load fills
 * the tables of a fresh ConfigAssets file by file, so a failed one does not keep the rest from
 * loading, and AssignTo then hands them to the scene's Configs. On the way out, WriteText puts the
 * text in a temporary file and renames it over the target only once WriteAndClose reports no
 * failure.
 */
#include "game/configs/ConfigAssets.h"

#include "engine/core/ProgramFolders.h"
#include "engine/core/TextFile.h"
#include "game/configs/Configs.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#ifndef FISHING_CONTENT_DIR
#error "FISHING_CONTENT_DIR must name the content folder of the source tree"
#endif

namespace {
// On false the reason is left in errno, where WriteAndClose picks it up.
bool WriteAll(int fd, const std::string& text)
{
    size_t written = 0;
    // write may take fewer bytes than asked for, so each round goes on from the count reached; a
    // call interrupted by a signal is repeated.
    while (written < text.size()) {
        const ssize_t count = ::write(fd, text.data() + written, text.size() - written);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0) {
            // A count of 0 sets no errno, so one is supplied for the report.
            if (count == 0)
                errno = EIO;
            return false;
        }
        written += static_cast<size_t>(count);
    }
    return true;
}

// Synced before the rename, so that the name never points at a half-written file. Gives the reason
// of a failure, or none.
std::optional<std::string> WriteAndClose(int fd, const std::string& text)
{
    // mkstemp creates the file readable by its owner alone; the mode is widened before the rename
    // makes it the asset.
    if (::fchmod(fd, 0644) != 0 || !WriteAll(fd, text) || ::fsync(fd) != 0) {
        // Taken before close, which may overwrite errno.
        const std::string reason = std::strerror(errno);
        ::close(fd);
        return reason;
    }
    if (::close(fd) != 0)
        return std::strerror(errno);
    return std::nullopt;
}

bool LogWriteError(const std::filesystem::path& file, const std::string& reason)
{
    Debug::LogError(
        Format("Config asset '{0}' cannot be written, the old file stays: {1}", file.string(), reason));
    return false;
}
} // namespace

std::filesystem::path ConfigAssets::DataDir()
{
    const char* overridden = std::getenv("FISHING_CONTENT_DIR");
    // A variable set to an empty text counts as unset.
    if (overridden && *overridden)
        return std::filesystem::path(overridden) / "data";
    return ProgramFolders::Find("fishing", "content/data",
                                std::filesystem::path(FISHING_CONTENT_DIR) / "data");
}

ConfigAssets ConfigAssets::Load(const std::filesystem::path& dataDir)
{
    ConfigAssets assets;
    Read(dataDir / kRodFile, *assets.RodConfig);
    Read(dataDir / kFishFile, *assets.FishConfig);
    Read(dataDir / kLocationFile, *assets.LocationConfig);
    Read(dataDir / kBoatFile, *assets.BoatConfig);
    Read(dataDir / kRareFile, *assets.RareConfig);
    return assets;
}

void ConfigAssets::AssignTo(Configs& configs) const
{
    // The pointers are shared, not the tables copied: a change made through either holder shows in
    // both.
    configs.RodConfig = RodConfig;
    configs.FishConfig = FishConfig;
    configs.LocationConfig = LocationConfig;
    configs.BoatConfig = BoatConfig;
    configs.RareConfig = RareConfig;
}

std::optional<std::string> ConfigAssets::ReadText(const std::filesystem::path& file)
{
    std::optional<std::string> text = TextFile::Read(file);
    if (!text)
        Debug::LogError(Format("Config asset '{0}' is missing or cannot be opened, its table stays as it was",
                               file.string()));
    return text;
}

bool ConfigAssets::WriteText(const std::filesystem::path& file, const std::string& compactJson)
{
    // Indented, one member a line, so that a refill shows as a readable change of the asset.
    const std::string text = nlohmann::ordered_json::parse(compactJson).dump(2) + "\n";
    // In the target's own folder, because rename cannot cross file systems; mkstemp replaces the
    // X's in place.
    std::string temporary = file.string() + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return LogWriteError(file, std::strerror(errno));
    std::optional<std::string> failure = WriteAndClose(fd, text);
    if (!failure && ::rename(temporary.c_str(), file.c_str()) != 0)
        failure = std::strerror(errno);
    if (failure) {
        ::unlink(temporary.c_str());
        return LogWriteError(file, *failure);
    }
    return true;
}
