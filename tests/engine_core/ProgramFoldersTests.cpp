/*
 * Checks where the program looks for its shipped folder: beside the executable, then under share/
 * of the install prefix, then at a path fixed at build time. The tests build small folder trees in
 * temporary folders and ask for the result, and the last one checks the real path of the running
 * program.
 */
#include "engine/core/ProgramFolders.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {
namespace fs = std::filesystem;

// A prefix with bin/ for the executable; the shipped folder may sit beside it, under share/, both
// or neither.
TEST(ProgramFoldersTest, BesideTheExecutableThenTheInstallPrefixThenTheCompiledInFolder)
{
    struct Case
    {
        bool beside;
        bool shared;
        const char* found;
    };
    // With both folders present the one beside the executable wins. In the last row neither
    // exists, and the fallback is returned although nothing creates it.
    const Case cases[] = {
        {true, true, "prefix/bin/content/data"},
        {false, true, "prefix/share/fishing/content/data"},
        {true, false, "prefix/bin/content/data"},
        {false, false, "source/content/data"},
    };
    for (const Case& c : cases) {
        // A new root for each case, so folders made for one row cannot be found by the next.
        const TempFolder root;
        fs::create_directories(root / "prefix/bin");
        if (c.beside)
            fs::create_directories(root / "prefix/bin/content/data");
        if (c.shared)
            fs::create_directories(root / "prefix/share/fishing/content/data");
        EXPECT_EQ(ProgramFolders::Find(root / "prefix/bin", "fishing", "content/data",
                                       root / "source/content/data"),
                  root / c.found)
            << c.found;
    }
}

TEST(ProgramFoldersTest, FileInPlaceOfTheFolderOrUnknownExecutableFallsBack)
{
    const TempFolder root;
    fs::create_directories(root / "bin/content");
    // The path exists but is a file, so testing for existence alone would wrongly accept it.
    std::ofstream(root / "bin/content/data") << "not a folder";
    EXPECT_EQ(ProgramFolders::Find(root / "bin", "fishing", "content/data", root / "source"),
              root / "source");
    // An empty path stands for an executable whose place is not known.
    EXPECT_EQ(ProgramFolders::Find(fs::path(), "fishing", "content/data", root / "source"), root / "source");
}

TEST(ProgramFoldersTest, RunningExecutableIsTheTestItself)
{
    // On Linux this link leads to the running program's file.
    EXPECT_EQ(ProgramFolders::ExecutableFolder(), fs::canonical("/proc/self/exe").parent_path());
    EXPECT_TRUE(fs::exists(ProgramFolders::ExecutableFolder() / "engine_core_tests"));
}

} // namespace
