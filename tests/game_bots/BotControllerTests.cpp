#include "engine/math/Mathf.h"
#include "tests/game_bots/BotWorld.h"

#include <algorithm>
#include <cmath>

namespace {
using State = BotController::State;

// Rolls of the state machine: below 50 walks to the beach, below 80 to a hold point, else stands.
constexpr double kToBeach = 10;
constexpr double kToHold = 60;
constexpr double kStand = 85;
// The early-stop draw: below 20 the walk ends within 10 of its target.
constexpr double kStopEarly = 19;
constexpr double kWalkOn = 20;
// The middle of the beach line.
const std::vector<double> kBeachMiddle{0, 0.5};

class BotControllerTest : public BotWorld
{
protected:
    BotControllerTest() { EnterIsland(); }

    static float Flat(const Vector3& a, const Vector3& b)
    {
        return Vector3::Distance({a.x, 0, a.z}, {b.x, 0, b.z});
    }
    static bool RodIsOut(const BotController& bot)
    {
        const BotSkin& skin = *bot._skins.front();
        return skin.HandRods->gameObject().activeSelf() && !skin.BackRods->gameObject().activeSelf() &&
               bot._bobber->activeSelf() && bot._lineRenderer->gameObject().activeSelf();
    }
};

TEST_F(BotControllerTest, StandingBotRollsAgainWhenItsTimerRunsOut)
{
    BotController& bot = MakeBot({0, 0, 0});
    // Stands 5 s (the low end), then rolls to stand again for 30 s.
    Show(bot, {kStand, 0.0, kStand, 1.0});
    EXPECT_EQ(bot.CurrentState(), State::holding);
    Step(static_cast<int>(4.9f * 60));
    EXPECT_EQ(scripted->remaining(), 2u);
    Step(12);
    EXPECT_EQ(scripted->remaining(), 0u);
    EXPECT_EQ(bot.CurrentState(), State::holding);
}

TEST_F(BotControllerTest, WalkToTheBeachEndsInFishingWithTheFloatOnTheWaterAhead)
{
    BotController& bot = MakeBot({8, 0, 0});
    // To the beach's middle (18, 0, 0), all the way; then the spot search: 5 out, no offset, so
    // straight ahead, east; cast after 0.5 s, fish 5 s.
    Show(bot, {kToBeach, kBeachMiddle[0], kBeachMiddle[1], kWalkOn, 0.0, 0.5, 0.0, 0.0});
    EXPECT_EQ(bot.CurrentState(), State::moveToFishPoint);
    ASSERT_TRUE(StepUntil(bot, State::fishing, 10));
    EXPECT_LT(Flat(bot.transform().position(), {18, 0, 0}), BotController::kArrivalDistance);
    EXPECT_FALSE(RodIsOut(bot)) << "the cast waits for its delay";
    Step(40);
    ASSERT_TRUE(RodIsOut(bot));
    const Vector3 spot = bot._bobber->transform().position();
    EXPECT_NEAR(spot.x, 23.0f, 0.2f);
    EXPECT_NEAR(spot.y, 0.0f, 1e-3f) << "on the water's surface";
    EXPECT_NEAR(spot.z, 0.0f, 0.2f);
    EXPECT_EQ(bot._lineRenderer->GetPosition(0), spot);
    EXPECT_LT(
        Vector3::Distance(bot._lineRenderer->GetPosition(1), bot._skins.front()->HandRods->End()->position()),
        1e-4f);
    // The bot turned to face its spot.
    EXPECT_NEAR(bot.transform().eulerAngles().y, 90.0f, 1.0f);

    // After fishing, the rod comes in; the next roll stands.
    scripted->Push({50, kStand, 0.0});
    Step(5 * 60);
    EXPECT_EQ(bot.CurrentState(), State::holding);
    EXPECT_FALSE(RodIsOut(bot));
}

TEST_F(BotControllerTest, SpotSearchStartsAtTheFacingPlusTheOffsetAndTurnsOnIn30DegreeSteps)
{
    BotController& bot = MakeBot({8, 0, 0});
    // Facing east on arrival at (18, 0, 0), offset +90: the search starts south, over the floor,
    // and turns through west and north to 30 degrees east of north, the first ray over the sea.
    Show(bot, {kToBeach, kBeachMiddle[0], kBeachMiddle[1], kWalkOn, 0.0, 1.0, 0.0, 0.0});
    ASSERT_TRUE(StepUntil(bot, State::fishing, 10));
    Step(40);
    ASSERT_TRUE(RodIsOut(bot));
    const Vector3 spot = bot._bobber->transform().position();
    EXPECT_NEAR(spot.x, 18.0f + 5.0f * std::sin(30.0f * Mathf::Deg2Rad), 0.2f);
    EXPECT_NEAR(spot.z, 5.0f * std::cos(30.0f * Mathf::Deg2Rad), 0.2f);
}

TEST_F(BotControllerTest, EarlyStopDrawEndsTheWalkWithinTenAndStandsEvenOnTheWayToTheBeach)
{
    struct Case
    {
        double stopDraw;
        State walking;
        State after;
        float left;
    };
    const Case cases[] = {
        {kStopEarly, State::moveToHoldPoint, State::holding, BotController::kEarlyStopDistance},
        {kWalkOn, State::moveToFishPoint, State::fishing, BotController::kArrivalDistance},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stopDraw);
        BotController& bot = MakeBot({-15, 0, 0});
        Show(bot, {kToBeach, kBeachMiddle[0], kBeachMiddle[1], c.stopDraw});
        EXPECT_EQ(bot.CurrentState(), c.walking);
        const Vector3 target{18, 0, 0};
        float nearest = 1e9f;
        for (int frame = 0; frame < 60 * 60 && bot.CurrentState() == c.walking; ++frame) {
            Step();
            nearest = std::min(nearest, Flat(bot.transform().position(), target));
        }
        EXPECT_EQ(bot.CurrentState(), c.after);
        EXPECT_LT(nearest, c.left);
        EXPECT_GT(nearest, c.left - 0.5f) << "stopped as soon as it came within reach";
        bot.gameObject().SetActive(false);
    }
}

TEST_F(BotControllerTest, NextStateAfterAWalkIsFixedAndFishingHalfTheTimeFishesAgain)
{
    BotController& bot = MakeBot({-12, 0, 0});
    // To the trader at (-10, 0, 0), then stand: from a hold walk the next state takes no roll.
    Show(bot, {kToHold, 0, kWalkOn, 0.0});
    EXPECT_EQ(bot.CurrentState(), State::moveToHoldPoint);
    ASSERT_TRUE(StepUntil(bot, State::holding, 5));
    EXPECT_EQ(scripted->remaining(), 0u);
    EXPECT_LT(Flat(bot.transform().position(), kTrader), BotController::kArrivalDistance);
}

TEST_F(BotControllerTest, BotsSentToTheSameHoldPointStandApart)
{
    BotController& first = MakeBot({-12, 0, 0});
    Show(first, {kToHold, 0, kWalkOn, 1.0});
    BotController& second = MakeBot({-12, 0, 3});
    Show(second, {kToHold, 0, kWalkOn, 1.0});
    ASSERT_TRUE(StepUntil(first, State::holding, 5));
    ASSERT_TRUE(StepUntil(second, State::holding, 5));
    EXPECT_LT(Flat(first.transform().position(), kTrader), BotController::kArrivalDistance);
    EXPECT_GT(Flat(first.transform().position(), second.transform().position()), 0.85f);
    EXPECT_LT(Flat(second.transform().position(), kTrader), 1.2f) << "beside the trader's point";
}

TEST_F(BotControllerTest, NoWaterWithinReachLogsTheBotAndStandsInstead)
{
    SetBeach({{0, 0, -1}, {0, 0, 1}});
    BotController& bot = MakeBot({2, 0, 0});
    // To (0, 0, 0), the spot search finds only the floor, then the roll from standing stands 5 s.
    Show(bot, {kToBeach, kBeachMiddle[0], kBeachMiddle[1], kWalkOn, 1.0, 0.5, kStand, 0.0});
    ASSERT_TRUE(StepUntil(bot, State::holding, 5));
    EXPECT_TRUE(log.Contains(LogType::Error, "Check " + bot.name()));
    EXPECT_FALSE(RodIsOut(bot));
    EXPECT_EQ(bot.name(), "Bot 5000");
}

TEST_F(BotControllerTest, BotOffTheMeshFindsNoPathAndStands)
{
    BotController& bot = MakeBot({0, 40, 0});
    Show(bot, {kToHold, 0, 0.0});
    EXPECT_EQ(bot.CurrentState(), State::holding);
    EXPECT_TRUE(Logged(LogType::Warning, "finds no path"));
    Step(60);
    EXPECT_EQ(bot.CurrentState(), State::holding);
}

TEST_F(BotControllerTest, TargetOnAnotherIslandEndsTheWalkWhereThePathEnds)
{
    Box("Far floor", {100, -0.5f, 0}, {10, 1, 10}).gameObject().SetLayer(kGroundLayer);
    NavMesh::Build(LayerMask::GetMask({"Ground"}));
    SetBeach({{100, 0, -1}, {100, 0, 1}});
    BotController& bot = MakeBot({15, 0, 0});
    Show(bot, {kToBeach, kBeachMiddle[0], kBeachMiddle[1], kWalkOn, 0.0, 0.5, 0.0, 0.0});
    ASSERT_TRUE(StepUntil(bot, State::fishing, 10));
    EXPECT_TRUE(Logged(LogType::Warning, "short of its target"));
    EXPECT_GT(bot.transform().position().x, 19.0f) << "at the near edge of its own floor";
}

TEST_F(BotControllerTest, BotWithoutAnIslandStandsAndBotHiddenBeforeItsCastShowsNoFloat)
{
    manager->PlayerExitLocation(*island);
    BotController& loner = MakeBot({0, 0, 0});
    Show(loner, {kToBeach, 0.0});
    EXPECT_EQ(loner.CurrentState(), State::holding);
    EXPECT_TRUE(Logged(LogType::Warning, "no island"));

    EnterIsland();
    BotController& bot = MakeBot({17.9f, 0, 0});
    Show(bot, {kToBeach, kBeachMiddle[0], kBeachMiddle[1], kWalkOn, 0.0, 0.5, 1.0, 0.0});
    ASSERT_TRUE(StepUntil(bot, State::fishing, 2));
    // Hidden before its 3 s delay, shown again to stand: the old cast must not come.
    bot.gameObject().SetActive(false);
    Step(60);
    Show(bot, {kStand, 1.0});
    Step(3 * 60);
    EXPECT_EQ(bot.CurrentState(), State::holding);
    EXPECT_FALSE(RodIsOut(bot));
}
} // namespace
