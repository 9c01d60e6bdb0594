/*
 * Checks the weighted choice of one index and of several different indices. Both draw an integer
 * from 1 to the sum of the weights and walk a running total until it reaches the draw. The
 * scripted source fixes the draws and records the requested ranges, so a test can also tell when
 * no draw took place.
 */
#include "game/configs/MathfUtils.h"
#include "tests/game_configs/ConfigsTest.h"

#include <limits>
#include <utility>
#include <vector>

namespace {
using Range = std::pair<int, int>;
constexpr int kIntMax = std::numeric_limits<int>::max();

class MathfUtilsTest : public ConfigsTest
{};

struct DrawCase
{
    std::vector<int> weights;
    int draw;
    int index;
};

TEST_F(MathfUtilsTest, DrawFromOneToSumPicksFirstIndexWhosePositiveRunningTotalReachesIt)
{
    // For {0, 3, 0, 2} the running totals are 0, 3, 3, 5: draws 1 to 3 stop at index 1, draws 4
    // and 5 at index 3. A zero weight never raises the total, so it is never picked.
    const DrawCase cases[] = {
        {{0, 3, 0, 2}, 1, 1},
        {{0, 3, 0, 2}, 2, 1},
        {{0, 3, 0, 2}, 3, 1},
        {{0, 3, 0, 2}, 4, 3},
        {{0, 3, 0, 2}, 5, 3},
        // A negative weight narrows the draw to 1..7 but takes no index out: index 2 keeps only 6 and 7.
        {{5, -3, 5}, 1, 0},
        {{5, -3, 5}, 5, 0},
        {{5, -3, 5}, 6, 2},
        {{5, -3, 5}, 7, 2},
        {{0, 0, 5}, 1, 2},
        {{0, 0, 5}, 5, 2},
        // The positive total passes the int range while the sum does not.
        {{kIntMax, -1}, kIntMax - 1, 0},
        {{kIntMax - 1}, kIntMax - 1, 0},
    };
    for (const DrawCase& test : cases) {
        Script({static_cast<double>(test.draw)});
        EXPECT_EQ(MathfUtils::GetRandomIndexByWeight(test.weights), test.index) << "draw " << test.draw;
        // Summed in a wider type so that weights near the int limit cannot overflow on the way.
        // The largest sum here is kIntMax - 1, so adding 1 for the exclusive end still fits an
        // int.
        long long sum = 0;
        for (const int weight : test.weights)
            sum += weight;
        EXPECT_EQ(random->ranges, (std::vector<Range>{{1, static_cast<int>(sum) + 1}}))
            << "draw " << test.draw;
    }
}

TEST_F(MathfUtilsTest, WeightsThatCannotBeDrawnGiveMinusOneWithoutADraw)
{
    // A sum below 1 leaves no value to draw. A lone kIntMax fits an int as a sum, but its
    // exclusive upper bound, one higher, does not.
    const std::vector<int> cases[] = {
        {}, {0, 0}, {3, -3}, {-1}, {kIntMax, 1}, {kIntMax, kIntMax}, {kIntMax},
    };
    for (const std::vector<int>& weights : cases) {
        Script({1});
        EXPECT_EQ(MathfUtils::GetRandomIndexByWeight(weights), -1) << weights.size() << " weights";
        EXPECT_TRUE(random->ranges.empty());
    }
}

TEST_F(MathfUtilsTest, UniqueDrawsRemoveEachPickAndStopWhenTheRestSumsBelowOne)
{
    // The first draw is 2 out of 1..2 and takes index 1. Weights 1 and 0 remain, so the next range
    // is {1, 2} and takes index 0. The rest sums to 0, which ends the run at two picks of the
    // three asked.
    Script({2, 1});
    EXPECT_EQ(MathfUtils::GetUniqueRandomIndicesByWeight(std::vector<int>{1, 1, 0}, 3),
              (std::vector<int>{1, 0}));
    EXPECT_EQ(random->ranges, (std::vector<Range>{{1, 3}, {1, 2}}));
}

TEST_F(MathfUtilsTest, UniqueDrawsCountNegativeWeightsInTheRunningTotal)
{
    // Running totals 5, 2, 7: draws up to 5 give index 0, 6 and 7 give index 2.
    for (const auto& [draw, index] : {std::pair{5, 0}, std::pair{6, 2}}) {
        Script({static_cast<double>(draw)});
        EXPECT_EQ(MathfUtils::GetUniqueRandomIndicesByWeight(std::vector<int>{5, -3, 5}, 1),
                  (std::vector<int>{index}));
    }
}

TEST_F(MathfUtilsTest, UniqueDrawsStopWhenNoIndexIsLeftOrNoneIsAsked)
{
    Script({1, 1, 1});
    EXPECT_EQ(MathfUtils::GetUniqueRandomIndicesByWeight(std::vector<int>{4, 4}, 5).size(), 2u);
    EXPECT_TRUE(MathfUtils::GetUniqueRandomIndicesByWeight(std::vector<int>{4, 4}, 0).empty());
    EXPECT_TRUE(MathfUtils::GetUniqueRandomIndicesByWeight(std::vector<int>{4, 4}, -2).empty());
    EXPECT_TRUE(MathfUtils::GetUniqueRandomIndicesByWeight(std::vector<int>{}, 2).empty());
    // Both ranges come from the first call, which runs out of indices after two picks; the other
    // three calls draw nothing.
    EXPECT_EQ(random->ranges.size(), 2u);
}
} // namespace
