/*
 * Checks how a CSV grid is searched for a key cell and then read downwards or to the right of it,
 * as positions or as typed values. Positions are {column, row}, counted from zero, and the key
 * cell itself is not part of the result. The walks take a flag that either ends them at the first
 * empty cell or lets them skip it. LogCapture shows which failures are reported.
 */
#include "sheets/CVSLoader.h"
#include "sheets/values/SheetDataFloat.h"
#include "sheets/values/SheetDataInt.h"
#include "sheets/values/SheetDataString.h"
#include "sheets/values/SheetDataValue.h"

#include "engine/core/Debug.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {
using Sheets::CellPosition;
using Sheets::CVSLoader;
using namespace Sheets::Values;
using Strings = std::vector<std::string>;

std::shared_ptr<const Sheets::CellGrid> Page(std::string_view csv)
{
    return std::make_shared<const Sheets::CellGrid>(CVSLoader::SplitCsvGrid(std::string(csv)));
}

TEST(SheetDataValueTest, KeySearchFindsTopmostRowThenLeftmostCell)
{
    // The key stands at {2, 0}, {3, 0}, {0, 1} and {0, 2}. The upper row wins although {0, 1} lies
    // further left.
    const SheetDataValue<> page(Page("a,b,k,k\nk,c\nk"));
    EXPECT_EQ(page.FindKey("k"), (CellPosition{2, 0}));
    const SheetDataValue<> lower(Page("a,b\nx,k,k\nk"));
    EXPECT_EQ(lower.FindKey("k"), (CellPosition{1, 1}));
}

TEST(SheetDataValueTest, KeySearchComparesWholeTextExactly)
{
    LogCapture log;
    const SheetDataValue<> page(Page("Key, key,key \nkey"));
    EXPECT_EQ(page.FindKey("key"), (CellPosition{0, 1}));
    EXPECT_EQ(page.FindKey(""), Sheets::kCellNotFound) << "a cell without text never equals a key";
}

TEST(SheetDataValueTest, KeySearchStaysInsideRange)
{
    const SheetDataValue<> page(Page("k,x,k\nx,k,x"));
    // Both corners belong to the range, and parts outside the page are cut off. Starting at column
    // 1 leaves out the match at {0, 0}, so {2, 0} is found.
    EXPECT_EQ(page.FindKey("k", {1, 0}, {5, 5}), (CellPosition{2, 0}));
    EXPECT_EQ(page.FindKey("k", {1, 0}, {1, 5}), (CellPosition{1, 1}));
    EXPECT_EQ(page.FindKey("k", {-3, -3}, {0, 0}), (CellPosition{0, 0}));
    LogCapture log;
    EXPECT_EQ(page.FindKey("k", {1, 0}, {1, 0}), Sheets::kCellNotFound);
}

TEST(SheetDataValueTest, MissingKeyLogsWhenAsked)
{
    const SheetDataValue<> page(Page("a,b"));
    LogCapture log;
    EXPECT_EQ(page.FindKey("nope"), Sheets::kCellNotFound);
    EXPECT_TRUE(log.Contains(LogType::Error, "Not have cell with key: 'nope'"));
    // Without this the error of the first search would still be among the entries checked below.
    log.Clear();
    EXPECT_EQ(page.FindKey("nope", false), Sheets::kCellNotFound);
    EXPECT_TRUE(log.entries().empty());
}

TEST(SheetDataValueTest, VerticalWalkStopsAtOrSkipsEmptyCells)
{
    // Below "id" stand a, b, an empty cell and c. Skipping closes the gap, so an index in the
    // result no longer tells the row: "c" has index 2 but stands in row 4.
    const SheetDataString page(Page("id,n\na,1\nb,\n,2\nc,3"));
    EXPECT_EQ(page.GetArrayVertical("id", true), (Strings{"a", "b"}));
    EXPECT_EQ(page.GetArrayVertical("id", false), (Strings{"a", "b", "c"}));
    EXPECT_EQ(page.GetArrayVertical("n", true), (Strings{"1"}));
    EXPECT_EQ(page.GetArrayVertical("n", false), (Strings{"1", "2", "3"}));
    const SheetDataValue<> untyped(Page("id\na\n\nc"));
    EXPECT_EQ(untyped.GetArrayVertical("id", false), (std::vector<CellPosition>{{0, 1}, {0, 3}}));
}

TEST(SheetDataValueTest, KeyAtPageEdgeGivesEmptyArray)
{
    // A key with nothing beyond it is still found, so the result is an empty array and not the
    // missing-key outcome.
    const SheetDataString page(Page("a,b,edge\nc,last"));
    EXPECT_EQ(page.GetArrayVertical("last"), Strings{});
    EXPECT_EQ(page.GetArrayHorizontal("edge"), Strings{});
}

TEST(SheetDataValueTest, VerticalReadOfMissingKeyThrowsOutOfRange)
{
    const SheetDataInt page(Page("a\n1"));
    LogCapture log;
    EXPECT_THROW(page.GetArrayVertical("price"), std::out_of_range);
    EXPECT_TRUE(log.Contains(LogType::Error, "Not have cell with key: 'price'"));
    // The qualified name reaches the base overload that starts from a position. An unchecked "not
    // found" result from FindKey must throw there as well.
    EXPECT_THROW(page.SheetDataValue<>::GetArrayVertical(Sheets::kCellNotFound), std::out_of_range);
}

TEST(SheetDataValueTest, HorizontalReadOfMissingKeyGivesNoArray)
{
    const SheetDataString page(Page("a,b"));
    LogCapture log;
    EXPECT_EQ(page.GetArrayHorizontal("nope"), std::nullopt);
    EXPECT_TRUE(log.Contains(LogType::Error, "Not have cell with key: 'nope'"));
    log.Clear();
    EXPECT_EQ(page.GetArrayHorizontal("nope", true, false), std::nullopt);
    EXPECT_TRUE(log.entries().empty());
}

TEST(SheetDataValueTest, HorizontalWalkStopsAtOrSkipsEmptyCells)
{
    const SheetDataString page(Page("x,row,a,,b\nrow,c"));
    // The search meets "row" at {1, 0} before the one at {0, 1}, so the walk covers a, an empty
    // cell and b.
    EXPECT_EQ(page.GetArrayHorizontal("row", true), (Strings{"a"}));
    EXPECT_EQ(page.GetArrayHorizontal("row", false), (Strings{"a", "b"}));
    // The range limits only the key search; the walk still runs to the last column.
    EXPECT_EQ(page.GetArrayHorizontal("row", {0, 1}, {0, 1}, true), (Strings{"c"}));
    EXPECT_EQ(page.GetArrayHorizontal("x", {0, 0}, {0, 0}, false), (Strings{"row", "a", "b"}));
}

TEST(SheetDataValueTest, CarriageReturnLineEndsReadLikeLineFeedEnds)
{
    // "price" is the last column, so a carriage return left in its header would break the exact
    // key match. The blank line must also stay empty, or the walk that stops at empty cells would
    // run on to "bait".
    const std::string lf = "name,count,price\nfish,3,1.5\nrod,4,2\n\nbait,9,0.5\n";
    std::string crlf;
    for (const char c : lf)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    for (const bool breakOnNull : {true, false}) {
        const auto a = Page(lf);
        const auto b = Page(crlf);
        EXPECT_EQ(SheetDataString(a).GetArrayVertical("name", breakOnNull),
                  SheetDataString(b).GetArrayVertical("name", breakOnNull));
        EXPECT_EQ(SheetDataInt(a).GetArrayVertical("count", breakOnNull),
                  SheetDataInt(b).GetArrayVertical("count", breakOnNull));
        EXPECT_EQ(SheetDataFloat(a).GetArrayVertical("price", breakOnNull),
                  SheetDataFloat(b).GetArrayVertical("price", breakOnNull));
        EXPECT_EQ(SheetDataString(a).GetArrayHorizontal("rod", breakOnNull),
                  SheetDataString(b).GetArrayHorizontal("rod", breakOnNull));
        EXPECT_EQ(SheetDataString(a).GetArrayHorizontal("name", breakOnNull),
                  SheetDataString(b).GetArrayHorizontal("name", breakOnNull));
    }
}

TEST(SheetDataValueTest, WhiteSpaceCellsReachParse)
{
    // A single space is text, not an empty cell, so the walk goes on. The failed parse puts 0 in
    // its place and keeps later values aligned with their rows.
    const SheetDataInt page(Page("n\n1\n \n3"));
    LogCapture log;
    EXPECT_EQ(page.GetArrayVertical("n"), (std::vector<int>{1, 0, 3}));
    EXPECT_TRUE(log.Contains(LogType::Error, "Cannot parse to int:  "));
}

} // namespace
