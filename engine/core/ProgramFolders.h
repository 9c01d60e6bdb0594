#pragma once

#include <filesystem>
#include <string_view>

// Where a program finds the files it ships with, so that a built, copied or installed program runs
// from any working folder: beside its executable first, then under the install prefix that holds
// it (PREFIX/bin/program with PREFIX/share/<package>/...), and only then in the folder compiled into
// the build, the source tree's.
class ProgramFolders
{
public:
    ProgramFolders() = delete;

    // The folder of the running executable; empty when the system cannot tell.
    static std::filesystem::path ExecutableFolder();
    // The first of the places for `name` (a relative path) that is a folder, for the running
    // executable; the compiled-in folder when none is.
    static std::filesystem::path Find(std::string_view package, const std::filesystem::path& name,
                                      const std::filesystem::path& compiledIn);
    // The same, as if the executable were in `executableFolder`.
    static std::filesystem::path Find(const std::filesystem::path& executableFolder, std::string_view package,
                                      const std::filesystem::path& name,
                                      const std::filesystem::path& compiledIn);
};
