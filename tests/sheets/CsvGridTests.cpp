#include "sheets/CVSLoader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

namespace {
using Sheets::CellGrid;
using Sheets::CVSLoader;

// The texts of one grid row up to its first cell without text.
std::vector<std::string> RowFields(const CellGrid& grid, int row)
{
    std::vector<std::string> fields;
    for (int column = 0; const auto text = grid.Text(column, row); ++column)
        fields.emplace_back(*text);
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
    EXPECT_EQ(grid.Text(0, 0), std::nullopt);
    EXPECT_EQ(grid.Text(0, 1), std::nullopt);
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
            EXPECT_EQ(grid.Text(column, row), std::nullopt) << column << ", " << row;
    EXPECT_EQ(grid.Text(3, 0), std::nullopt);
}

TEST(CsvGridTest, GridIsAsWideAsLongestLinePlusOne)
{
    const CellGrid grid = CVSLoader::SplitCsvGrid("a\nb,c,d\ne,f");
    EXPECT_EQ(grid.columns(), 4);
    EXPECT_EQ(grid.rows(), 4);
    EXPECT_EQ(RowFields(grid, 0), (std::vector<std::string>{"a"}));
    EXPECT_EQ(grid.Text(1, 0), std::nullopt);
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

// The grid as the grammar defines it, through a regular-expression engine: the line grammar's
// expression with its three named groups as numbered ones, matched left to right, a match of no
// length moving the next try one character on; every pair of quotes replaced by one.
std::vector<std::vector<std::string>> GridByExpression(const std::string& text)
{
    static const std::regex kField(R"re(((?=[,\r\n]+)|"((?:[^"]|"")+)"|([^,\r\n]+)),?)re");
    static const std::regex kQuotePair("\"\"");
    std::vector<std::vector<std::string>> lines;
    for (size_t start = 0;;) {
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string line = text.substr(start, end - start);
        auto& fields = lines.emplace_back();
        for (size_t at = 0; at < line.size();) {
            std::smatch match;
            const auto flags =
                at > 0 ? std::regex_constants::match_prev_avail : std::regex_constants::match_default;
            if (!std::regex_search(line.cbegin() + static_cast<std::ptrdiff_t>(at), line.cend(), match,
                                   kField, flags))
                break;
            const std::string field = match[2].matched ? match[2].str() : match[3].str();
            fields.push_back(std::regex_replace(field, kQuotePair, "\""));
            at += static_cast<size_t>(match.position(0) + std::max<std::ptrdiff_t>(match.length(0), 1));
        }
        if (end == text.size())
            break;
        start = end + 1;
    }
    return lines;
}

TEST(CsvGridTest, SplitGivesTheFieldsOfTheGrammarsExpression)
{
    // Texts of the characters that matter to the grammar, short enough for the engine's recursion.
    constexpr char kAlphabet[] = {'a', 'b', ' ', ',', ',', '"', '"', '"', '\r', '\n', '\xC3', '\xA4'};
    std::mt19937 random(20240611);
    std::uniform_int_distribution<size_t> length(0, 24);
    std::uniform_int_distribution<size_t> pick(0, sizeof kAlphabet - 1);
    for (int i = 0; i < 30000; ++i) {
        std::string text(length(random), ' ');
        for (char& c : text)
            c = kAlphabet[pick(random)];
        const auto expected = GridByExpression(text);
        const CellGrid grid = CVSLoader::SplitCsvGrid(text);
        ASSERT_EQ(grid.rows(), static_cast<int>(expected.size()) + 1) << testing::PrintToString(text);
        size_t width = 0;
        for (size_t row = 0; row < expected.size(); ++row) {
            ASSERT_EQ(RowFields(grid, static_cast<int>(row)), expected[row]) << testing::PrintToString(text);
            width = std::max(width, expected[row].size());
        }
        ASSERT_EQ(grid.columns(), static_cast<int>(width) + 1) << testing::PrintToString(text);
    }
}

TEST(CsvGridTest, CellsOutsideTheGridHoldNoText)
{
    const CellGrid grid = CVSLoader::SplitCsvGrid("a");
    EXPECT_EQ(grid.Text(-1, 0), std::nullopt);
    EXPECT_EQ(grid.Text(0, -1), std::nullopt);
    EXPECT_EQ(grid.Text(5, 0), std::nullopt);
    EXPECT_EQ(grid.Text(0, 5), std::nullopt);
}

// `count` times `piece`.
std::string Repeated(std::string_view piece, size_t count)
{
    std::string text;
    text.reserve(piece.size() * count);
    for (size_t i = 0; i < count; ++i)
        text += piece;
    return text;
}

struct SizeCase
{
    const char* shape;
    std::string page;
    // The grid's size; a grid over the limit is refused with it.
    long long columns;
    long long rows;
};

// Only the fields are kept, so short lines beside a wide one cost nothing; the limit counts the
// grid all the same, and a refused page is measured as it came (doubled quotes not yet collapsed).
TEST(CsvGridTest, PageWhoseGridExceedsTheCellLimitIsRefusedWithItsSize)
{
    constexpr long long kLimit = CellGrid::kCellLimit;
    // 1999 fields of two doubled quotes each: 2000 columns.
    const std::string wideLine = Repeated("\"a\"\"b\",", 1998) + "\"a\"\"b\"";
    const long long rowsAtLimit = kLimit / 2000;
    const SizeCase cases[] = {
        {"a wide line and short lines up to the limit", wideLine + Repeated("\na", rowsAtLimit - 2), 2000,
         rowsAtLimit},
        {"one short line more", wideLine + Repeated("\na", rowsAtLimit - 1), 2000, rowsAtLimit + 1},
        {"short lines, then the wide line", Repeated("a\n", rowsAtLimit - 1) + wideLine, 2000,
         rowsAtLimit + 1},
        {"one line of 20000 fields and 20000 short lines",
         Repeated("a,", 19999) + "a\n" + Repeated("a\n", 20000), 20001, 20003},
    };
    for (const SizeCase& c : cases) {
        const std::string size = std::to_string(c.columns) + " columns x " + std::to_string(c.rows) + " rows";
        if (c.columns * c.rows <= kLimit) {
            const CellGrid grid = CVSLoader::SplitCsvGrid(c.page);
            EXPECT_EQ(grid.columns(), c.columns) << c.shape;
            EXPECT_EQ(grid.rows(), c.rows) << c.shape;
            EXPECT_EQ(grid.Text(1998, 0), "a\"b") << c.shape;
            continue;
        }
        try {
            CVSLoader::SplitCsvGrid(c.page);
            ADD_FAILURE() << c.shape << ": not refused";
        } catch (const std::length_error& error) {
            EXPECT_NE(std::string(error.what()).find(size), std::string::npos)
                << c.shape << ": " << error.what();
        }
    }
}

} // namespace
