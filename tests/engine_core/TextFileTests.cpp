/*
 * Checks that reading a file gives its exact bytes, and that an empty file differs from one that
 * cannot be read.
 */
#include "engine/core/TextFile.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {
TEST(TextFile, EmptyFileIsTheEmptyTextAndAFolderOrMissingFileIsNone)
{
    TempFolder folder;
    std::ofstream(folder / "empty.csv", std::ios::binary).flush();
    // The explicit length carries the text past the zero byte inside it and takes in the literal's
    // closing zero as well.
    const std::string bytes = std::string("a,\"b\"\r\n\0x", 10) + std::string(100000, 'z');
    std::ofstream(folder / "page.csv", std::ios::binary) << bytes;

    EXPECT_EQ(TextFile::Read(folder / "empty.csv"), std::string());
    EXPECT_EQ(TextFile::Read(folder / "page.csv"), bytes);
    EXPECT_EQ(TextFile::Read(folder.path()), std::nullopt);
    EXPECT_EQ(TextFile::Read(folder / "missing.csv"), std::nullopt);
}
} // namespace
