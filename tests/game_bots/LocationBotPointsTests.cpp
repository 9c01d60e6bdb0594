/*
 * Feeds scripted rolls to the bot points and checks the place each yields: a spot on the beach
 * line or one of three hold points.
 */
#include "tests/game_bots/BotWorld.h"

namespace {
class LocationBotPointsTest : public BotWorld
{};

TEST_F(LocationBotPointsTest, BeachPointLiesOnTheDrawnSegmentAtTheDrawnShare)
{
    SetBeach({{0, 0, 0}, {10, 0, 0}, {10, 0, 20}});
    struct Case
    {
        double segment;
        double along;
        Vector3 expected;
    };
    const Case cases[] = {
        {0, 0.5, {5, 0, 0}},
        {1, 0.25, {10, 0, 5}},
        {1, 1.0, {10, 0, 20}},
    };
    for (const Case& c : cases) {
        // The first roll picks the segment, the second the share along it: {1, 0.25} starts at
        // (10, 0, 0) and covers 5 of the 20 units in z.
        Script({c.segment, c.along});
        EXPECT_EQ(points->GetRandomPointOnBechLine(), c.expected);
    }
}

TEST_F(LocationBotPointsTest, HoldPointIsTheTraderHalfTheTimeThenTheRodSellerThenTheBoatSeller)
{
    // The rolls sit on both sides of the cut-offs, so moving 50 or 80 by one fails a case.
    const std::pair<double, Vector3> cases[] = {
        {0, kTrader}, {49, kTrader}, {50, kRodSeller}, {79, kRodSeller}, {80, kBoatSeller}, {99, kBoatSeller},
    };
    for (const auto& [roll, expected] : cases) {
        Script({roll});
        EXPECT_EQ(points->GetRandomHoldPoint(), expected) << roll;
    }
}

TEST_F(LocationBotPointsTest, BeachLineOfOnePointLogsAndGivesThatPoint)
{
    SetBeach({{3, 0, 4}});
    Script({});
    EXPECT_EQ(points->GetRandomPointOnBechLine(), Vector3(3, 0, 4));
    EXPECT_TRUE(Logged(LogType::Error, "two points"));
}
} // namespace
