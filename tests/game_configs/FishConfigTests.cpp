/*
 * Checks how the fish table finds a row by id and how it draws a random fish, with its weight, for
 * a rarity and a rod limit. A test fills the table, scripts the coming random values, draws, and
 * then reads the returned row, the weight written back, the ranges asked of the random source and
 * the log. Scripting installs a fresh recorder, so ranges and unused values belong to the latest
 * script.
 */
#include "engine/storage/JsonUtility.h"
#include "game/configs/FishConfig.h"
#include "tests/game_configs/ConfigsTest.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {
using Range = std::pair<int, int>;

// The row strings in the tests follow this column order, so a changed header means changing each
// row as well.
constexpr const char* kHeader = "id,name,price_per_kilo,weight_min,weight_max,rare\n";

class FishConfigTest : public ConfigsTest
{
protected:
    void Fill(const std::string& rows) { fish.UpdateData(kHeader + rows); }

    const FishConfig::FishData* Draw(const std::optional<std::string>& rare, float rodMaxWeight)
    {
        return fish.GetRandomFish(rare, rodMaxWeight, weight);
    }

    FishConfig fish;
    // Starts at a value that no draw here yields, so a weight of 0 proves that the failed draw
    // wrote it.
    float weight = -100.0f;
};

TEST_F(FishConfigTest, LookupTakesTheFirstRowWithExactlyTheIdAndGivesNullWithoutOne)
{
    Fill("a,First,1,1,2,common\nb,Other,1,1,2,common\na,Second,1,1,2,common\n");
    ASSERT_NE(fish.GetFishData("a"), nullptr);
    EXPECT_EQ(fish.GetFishData("a")->Name, "First");
    EXPECT_EQ(fish.GetFishData("b")->Name, "Other");
    // Ids are compared exactly: another case or a trailing space is a different id.
    EXPECT_EQ(fish.GetFishData("A"), nullptr);
    EXPECT_EQ(fish.GetFishData("a "), nullptr);
    EXPECT_EQ(fish.GetFishData(""), nullptr);
    EXPECT_EQ(FishConfig().GetFishData("a"), nullptr);
}

TEST_F(FishConfigTest, RodLimitKeepsOnlyFishWhoseLightestWeightItHolds)
{
    // At limit 5 Beta drops out because its lightest weight is 6; the rare fish would fit but has
    // the wrong rarity.
    Fill("A,Alpha,1,1,3,common\nB,Beta,1,6,10,common\nR,Rare,1,0.5,2,rare\n");

    // Limit 5: one candidate, drawn from 0..0; its weight spans its own 1..3.
    Script({0, 0.0});
    EXPECT_EQ(Draw("common", 5)->Id, "A");
    EXPECT_FLOAT_EQ(weight, 1.0f);
    Script({0, 1.0});
    EXPECT_EQ(Draw("common", 5)->Id, "A");
    EXPECT_FLOAT_EQ(weight, 3.0f);
    // The upper bound is exclusive, so {0, 1} can only give index 0.
    EXPECT_EQ(random->ranges, (std::vector<Range>{{0, 1}}));

    // Limit 8: both common fish, one of two; B heavier than the limit is cut to it.
    Script({0, 1.0});
    EXPECT_EQ(Draw("common", 8)->Id, "A");
    Script({1, 0.0});
    EXPECT_EQ(Draw("common", 8)->Id, "B");
    EXPECT_FLOAT_EQ(weight, 6.0f);
    // Beta's span of 6..10 becomes 6..8 under limit 8, so the full fraction 1.0 gives 8.
    Script({1, 1.0});
    EXPECT_EQ(Draw("common", 8)->Id, "B");
    EXPECT_FLOAT_EQ(weight, 8.0f);
    EXPECT_EQ(random->ranges, (std::vector<Range>{{0, 2}}));
}

TEST_F(FishConfigTest, NegativeLimitMeansTheHeaviestFishOfTheWholeTable)
{
    Fill("A,Alpha,1,1,3,common\nB,Beta,1,6,10,common\nH,Heavy,1,12,40,rare\n");
    // The limit becomes 40, so both common fish fit; index 1 is Beta, whose weight still ends at
    // its own 10.
    Script({1, 1.0});
    EXPECT_EQ(Draw("common", -1)->Id, "B");
    EXPECT_FLOAT_EQ(weight, 10.0f);

    // The heaviest fish of the table sets the limit, whichever rarity it has.
    Fill("A,Alpha,1,1,3,common\nB,Beta,1,6,10,rare\n");
    Script({0, 1.0});
    EXPECT_EQ(Draw("common", -0.5f)->Id, "A");
    EXPECT_FLOAT_EQ(weight, 3.0f);
}

TEST_F(FishConfigTest, NoCandidateWarnsWithTheRarityAndTheLimitUsed)
{
    Fill("A,Alpha,1,1,3,common\nB,Beta,1,6,10,rare\n");
    Script({0, 0.5});
    EXPECT_EQ(Draw("epic", 5), nullptr);
    EXPECT_EQ(weight, 0.0f);
    EXPECT_TRUE(log.Contains(LogType::Warning, "No fish available for rarity 'epic' and rod max weight 5!"));
    EXPECT_EQ(Draw("rare", 5.5f), nullptr);
    EXPECT_TRUE(
        log.Contains(LogType::Warning, "No fish available for rarity 'rare' and rod max weight 5.5!"));
    // Rarity is case-sensitive too. The warning names the limit after replacement: -1 has become
    // 10, Beta's heaviest weight.
    EXPECT_EQ(Draw("Common", -1), nullptr);
    EXPECT_TRUE(
        log.Contains(LogType::Warning, "No fish available for rarity 'Common' and rod max weight 10!"));
    // With no candidate nothing is drawn, so both scripted values are still there.
    EXPECT_TRUE(random->ranges.empty());
    EXPECT_EQ(random->remaining(), 2u);
}

TEST_F(FishConfigTest, MissingRarityMatchesOnlyRowsWithoutRarity)
{
    Fill("A,Alpha,1,1,3,common\n");
    EXPECT_EQ(Draw(std::nullopt, 5), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Warning, "No fish available for rarity '' and rod max weight 5!"));

    // Here the second row has no Rare key at all, which is what a missing rarity matches. It is
    // index 0 among the candidates although it is second in the table.
    JsonUtility::FromJsonOverwrite(
        R"({"_fishDatas":[{"Id":"A","WeightMin":1,"WeightMax":3,"Rare":"common"},
                          {"Id":"N","WeightMin":1,"WeightMax":3}]})",
        fish);
    Script({0, 0.0});
    EXPECT_EQ(Draw(std::nullopt, 5)->Id, "N");
}

TEST_F(FishConfigTest, EmptyTableWithoutLimitFindsNothing)
{
    // Without rows there is no heaviest fish to take the limit from, so the warning keeps the -1.
    EXPECT_EQ(Draw("common", -1), nullptr);
    EXPECT_EQ(weight, 0.0f);
    EXPECT_TRUE(
        log.Contains(LogType::Warning, "No fish available for rarity 'common' and rod max weight -1!"));
}
} // namespace
