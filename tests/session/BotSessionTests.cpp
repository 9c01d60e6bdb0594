#include "engine/core/GameObject.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/bots/BotController.h"
#include "game/bots/BotManager.h"
#include "game/islands/Location.h"
#include "game/islands/LocationManager.h"
#include "tests/session/WorldSessionFixture.h"
#include "tests/support/TempFolder.h"

#include <set>
#include <string>
#include <vector>

namespace {
using State = BotController::State;

// The bot fishermen of Sunny Bay, shown when the player walks onto it and hidden when it leaves.
class BotSessionTest : public WorldSessionTest
{
protected:
    static constexpr float kSunnyBayWestX = -11.0f;
    static constexpr float kOutAtSeaX = -45.0f;

    std::vector<BotController*> Shown() const
    {
        std::vector<BotController*> shown;
        for (const BotManager* manager : engine->FindObjectsOfType<BotManager>(true))
            for (const Ref<BotController>& bot : manager->Bots())
                if (bot && bot->gameObject().activeInHierarchy())
                    shown.push_back(bot.get());
        return shown;
    }
    static float OffTheMesh(const BotController& bot)
    {
        NavMeshHit hit;
        if (!NavMesh::SamplePosition(bot.transform().position(), hit, 1.0f, NavMesh::AllAreas))
            return 1.0f;
        return hit.distance;
    }
    static bool FloatIsOut(const BotController& bot)
    {
        return bot._bobber && bot._bobber->activeInHierarchy();
    }
};

TEST_F(BotSessionTest, EnteringSunnyBayShowsBotsOnTheMeshThatWalkAndFishWithinAMinute)
{
    PlaceAt(kSunnyBayWestX, 0.0f);
    const Location* island = LocationManager::Instance()->CurrentLocation();
    ASSERT_NE(island, nullptr);
    ASSERT_EQ(island->Title, "Sunny Bay");
    const std::vector<BotController*> bots = Shown();
    EXPECT_GE(static_cast<int>(bots.size()), island->BotCount.first);
    EXPECT_LE(static_cast<int>(bots.size()), island->BotCount.second);
    for (const BotController* bot : bots) {
        EXPECT_LT(OffTheMesh(*bot), 0.05f) << bot->name() << " at " << bot->transform().position().ToString();
        EXPECT_TRUE(bot->GetComponent<NavMeshAgent>()->isOnNavMesh()) << bot->name();
    }

    std::set<std::string> walked;
    std::set<std::string> fished;
    for (int frame = 0; frame < 60 * 60; ++frame) {
        Step();
        for (const BotController* bot : bots) {
            const State state = bot->CurrentState();
            if (state == State::moveToFishPoint || state == State::moveToHoldPoint)
                walked.insert(bot->name());
            if (state == State::fishing && FloatIsOut(*bot)) {
                fished.insert(bot->name());
                EXPECT_NEAR(bot->_bobber->transform().position().y, 0.0f, 0.01f)
                    << "the float lies on the water";
            }
            EXPECT_LT(OffTheMesh(*bot), 0.05f)
                << bot->name() << " at " << bot->transform().position().ToString();
        }
    }
    EXPECT_FALSE(walked.empty());
    EXPECT_FALSE(fished.empty());
    for (const LogEntry& entry : log.entries())
        EXPECT_NE(entry.type, LogType::Error) << entry.text;
}

TEST_F(BotSessionTest, LeavingTheIslandHidesEveryBot)
{
    PlaceAt(kSunnyBayWestX, 0.0f);
    ASSERT_FALSE(Shown().empty());
    PlaceAt(kOutAtSeaX, 0.0f);
    EXPECT_FALSE(LocationManager::Instance()->IsPlayerInsideLocation());
    EXPECT_TRUE(Shown().empty());
}

TEST(BotReportTest, ReportNamesTheShownBotsAndTheirStates)
{
    const TempFolder dir;
    const nlohmann::json report = PlayScript("swim-walk-crouch.json", 30 * 60, 2, dir.path());
    ASSERT_EQ(report["currentIsland"], "Sunny Bay");
    const nlohmann::json& bots = report["bots"];
    EXPECT_GE(bots["shown"].get<int>(), 2);
    EXPECT_LE(bots["shown"].get<int>(), 4);
    ASSERT_EQ(bots["states"].size(), bots["shown"].get<size_t>());
    const std::set<std::string> names{"holding", "fishing", "moveToFishPoint", "moveToHoldPoint"};
    for (const auto& state : bots["states"])
        EXPECT_EQ(names.count(state.get<std::string>()), 1u) << state;
}
} // namespace
