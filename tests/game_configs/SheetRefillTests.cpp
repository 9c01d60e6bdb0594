/*
 * Checks how the fish, rod and boat tables are refilled from a sheet page in CSV form. The sheet
 * supplies its own columns, while icons and prefabs set earlier stay with the row index. Tests
 * load such fields from JSON first, then call UpdateData with a page and compare the rows. Pages
 * with a missing or short column are built by altering copies of good ones, and must leave the
 * table as it was.
 */
#include "engine/storage/JsonUtility.h"
#include "game/configs/BoatConfig.h"
#include "game/configs/FishConfig.h"
#include "game/configs/RodConfig.h"
#include "tests/game_configs/ConfigsTest.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace {
// A sheet page as a header row and value rows, written as CSV.
struct Page
{
    std::vector<std::string> header;
    // Every row needs as many cells as the header, because cells are found by the position of
    // their key in the header.
    std::vector<std::vector<std::string>> rows;

    // Joins the cells with commas and no quoting, so no cell may contain a comma or a line break.
    std::string Csv() const
    {
        std::string text;
        auto line = [&](const std::vector<std::string>& cells) {
            for (size_t i = 0; i < cells.size(); ++i)
                text += (i ? "," : "") + cells[i];
            text += "\n";
        };
        line(header);
        for (const auto& row : rows)
            line(row);
        return text;
    }

    // Gives the header's size for an unknown key. The two methods below use the result as a
    // position without checking it, so they must be given a key that exists.
    size_t Column(const std::string& key) const
    {
        return std::find(header.begin(), header.end(), key) - header.begin();
    }

    Page WithoutColumn(const std::string& key) const
    {
        // Works on a copy, so the shared constant pages stay intact for the other tests.
        Page page = *this;
        const size_t column = Column(key);
        // The header and every row lose the same position; otherwise the later cells would slide
        // under the wrong keys.
        page.header.erase(page.header.begin() + column);
        for (auto& row : page.rows)
            row.erase(row.begin() + column);
        return page;
    }

    // The column ends one row early; the other columns go on.
    Page WithLastCellEmpty(const std::string& key) const
    {
        Page page = *this;
        // An empty last cell is how a column ends early in CSV. The page must have at least one
        // row.
        page.rows.back()[Column(key)] = "";
        return page;
    }
};

const Page kFishPage{{"id", "name", "price_per_kilo", "weight_min", "weight_max", "rare"},
                     {{"a", "Alpha", "2", "1", "3", "common"},
                      {"b", "Beta", "3.5", "2", "4", "rare"},
                      {"c", "Gamma", "4", "0.5", "9", "epic"}}};
// The last weight_max is negative on purpose: it has to arrive in the table as -1, without being
// clamped or replaced.
const Page kRodPage{
    {"id", "name", "description", "price", "bait_speed", "luck", "stability", "resilience", "weight_max"},
    {{"rod_1", "Cane", "Light", "0", "10", "1", "2", "3", "5"},
     {"rod_2", "Glass", "Bends", "150", "25", "4", "5", "6", "12"},
     {"rod_3", "Gold", "Heavy", "2000", "65", "7", "8", "9", "-1"}}};
const Page kBoatPage{{"id", "name", "description", "price", "speed", "acceleration", "steering"},
                     {{"boat_1", "Row", "Slow", "500", "6", "2", "40"},
                      {"boat_2", "Motor", "Quick", "2500", "12", "4", "60"},
                      {"boat_3", "Speed", "Fast", "6000", "18", "6", "80"}}};

// Four rows as the editor left them, each with its icon and template.
constexpr const char* kFishAsset = R"({"_fishDatas":[
    {"Id":"w","Name":"Old","Icon":"icon_0","Prefab":"model_0"},
    {"Id":"x","Name":"Old","Icon":"icon_1","Prefab":"model_1"},
    {"Id":"y","Name":"Old","Icon":"icon_2","Prefab":"model_2"},
    {"Id":"z","Name":"Old","Icon":"icon_3","Prefab":"model_3"}]})";

class SheetRefillTest : public ConfigsTest
{
protected:
    // Fills a table from one page, then offers it every page that lacks a column or has a column
    // shorter than "id": each must fail without touching the table.
    template <typename Table>
    void ExpectBrokenPagesLeaveTableUnchanged(const Page& page)
    {
        // The starting table has one row fewer and other ids than the page, for example a_old and
        // b_old against a, b and c. A refill that stopped halfway would therefore show up as a
        // changed id or row count.
        Page earlier = page;
        earlier.rows.pop_back();
        for (auto& row : earlier.rows)
            row[0] += "_old";
        Table table;
        table.UpdateData(earlier.Csv());
        // The JSON text serves as a snapshot, so one comparison covers all the fields it holds.
        const std::string before = JsonUtility::ToJson(table);

        for (const std::string& key : page.header) {
            std::vector<Page> broken{page.WithoutColumn(key)};
            // A short id column is left out because it is not an error: it only makes the table
            // shorter.
            if (key != "id")
                broken.push_back(page.WithLastCellEmpty(key));
            for (const Page& bad : broken) {
                // The exception alone is not enough: the table must also match the snapshot, so
                // every column has to be checked before the first row is written.
                EXPECT_THROW(table.UpdateData(bad.Csv()), std::out_of_range) << key;
                EXPECT_EQ(JsonUtility::ToJson(table), before) << key;
            }
            // The log keeps growing over the loop, but the message names the key, so each column
            // is checked for its own line.
            EXPECT_TRUE(log.Contains(LogType::Error, "Not have cell with key: '" + key + "'")) << key;
        }
    }
};

TEST_F(SheetRefillTest, ShrinkingKeepsEditorFieldsOfTheRemainingIndicesAndDropsTheRest)
{
    FishConfig fish;
    JsonUtility::FromJsonOverwrite(kFishAsset, fish);
    // Three page rows meet four existing ones, so the row at index 3 goes, along with its icon and
    // prefab.
    fish.UpdateData(kFishPage.Csv());

    ASSERT_EQ(fish.FishDatas().size(), 3u);
    const FishConfig::FishData& b = fish.FishDatas()[1];
    EXPECT_EQ(b.Id, "b");
    EXPECT_EQ(b.Name, "Beta");
    EXPECT_FLOAT_EQ(b.PricePerKilo, 3.5f);
    EXPECT_FLOAT_EQ(b.WeightMin, 2.0f);
    EXPECT_FLOAT_EQ(b.WeightMax, 4.0f);
    EXPECT_EQ(b.Rare, "rare");
    // The icon and template stay with the index, not with the id.
    for (size_t i = 0; i < 3; ++i) {
        // For example, index 0 held id w and now holds a, yet it still has icon_0.
        EXPECT_EQ(fish.FishDatas()[i].Icon, "icon_" + std::to_string(i));
        EXPECT_EQ(fish.FishDatas()[i].Prefab, "model_" + std::to_string(i));
    }
}

TEST_F(SheetRefillTest, GrowingKeepsEveryRowAndAddsRowsWithoutEditorFields)
{
    FishConfig fish;
    JsonUtility::FromJsonOverwrite(kFishAsset, fish);
    Page page = kFishPage;
    // The page now has five rows against four existing ones: index 3 takes over icon_3, while
    // index 4 is new and has nothing to keep.
    page.rows.push_back({"d", "Delta", "5", "1", "2", "common"});
    page.rows.push_back({"e", "Epsilon", "6", "1", "2", "common"});
    fish.UpdateData(page.Csv());

    ASSERT_EQ(fish.FishDatas().size(), 5u);
    EXPECT_EQ(fish.FishDatas()[3].Id, "d");
    EXPECT_EQ(fish.FishDatas()[3].Icon, "icon_3");
    EXPECT_EQ(fish.FishDatas()[4].Id, "e");
    EXPECT_EQ(fish.FishDatas()[4].Icon, "");
    EXPECT_EQ(fish.FishDatas()[4].Prefab, "");
}

TEST_F(SheetRefillTest, RodAndBoatRowsTakeTheirColumnsAndKeepEditorFields)
{
    RodConfig rods;
    JsonUtility::FromJsonOverwrite(R"({"_rodDatas":[{"Id":"old","Icon":"rod_icon"}]})", rods);
    // One old row meets three page rows, so only index 0 has an icon to keep.
    rods.UpdateData(kRodPage.Csv());
    ASSERT_EQ(rods.RodDatas().size(), 3u);
    const RodConfig::RodData& first = rods.RodDatas()[0];
    EXPECT_EQ(first.Icon, "rod_icon");
    EXPECT_EQ(rods.RodDatas()[1].Icon, "");
    const RodConfig::RodData* gold = rods.GetRodData("rod_3");
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->Name, "Gold");
    EXPECT_EQ(gold->Desc, "Heavy");
    EXPECT_EQ(gold->Price, 2000);
    EXPECT_FLOAT_EQ(gold->BaitSpeed, 65.0f);
    EXPECT_FLOAT_EQ(gold->Luck, 7.0f);
    EXPECT_FLOAT_EQ(gold->Stability, 8.0f);
    EXPECT_FLOAT_EQ(gold->Resilience, 9.0f);
    EXPECT_FLOAT_EQ(gold->WeightMax, -1.0f);

    BoatConfig boats;
    JsonUtility::FromJsonOverwrite(R"({"_boatDatas":[{"Id":"old","Prefab":"hull","Icon":"boat_icon"}]})",
                                   boats);
    boats.UpdateData(kBoatPage.Csv());
    ASSERT_EQ(boats.BoatDatas().size(), 3u);
    EXPECT_EQ(boats.BoatDatas()[0].Prefab, "hull");
    EXPECT_EQ(boats.BoatDatas()[0].Icon, "boat_icon");
    const BoatConfig::BoatData* motor = boats.GetBoatData("boat_2");
    ASSERT_NE(motor, nullptr);
    EXPECT_EQ(motor->Name, "Motor");
    EXPECT_EQ(motor->Desc, "Quick");
    EXPECT_EQ(motor->Price, 2500);
    EXPECT_FLOAT_EQ(motor->Speed, 12.0f);
    EXPECT_FLOAT_EQ(motor->Acceleration, 4.0f);
    EXPECT_FLOAT_EQ(motor->Steering, 60.0f);
    EXPECT_EQ(boats.GetBoatData("boat_9"), nullptr);
}

TEST_F(SheetRefillTest, LookupsTakeTheFirstRowWithTheIdAndGiveNullWithoutOne)
{
    Page rodPage = kRodPage;
    // Gives the third row the id of the first; the names Cane and Gold tell which of them was
    // found.
    rodPage.rows[2][0] = "rod_1";
    RodConfig rods;
    rods.UpdateData(rodPage.Csv());
    EXPECT_EQ(rods.GetRodData("rod_1")->Name, "Cane");
    EXPECT_EQ(rods.GetRodData("Rod_1"), nullptr);
    EXPECT_EQ(RodConfig().GetRodData("rod_1"), nullptr);

    Page boatPage = kBoatPage;
    boatPage.rows[1][0] = "boat_1";
    BoatConfig boats;
    boats.UpdateData(boatPage.Csv());
    EXPECT_EQ(boats.GetBoatData("boat_1")->Name, "Row");
    // The only row with this id was renamed above, so the lookup finds nothing.
    EXPECT_EQ(boats.GetBoatData("boat_2"), nullptr);
}

TEST_F(SheetRefillTest, FishPageMissingOrShortColumnLeavesTableUnchanged)
{
    // Six columns make eleven broken pages: six with a column missing and five with a short one,
    // as id is only tried missing.
    ExpectBrokenPagesLeaveTableUnchanged<FishConfig>(kFishPage);
}

TEST_F(SheetRefillTest, RodPageMissingOrShortColumnLeavesTableUnchanged)
{
    ExpectBrokenPagesLeaveTableUnchanged<RodConfig>(kRodPage);
}

TEST_F(SheetRefillTest, BoatPageMissingOrShortColumnLeavesTableUnchanged)
{
    ExpectBrokenPagesLeaveTableUnchanged<BoatConfig>(kBoatPage);
}

TEST_F(SheetRefillTest, ShortIdColumnMakesTheTableShorter)
{
    FishConfig fish;
    // The id column sets the number of rows: the third row still has its other cells but is
    // dropped without an exception.
    fish.UpdateData(kFishPage.WithLastCellEmpty("id").Csv());
    EXPECT_EQ(fish.FishDatas().size(), 2u);
}
} // namespace
