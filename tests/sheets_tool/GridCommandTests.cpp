/*
 * Checks the JSON form of a CSV grid, first from the writer alone and then from the command that
 * reads a file. The writer must match, byte for byte, what the JSON library produces from the same
 * grid, for chosen and for random input. The command runs in process on files in a temporary
 * folder, and its status and both output streams are compared exactly.
 */
#include "app/sheets/GridCommand.h"
#include "app/sheets/GridJsonWriter.h"
#include "sheets/CVSLoader.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The grid as the JSON library writes it, cell by cell, for comparison.
std::string LibraryJson(const Sheets::CellGrid& grid)
{
    auto columns = nlohmann::ordered_json::array();
    for (int column = 0; column < grid.columns(); ++column) {
        auto cells = nlohmann::ordered_json::array();
        for (int row = 0; row < grid.rows(); ++row) {
            // A cell without text gives no value and becomes null, which keeps it apart from an
            // empty string.
            const auto text = grid.Text(column, row);
            cells.push_back(text ? nlohmann::ordered_json(std::string(*text))
                                 : nlohmann::ordered_json(nullptr));
        }
        columns.push_back(std::move(cells));
    }
    // The arguments ask for compact output with non-ASCII bytes kept, and for malformed UTF-8 to
    // become the replacement character. The default handler would throw on such bytes.
    return columns.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

std::string WrittenJson(const Sheets::CellGrid& grid)
{
    std::ostringstream out;
    EXPECT_TRUE(GridJsonWriter(out).Write(grid));
    return out.str();
}

TEST(GridJsonWriterTest, WritesWhatTheJsonLibraryWritesForAnyBytes)
{
    // These C strings cannot carry a zero byte, since they would end there; the random pages below
    // can.
    const char* const pages[] = {
        "",
        "id,name\r\n1,\"say \"\"hi\"\"\"\r\n",
        "tab\there,back\\slash,\"quote\"\"\",\x01\x1F\x7F",
        // Well formed: two, three and four bytes; then cut, overlong, surrogate, too high, stray.
        "\xC3\xA4,\xE2\x82\xAC,\xF0\x9F\x90\x9F",
        "\xC3,\xE2\x82,\xF0\x9F\x90,\xC0\xAF,\xE0\x80\xAF,\xED\xA0\x80,\xF4\x90\x80\x80,\x80\xBF,\xFF",
    };
    for (const char* page : pages) {
        const Sheets::CellGrid grid = Sheets::CVSLoader::SplitCsvGrid(page);
        EXPECT_EQ(WrittenJson(grid), LibraryJson(grid)) << testing::PrintToString(std::string(page));
    }
    std::mt19937 random(7);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<size_t> length(0, 40);
    for (int i = 0; i < 5000; ++i) {
        std::string page(length(random), ' ');
        for (char& c : page)
            c = static_cast<char>(byte(random));
        const Sheets::CellGrid grid = Sheets::CVSLoader::SplitCsvGrid(page);
        ASSERT_EQ(WrittenJson(grid), LibraryJson(grid)) << testing::PrintToString(page);
    }
}

TEST(GridJsonWriterTest, TextsLongerThanTheBufferArriveWhole)
{
    const std::string longCell(200'000, 'x');
    // Columns are written in turn, so the quoted text follows "a" directly and the bare one comes
    // after it.
    const Sheets::CellGrid grid = Sheets::CVSLoader::SplitCsvGrid("a," + longCell + "\n\"" + longCell + "\"");
    EXPECT_EQ(WrittenJson(grid), LibraryJson(grid));
}

class GridCommandTest : public testing::Test
{
protected:
    int Run(std::vector<std::string> arguments)
    {
        // Clearing both streams lets one test call Run repeatedly and compare whole texts.
        out.str("");
        err.str("");
        return GridCommand(out, err).Run(arguments);
    }

    std::string Write(const std::string& name, const std::string& text)
    {
        const auto file = folder / name;
        // Binary mode keeps line ends as given. The temporary stream closes at the end of the
        // statement, so the file is complete before the command opens it.
        std::ofstream(file, std::ios::binary) << text;
        return file.string();
    }

    TempFolder folder;
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(GridCommandTest, EmptyFileIsAnEmptyPage)
{
    EXPECT_EQ(Run({Write("empty.csv", "")}), GridCommand::kPrinted);
    // Even an empty page has a grid: one column with two cells, both without text.
    EXPECT_EQ(out.str(), "[[null,null]]\n");
    EXPECT_EQ(err.str(), "");
}

TEST_F(GridCommandTest, FileThatCannotBeReadFails)
{
    // The second path is a folder, which must be reported as unreadable and not pass for an empty
    // page.
    for (const std::string& file : {(folder / "missing.csv").string(), folder.path().string()}) {
        EXPECT_EQ(Run({file}), GridCommand::kFailed) << file;
        EXPECT_EQ(err.str(), "fishing-sheets: cannot read '" + file + "'\n");
        EXPECT_EQ(out.str(), "");
    }
    EXPECT_EQ(Run({}), GridCommand::kFailed);
    EXPECT_EQ(err.str(), "fishing-sheets: usage: fishing-sheets grid FILE\n");
}

TEST_F(GridCommandTest, PageTooLargeForAGridIsRefusedWithItsSizeAndPrintsNothing)
{
    std::string page = "a";
    for (int i = 1; i < 20000; ++i)
        page += ",a";
    for (int i = 0; i < 20000; ++i)
        page += "\na";
    const std::string file = Write("wide.csv", page);
    EXPECT_EQ(Run({file}), GridCommand::kFailed);
    // The refusal must come before any JSON is written, so that no partial output is left behind.
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(),
              "fishing-sheets: '" + file +
                  "' is refused: The CSV page is too large: its grid would have 20001 columns x 20002 "
                  "rows = 400060002 cells, more than the 20000000 a page may have\n");
}

} // namespace
