/*
 * Reads the executable's location from Linux's /proc and picks the first candidate that is an
 * existing folder.
 */
#include "engine/core/ProgramFolders.h"

#include <system_error>

std::filesystem::path ProgramFolders::ExecutableFolder()
{
    std::error_code error;
    // With an error code the call reports failure without throwing, and the result is then an
    // empty path.
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : executable.parent_path();
}

std::filesystem::path ProgramFolders::Find(std::string_view package, const std::filesystem::path& name,
                                           const std::filesystem::path& compiledIn)
{
    return Find(ExecutableFolder(), package, name, compiledIn);
}

std::filesystem::path ProgramFolders::Find(const std::filesystem::path& executableFolder,
                                           std::string_view package, const std::filesystem::path& name,
                                           const std::filesystem::path& compiledIn)
{
    if (executableFolder.empty())
        return compiledIn;
    // For /opt/app/bin, package "game" and name "data", this tries /opt/app/bin/data and then
    // /opt/app/share/game/data.
    for (const std::filesystem::path& candidate :
         {executableFolder / name, executableFolder.parent_path() / "share" / package / name}) {
        std::error_code error;
        // A missing or unreadable candidate counts as no folder, and the search goes on.
        if (std::filesystem::is_directory(candidate, error))
            return candidate;
    }
    return compiledIn;
}
