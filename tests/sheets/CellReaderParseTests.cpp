/*
 * Feeds cell texts straight to the int, float and string readers and checks the value and the log
 * together. Number readers clean the text first, and a text that still does not parse gives zero
 * and an error naming the cleaned text. As zero is also a valid value, the log is what tells a
 * failure from a real 0. The string reader leaves its text alone.
 */
#include "sheets/CVSLoader.h"
#include "sheets/values/SheetDataFloat.h"
#include "sheets/values/SheetDataInt.h"
#include "sheets/values/SheetDataString.h"

#include "engine/core/Debug.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

namespace {
using namespace Sheets::Values;

// A reader is constructed with a grid, but Parse gets its text as an argument, so one grid of an
// empty page serves all the tests.
const auto kNoGrid = std::make_shared<const Sheets::CellGrid>(Sheets::CVSLoader::SplitCsvGrid(""));
// The no-break space in UTF-8. As a separate literal it also ends the hex escape: written in one
// literal, the digits of a following 000 would be read as part of \xA0.
#define NBSP "\xC2\xA0"

struct IntCase
{
    const char* text;
    int value;
};

TEST(CellReaderParseTest, IntReadsDigitsWithSignAndSurroundingWhiteSpace)
{
    // No-break spaces are dropped even between digits, so 1, no-break space, 000 reads as 1000.
    // Ordinary white space is accepted only at the ends; "1 2" is among the failures below. The
    // last two cases are the limits of int.
    const IntCase cases[] = {
        {"42", 42},
        {"  42  ", 42},
        {"-7", -7},
        {"+5", 5},
        {"\t12\r\n", 12},
        {"007", 7},
        {"1" NBSP "000", 1000},
        {NBSP "-3" NBSP, -3},
        {"2147483647", std::numeric_limits<int>::max()},
        {"-2147483648", std::numeric_limits<int>::min()},
    };
    const SheetDataInt reader(kNoGrid);
    LogCapture log;
    for (const IntCase& c : cases)
        EXPECT_EQ(reader.Parse(c.text), c.value) << '"' << c.text << '"';
    EXPECT_TRUE(log.entries().empty());
}

TEST(CellReaderParseTest, IntFailureLogsCleanedTextAndGivesZero)
{
    // 2147483648 is one above the largest int and -2147483649 one below the smallest: both fail
    // instead of wrapping round.
    const IntCase cases[] = {{"1,000", 0},      {"1.0", 0},         {"   ", 0},  {"", 0},        {"1e3", 0},
                             {"- 5", 0},        {"5-", 0},          {"+-1", 0},  {"abc", 0},     {"1 2", 0},
                             {"2147483648", 0}, {"-2147483649", 0}, {"0x10", 0}, {"\xD9\xA3", 0}};
    const SheetDataInt reader(kNoGrid);
    for (const IntCase& c : cases) {
        // A new capture for each text, so that a message from an earlier case cannot satisfy the
        // check.
        LogCapture log;
        EXPECT_EQ(reader.Parse(c.text), 0) << '"' << c.text << '"';
        EXPECT_TRUE(log.Contains(LogType::Error, std::string("Cannot parse to int: ") + c.text))
            << '"' << c.text << '"';
    }
    LogCapture log;
    // Shows that the logged text is the cleaned one: the no-break space is gone and 12x remains.
    reader.Parse("1" NBSP "2x");
    EXPECT_TRUE(log.Contains(LogType::Error, "Cannot parse to int: 12x"));
}

struct FloatCase
{
    const char* text;
    float value;
};

TEST(CellReaderParseTest, FloatReadsDecimalCommaAsPoint)
{
    // A value too small for a float, such as 1e-50, becomes 0 without an error, while 1e39, above
    // the float limit of about 3.4e38, is a failure in the next test.
    const FloatCase cases[] = {
        {"1,5", 1.5f},         {"2.25", 2.25f},  {"1" NBSP "234,5", 1234.5f},
        {" -3.5e2 ", -350.0f}, {"+2", 2.0f},     {".5", 0.5f},
        {"5.", 5.0f},          {"1E-3", 0.001f}, {"0,1", 0.1f},
        {"3.4e38", 3.4e38f},   {"1e-50", 0.0f},
    };
    const SheetDataFloat reader(kNoGrid);
    LogCapture log;
    for (const FloatCase& c : cases)
        EXPECT_EQ(reader.Parse(c.text), c.value) << '"' << c.text << '"';
    EXPECT_TRUE(log.entries().empty());
}

TEST(CellReaderParseTest, FloatFailureLogsCleanedTextAndGivesZero)
{
    // Keeps the expected log text apart from the input, because cleaning can change it: "1.234,5"
    // turns into "1.234.5", which has two points and does not parse.
    struct Failure
    {
        const char* text;
        const char* cleaned;
    };
    const Failure cases[] = {
        {"1.234,5", "1.234.5"},
        {"1 000", "1 000"},
        {"abc", "abc"},
        {"", ""},
        {" ", " "},
        {".", "."},
        {"1e", "1e"},
        {"e5", "e5"},
        {"1e+", "1e+"},
        {"--1", "--1"},
        {"0x10", "0x10"},
        {"NaN", "NaN"},
        {"Infinity", "Infinity"},
        {"1e39", "1e39"},
        {"-1e39", "-1e39"},
        {"1" NBSP "e,", "1e."},
    };
    const SheetDataFloat reader(kNoGrid);
    for (const Failure& c : cases) {
        LogCapture log;
        EXPECT_EQ(reader.Parse(c.text), 0.0f) << '"' << c.text << '"';
        EXPECT_TRUE(log.Contains(LogType::Error, std::string("Cannot parse to float: ") + c.cleaned))
            << '"' << c.text << '"';
    }
}

TEST(CellReaderParseTest, StringKeepsTextAsItStands)
{
    const SheetDataString reader(kNoGrid);
    // No-break spaces, commas and quotes, which the number readers would change or refuse, come
    // back untouched.
    for (const char* text : {"", " a ", NBSP "1,5" NBSP, "\"q\""})
        EXPECT_EQ(reader.Parse(text), text);
}

} // namespace
