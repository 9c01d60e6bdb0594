/*
 * Exercises a table that fills its rows from a CSV page, handed over through UpdateData or fetched
 * by DownloadTable from a loopback host. Download cases set the page "fish/3", start the request
 * and step the engine until no routine runs, then check rows, fetch record and log. Failure cases
 * fill the table first, so they can show that the old rows survive.
 */
#include "sheets/SheetData.h"

#include "tests/sheets/SheetHostFixture.h"

#include <gtest/gtest.h>

#include <cctype>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

// A table as the game's tables are written: every column is read before any row is assigned.
class FishTable : public Sheets::SheetData
{
public:
    struct Row
    {
        std::string name;
        int price;
        float weight;
        friend bool operator==(const Row&, const Row&) = default;
    };

    FishTable() : SheetData("FishConfig") {}
    const std::vector<Row>& rows() const { return _rows; }

protected:
    void UpdateSheetData() override
    {
        const auto names = String->GetArrayVertical("name");
        const auto prices = Int->GetArrayVertical("price");
        const auto weights = Float->GetArrayVertical("weight");
        std::vector<Row> rows;
        // The name column sets the row count. A shorter price or weight column makes at() throw
        // while _rows is still untouched; with 3 names and 2 prices that happens at i = 2.
        for (size_t i = 0; i < names.size(); ++i)
            rows.push_back({names[i], prices.at(i), weights.at(i)});
        _rows = std::move(rows);
    }

private:
    std::vector<Row> _rows;
};

const std::vector<FishTable::Row> kFish = {{"perch", 12, 0.5f}, {"pike", 30, 2.25f}};
// The first weight is quoted because its decimal comma would otherwise split the field; it must
// read as 0.5. The final line end must not add a third row.
constexpr const char* kFishPage = "name,price,weight\nperch,12,\"0,5\"\npike,30,2.25\n";

class SheetDataTest : public SheetHostFixture
{
protected:
    SheetDataTest()
    {
        table.SetSheetId("fish");
        table.SetPageId("3");
    }

    void Refill()
    {
        const int before = host.requestCount();
        table.DownloadTable();
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(StepUntil([&] { return engine->routines().runningCount() == 0; }));
        ASSERT_EQ(host.requestCount(), before + 1);
    }

    // "MM/dd/yyyy HH:mm:ss"
    static bool IsUtcDateTime(const std::string& text)
    {
        const std::string_view shape = "00/00/0000 00:00:00";
        if (text.size() != shape.size())
            return false;
        // A '0' in the shape accepts any digit and other characters must match exactly. Only the
        // form is checked, so "99/99/9999 99:99:99" passes too.
        for (size_t i = 0; i < shape.size(); ++i)
            if (shape[i] == '0' ? !std::isdigit(static_cast<unsigned char>(text[i])) : text[i] != shape[i])
                return false;
        return true;
    }

    FishTable table;
};

TEST_F(SheetDataTest, PageIdStartsAsZero)
{
    const FishTable fresh;
    EXPECT_EQ(fresh.pageId(), "0");
    EXPECT_EQ(fresh.sheetId(), "");
    EXPECT_EQ(fresh.lastFetchTime(), "");
    EXPECT_FALSE(fresh.lastFetchSuccessful());
}

TEST_F(SheetDataTest, UpdateDataRefillsTheTable)
{
    table.UpdateData(kFishPage);
    EXPECT_EQ(table.rows(), kFish);
}

TEST_F(SheetDataTest, MissingColumnThrowsAndLeavesTableAsItWas)
{
    table.UpdateData(kFishPage);
    EXPECT_THROW(table.UpdateData("name,weight\ncarp,3"), std::out_of_range);
    EXPECT_TRUE(log.Contains(LogType::Error, "Not have cell with key: 'price'"));
    EXPECT_EQ(table.rows(), kFish);
}

TEST_F(SheetDataTest, SuccessfulDownloadRefillsAndRecordsFetch)
{
    SetPage("fish/3", kFishPage);
    Refill();
    EXPECT_EQ(table.rows(), kFish);
    EXPECT_TRUE(table.lastFetchSuccessful());
    EXPECT_TRUE(IsUtcDateTime(table.lastFetchTime())) << table.lastFetchTime();
    EXPECT_TRUE(log.Contains(LogType::Log, "Start download table for 'FishConfig'"));
    EXPECT_TRUE(log.Contains(LogType::Log, "Download successful for 'FishConfig'"));
}

TEST_F(SheetDataTest, DownloadedPageWithoutColumnIsUnsuccessfulFetch)
{
    table.UpdateData(kFishPage);
    // Both planted values must change: a page that arrives but does not fit still counts as a
    // fetch, with a new time and a false flag.
    table.RestoreFetchRecord("old", true);
    SetPage("fish/3", "name,weight\ncarp,3");
    Refill();
    EXPECT_TRUE(IsUtcDateTime(table.lastFetchTime())) << table.lastFetchTime();
    EXPECT_FALSE(table.lastFetchSuccessful());
    EXPECT_EQ(table.rows(), kFish);
    EXPECT_TRUE(log.Contains(LogType::Error, "Not have cell with key: 'price'"));
}

TEST_F(SheetDataTest, DownloadedPageTooLargeForAGridIsRefusedWithItsSize)
{
    table.UpdateData(kFishPage);
    // 80 KB whose grid would be 400 million cells: one line of 20000 fields, 20000 short lines.
    std::string page;
    for (int i = 0; i < 20000; ++i)
        page += i == 0 ? "a" : ",a";
    // These 20001 short lines follow the wide one, making 20002 lines. The grid is one larger each
    // way, hence 20001 columns and 20003 rows.
    for (int i = 0; i < 20001; ++i)
        page += "\na";
    SetPage("fish/3", page);
    Refill();
    EXPECT_FALSE(table.lastFetchSuccessful());
    EXPECT_EQ(table.rows(), kFish);
    EXPECT_TRUE(log.Contains(LogType::Error,
                             "The CSV page is too large: its grid would have 20001 columns x "
                             "20003 rows = 400080003 cells, more than the 20000000 a page may have"));
}

TEST_F(SheetDataTest, FailedDownloadKeepsTableAndFetchRecord)
{
    table.UpdateData(kFishPage);
    table.RestoreFetchRecord("01/02/2020 03:04:05", true);
    // No page was set, so the host answers 404. Unlike an unfit page, this must leave time and
    // flag alone.
    Refill();
    EXPECT_EQ(table.lastFetchTime(), "01/02/2020 03:04:05");
    EXPECT_TRUE(table.lastFetchSuccessful());
    EXPECT_EQ(table.rows(), kFish);
    EXPECT_TRUE(log.Contains(LogType::Error, "Download error: HTTP/1.1 404 Not Found"));
}

TEST_F(SheetDataTest, TableGoneBeforeAnswerIsLeftAlone)
{
    SetPage("fish/3", kFishPage);
    auto doomed = std::make_unique<FishTable>();
    doomed->SetSheetId("fish");
    doomed->SetPageId("3");
    doomed->DownloadTable();
    // The routine outlives its table: it must still end, without refilling or reporting success.
    doomed.reset();
    ASSERT_TRUE(StepUntil([&] { return engine->routines().runningCount() == 0; }));
    EXPECT_EQ(host.requestCount(), 1);
    EXPECT_FALSE(log.Contains("Download successful for 'FishConfig'"));
}

} // namespace
