/*
 * Checks how a location id leads to a randomly drawn rarity and how a rarity id leads to a colour.
 * The location tests share one table loaded in the fixture's constructor, script the draws and
 * compare the result with the recorded range and the log. An unknown id falls back to the first
 * entry in the location table, but to white in the colour table.
 */
#include "engine/storage/JsonUtility.h"
#include "game/configs/LocationConfig.h"
#include "game/configs/RareConfig.h"
#include "tests/game_configs/ConfigsTest.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {
using Range = std::pair<int, int>;

class LocationConfigTest : public ConfigsTest
{
protected:
    LocationConfigTest()
    {
        // Each entry serves a case: 0 has plain weights, 1 starts with a zero weight, 2 has no
        // chances, 3 has weights that cancel out, and the last repeats id 1 to show that the
        // earlier entry wins.
        JsonUtility::FromJsonOverwrite(R"({"LocationData":[
            {"Id":0,"ChanceData":[{"Rare":"common","Weight":3},{"Rare":"rare","Weight":1}]},
            {"Id":1,"ChanceData":[{"Rare":"common","Weight":0},{"Rare":"epic","Weight":2}]},
            {"Id":2,"ChanceData":[]},
            {"Id":3,"ChanceData":[{"Rare":"common","Weight":3},{"Rare":"rare","Weight":-3}]},
            {"Id":1,"ChanceData":[{"Rare":"legendary","Weight":1}]}]})",
                                       locations);
    }

    LocationConfig locations;
};

TEST_F(LocationConfigTest, GetDataTakesTheFirstEntryWithTheIdElseTheFirstEntry)
{
    // Comparing addresses shows that the result points into the table itself, at index 1 and not
    // at the repeated id in index 4.
    EXPECT_EQ(locations.GetData(1), &locations.LocationData[1]);
    EXPECT_TRUE(log.entries().empty());
    EXPECT_EQ(locations.GetData(-1), &locations.LocationData[0]);
    EXPECT_TRUE(log.Contains(LogType::Error, "No have data!!! Just return zero index"));
}

TEST_F(LocationConfigTest, GetRareDrawsFromOneToTheSumOfTheEntrysWeights)
{
    // The weights 0 and 2 sum to 2, so the range is 1 up to but excluding 3. The running totals
    // are 0 and 2, so a draw of 2 lands on the second chance.
    Script({2});
    EXPECT_EQ(locations.GetRare(1), "epic");
    EXPECT_EQ(random->ranges, (std::vector<Range>{{1, 3}}));

    // Weights 3 and 1 give running totals 3 and 4: a draw of 3 is the last common one, 4 the only
    // rare one.
    Script({3, 4});
    EXPECT_EQ(locations.GetRare(0), "common");
    EXPECT_EQ(locations.GetRare(0), "rare");
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(LocationConfigTest, PlaceWithoutEntryDrawsFromTheFirstEntryAfterTheErrorLine)
{
    Script({4});
    EXPECT_EQ(locations.GetRare(-1), "rare");
    EXPECT_EQ(random->ranges, (std::vector<Range>{{1, 5}}));
    EXPECT_TRUE(log.Contains(LogType::Error, "No have data!!! Just return zero index"));
}

TEST_F(LocationConfigTest, NoChancesOrNoDrawableWeightGiveNoRarity)
{
    Script({1});
    EXPECT_EQ(locations.GetRare(2), std::nullopt);
    EXPECT_TRUE(log.Contains(LogType::Error, "No rare data available for location ID 2!"));
    // The weights 3 and -3 sum to 0, which leaves nothing to draw from; this is a warning, while
    // an empty list is an error.
    EXPECT_EQ(locations.GetRare(3), std::nullopt);
    EXPECT_TRUE(log.Contains(LogType::Warning, "No valid rare found for location ID 3."));
    EXPECT_TRUE(random->ranges.empty());
}

TEST_F(LocationConfigTest, EmptyTableGivesNoEntryAndNoRarity)
{
    const LocationConfig empty;
    EXPECT_EQ(empty.GetData(0), nullptr);
    // Both errors appear: first there is no entry to fall back to, then no chances, reported with
    // the id that was asked for.
    EXPECT_EQ(empty.GetRare(-1), std::nullopt);
    EXPECT_TRUE(log.Contains(LogType::Error, "No have data!!! Just return zero index"));
    EXPECT_TRUE(log.Contains(LogType::Error, "No rare data available for location ID -1!"));
}

// Uses the base fixture directly, as the colour lookup needs no location table.
TEST_F(ConfigsTest, RareColorTakesTheFirstEntryWithTheIdElseWhite)
{
    RareConfig rares;
    JsonUtility::FromJsonOverwrite(R"({"datas":[
        {"Id":"rare","Color":{"r":0,"g":0.5,"b":1,"a":1}},
        {"Id":"rare","Color":{"r":1,"g":0,"b":0,"a":1}}]})",
                                   rares);
    EXPECT_EQ(rares.GetColor("rare"), Color(0, 0.5f, 1, 1));
    EXPECT_TRUE(log.entries().empty());
    EXPECT_EQ(rares.GetColor("epic"), Color::white());
    EXPECT_TRUE(log.Contains(LogType::Error, "no have rareepic"));
}
} // namespace
