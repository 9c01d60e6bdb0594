#include "sheets/CVSLoader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
using Sheets::CellGrid;
using Sheets::CVSLoader;

// The texts of one grid row up to its first cell without text.
std::vector<std::string> RowFields(const CellGrid& grid, int row)
{
    std::vector<std::string> fields;
    for (int column = 0; const std::string* text = grid.Text(column, row); ++column)
        fields.push_back(*text);
    return fields;
}

struct LineCase
{
    const char* line;
    std::vector<std::string> fields;
};

// Each line alone; the grid row holds its fields with doubled quotes collapsed.
const LineCase kLineCases[] = {
    {"a,b,c", {"a", "b", "c"}},
    {"a,,c", {"a", "", "c"}},
    {",a", {"", "a"}},
    {"a,", {"a"}},
    {",", {""}},
    {",,", {"", ""}},
    {"a,b\r", {"a", "b", ""}},
    {"a\rb", {"a", "", "b"}},
    {"\r", {""}},
    {"", {}},
    {"\"a,b\",c", {"a,b", "c"}},
    {"\"say \"\"hi\"\"\",x", {"say \"hi\"", "x"}},
    {"\"\",x", {"\"", "x"}},
    {",\"\",", {"", "\""}},
    {"\"\"\"\"", {"\""}},
    {"\"ab\"c,d", {"ab", "c", "d"}},
    {"\"a\" ,b", {"a", " ", "b"}},
    {"\"a,b", {"\"a", "b"}},
    {"\"a\",", {"a"}},
    {" a , b ", {" a ", " b "}},
    {"a\"b,c", {"a\"b", "c"}},
    {"a\"\"\"\"b", {"a\"\"b"}},
    {"\"a\rb\",c", {"a\rb", "c"}},
    {"a,\"b\r", {"a", "\"b", ""}},
    {"\"a\r", {"\"a", ""}},
    {"\xC3\xA4,\"\xC3\xB6\"", {"\xC3\xA4", "\xC3\xB6"}},
    // Without a closing quote after the longest run of units, the first quote of the last doubled
    // pair closes the field and the second one starts the next.
    {"\"a\"\"b", {"a", "\"b"}},
    {"\"a\"\"b\"\"c", {"a\"b", "\"c"}},
    {"\"a,b\"\"", {"a,b", "\""}},
    {"\"a\"\"\"", {"a\""}},
    {"\"\"\"\"\"\"", {"\"\""}},
    // A quoted field needs one unit, so a pair of quotes opens no quoted field.
    {"\"\"\"", {"\"\""}},
    {"\"\"a", {"\"a"}},
    {"\"a,b\"c\"d,e", {"a,b", "c\"d", "e"}},
};

TEST(CsvGridTest, LineGrammarGivesFieldsOfEveryLine)
{
    for (const LineCase& c : kLineCases) {
        const CellGrid grid = CVSLoader::SplitCsvGrid(c.line);
        EXPECT_EQ(RowFields(grid, 0), c.fields) << '"' << c.line << '"';
        EXPECT_EQ(grid.columns(), static_cast<int>(c.fields.size()) + 1) << '"' << c.line << '"';
        EXPECT_EQ(grid.rows(), 2) << '"' << c.line << '"';
    }
}

TEST(CsvGridTest, EmptyTextGivesOneColumnAndTwoRowsWithoutText)
{
    const CellGrid grid = CVSLoader::SplitCsvGrid("");
    EXPECT_EQ(grid.columns(), 1);
    EXPECT_EQ(grid.rows(), 2);
    EXPECT_EQ(grid.Text(0, 0), nullptr);
    EXPECT_EQ(grid.Text(0, 1), nullptr);
}

TEST(CsvGridTest, CarriageReturnLineEndsAddAnEmptyLastField)
{
    const CellGrid grid = CVSLoader::SplitCsvGrid("a,b\r\nc,d\r\n");
    EXPECT_EQ(grid.columns(), 4);
    EXPECT_EQ(grid.rows(), 4);
    EXPECT_EQ(RowFields(grid, 0), (std::vector<std::string>{"a", "b", ""}));
    EXPECT_EQ(RowFields(grid, 1), (std::vector<std::string>{"c", "d", ""}));
    for (int row = 2; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            EXPECT_EQ(grid.Text(column, row), nullptr) << column << ", " << row;
    EXPECT_EQ(grid.Text(3, 0), nullptr);
}

TEST(CsvGridTest, GridIsAsWideAsLongestLinePlusOne)
{
    const CellGrid grid = CVSLoader::SplitCsvGrid("a\nb,c,d\ne,f");
    EXPECT_EQ(grid.columns(), 4);
    EXPECT_EQ(grid.rows(), 4);
    EXPECT_EQ(RowFields(grid, 0), (std::vector<std::string>{"a"}));
    EXPECT_EQ(grid.Text(1, 0), nullptr);
    EXPECT_EQ(RowFields(grid, 1), (std::vector<std::string>{"b", "c", "d"}));
    EXPECT_EQ(RowFields(grid, 2), (std::vector<std::string>{"e", "f"}));
}

TEST(CsvGridTest, LineFeedInsideQuotesSplitsTheField)
{
    const CellGrid grid = CVSLoader::SplitCsvGrid("\"a\nb\"");
    EXPECT_EQ(RowFields(grid, 0), (std::vector<std::string>{"\"a"}));
    EXPECT_EQ(RowFields(grid, 1), (std::vector<std::string>{"b\""}));
}

TEST(CsvGridTest, EmptyLinesKeepTheirRows)
{
    const CellGrid grid = CVSLoader::SplitCsvGrid("a\n\nb\n");
    EXPECT_EQ(grid.rows(), 5);
    EXPECT_EQ(RowFields(grid, 0), (std::vector<std::string>{"a"}));
    EXPECT_EQ(RowFields(grid, 1), (std::vector<std::string>{}));
    EXPECT_EQ(RowFields(grid, 2), (std::vector<std::string>{"b"}));
    EXPECT_EQ(RowFields(grid, 3), (std::vector<std::string>{}));
}

TEST(CsvGridTest, LeadingByteOrderMarkIsNotPartOfFirstCell)
{
    const CellGrid grid = CVSLoader::SplitCsvGrid("\xEF\xBB\xBFid,x\n\xEF\xBB\xBFy");
    EXPECT_EQ(RowFields(grid, 0), (std::vector<std::string>{"id", "x"}));
    EXPECT_EQ(RowFields(grid, 1), (std::vector<std::string>{"\xEF\xBB\xBFy"}));
}

TEST(CsvGridTest, CellsOutsideTheGridHoldNoText)
{
    const CellGrid grid = CVSLoader::SplitCsvGrid("a");
    EXPECT_EQ(grid.Text(-1, 0), nullptr);
    EXPECT_EQ(grid.Text(0, -1), nullptr);
    EXPECT_EQ(grid.Text(5, 0), nullptr);
    EXPECT_EQ(grid.Text(0, 5), nullptr);
}

} // namespace
