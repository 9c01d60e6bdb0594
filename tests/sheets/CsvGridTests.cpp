#include "sheets/CVSLoader.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <gtest/gtest.h>
#include <pcre2.h>

#include <algorithm>
#include <random>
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

// The grid as the grammar defines it, through a regular-expression engine with named groups: the
// line grammar's expression as it stands, with explicit capture, its matches taken left to right, a
// match of no length moving the next try one character on; then every pair of quotes replaced by
// one, left to right.
class GridByExpression
{
public:
    GridByExpression()
    {
        int error = 0;
        PCRE2_SIZE offset = 0;
        _line = Compile(R"re((((?<x>(?=[,\r\n]+))|"(?<x>([^"]|"")+)"|(?<x>[^,\r\n]+)),?))re",
                        PCRE2_NO_AUTO_CAPTURE | PCRE2_DUPNAMES, error, offset);
        _quotePair = Compile("\"\"", 0, error, offset);
        _match = pcre2_match_data_create_from_pattern(_line, nullptr);
    }
    ~GridByExpression()
    {
        pcre2_match_data_free(_match);
        pcre2_code_free(_quotePair);
        pcre2_code_free(_line);
    }
    GridByExpression(const GridByExpression&) = delete;
    GridByExpression& operator=(const GridByExpression&) = delete;

    std::vector<std::vector<std::string>> Lines(const std::string& text) const
    {
        std::vector<std::vector<std::string>> lines;
        for (size_t start = 0;;) {
            const size_t end = std::min(text.find('\n', start), text.size());
            lines.push_back(Fields(text.substr(start, end - start)));
            if (end == text.size())
                return lines;
            start = end + 1;
        }
    }

private:
    static pcre2_code* Compile(const char* pattern, uint32_t options, int& error, PCRE2_SIZE& offset)
    {
        pcre2_code* code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern), PCRE2_ZERO_TERMINATED,
                                         options, &error, &offset, nullptr);
        if (code == nullptr)
            throw std::runtime_error("the expression does not compile");
        return code;
    }

    std::vector<std::string> Fields(const std::string& line) const
    {
        const auto subject = reinterpret_cast<PCRE2_SPTR>(line.data());
        std::vector<std::string> fields;
        for (size_t at = 0; at < line.size();) {
            if (pcre2_match(_line, subject, line.size(), at, 0, _match, nullptr) < 0)
                break;
            PCRE2_UCHAR* field = nullptr;
            PCRE2_SIZE length = 0;
            // With duplicate names the group is the one of them that took part in the match.
            if (pcre2_substring_get_byname(_match, reinterpret_cast<PCRE2_SPTR>("x"), &field, &length) != 0)
                throw std::runtime_error("no field in a match");
            fields.push_back(CollapsedQuotes(std::string(reinterpret_cast<const char*>(field), length)));
            pcre2_substring_free(field);
            const PCRE2_SIZE* bounds = pcre2_get_ovector_pointer(_match);
            at = bounds[1] > bounds[0] ? bounds[1] : bounds[0] + 1;
        }
        return fields;
    }

    std::string CollapsedQuotes(const std::string& field) const
    {
        // Never longer than the field, with room for the terminating zero.
        std::string collapsed(field.size() + 1, '\0');
        PCRE2_SIZE length = collapsed.size();
        if (pcre2_substitute(_quotePair, reinterpret_cast<PCRE2_SPTR>(field.data()), field.size(), 0,
                             PCRE2_SUBSTITUTE_GLOBAL, nullptr, nullptr, reinterpret_cast<PCRE2_SPTR>("\""), 1,
                             reinterpret_cast<PCRE2_UCHAR*>(collapsed.data()), &length) < 0)
            throw std::runtime_error("the quotes cannot be replaced");
        collapsed.resize(length);
        return collapsed;
    }

    pcre2_code* _line = nullptr;
    pcre2_code* _quotePair = nullptr;
    pcre2_match_data* _match = nullptr;
};

TEST(CsvGridTest, SplitGivesTheFieldsOfTheGrammarsExpression)
{
    // Texts of the characters that matter to the grammar.
    constexpr char kAlphabet[] = {'a', 'b', ' ', ',', ',', '"', '"', '"', '\r', '\n', '\xC3', '\xA4'};
    const GridByExpression expression;
    std::mt19937 random(20240611);
    std::uniform_int_distribution<size_t> length(0, 40);
    std::uniform_int_distribution<size_t> pick(0, sizeof kAlphabet - 1);
    for (int i = 0; i < 50000; ++i) {
        std::string text(length(random), ' ');
        for (char& c : text)
            c = kAlphabet[pick(random)];
        const auto expected = expression.Lines(text);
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
