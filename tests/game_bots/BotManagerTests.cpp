/*
 * Checks how many bots an island entry shows, where they appear, and that the pool is kept for the
 * next entry. Entering and leaving go through the location manager, and the bot manager reacts
 * within the call, so the tests check its pool without stepping a frame. A test either scripts the
 * count or goes back to the default random source and checks bounds.
 */
#include "engine/core/Template.h"
#include "game/bots/BotManager.h"
#include "tests/game_bots/BotWorld.h"

#include <cmath>

namespace {
class BotManagerTest : public BotWorld
{
protected:
    BotManagerTest()
    {
        // The template builds its bot through the shared helper, which leaves it hidden, and then
        // activates it.
        Resources::Register("Prefabs/TestBot", Template("Bot", [this]() -> GameObject& {
                                BotController& bot = MakeBot(Vector3::zero());
                                bot.gameObject().SetActive(true);
                                return bot.gameObject();
                            }));
        bots = &GameObject::Create("Bot Manager").AddComponent<BotManager>();
        bots->_botPrefab = Resources::Load("Prefabs/TestBot");
        // Lets the manager start, with its prefab set, before a test enters the island.
        Step();
    }

    int ShownCount() const
    {
        int shown = 0;
        for (const Ref<BotController>& bot : bots->Bots())
            shown += bot->gameObject().activeSelf() ? 1 : 0;
        return shown;
    }
    // Enters with the count drawn as `count`; the rest of the draws take their low ends.
    void EnterWith(double count)
    {
        // Has to be in place before the entry, since the count is the first number drawn there.
        Script({count});
        EnterIsland();
    }

    BotManager* bots = nullptr;
};

TEST_F(BotManagerTest, EnteringShowsTheDrawnCountAndLeavingHidesThePoolWhichNeverShrinks)
{
    EnterWith(4);
    EXPECT_EQ(bots->Bots().size(), 4u);
    EXPECT_EQ(ShownCount(), 4);
    manager->PlayerExitLocation(*island);
    EXPECT_EQ(ShownCount(), 0);
    EnterWith(2);
    // The second entry reuses the first two of the four bots and leaves the others hidden.
    EXPECT_EQ(bots->Bots().size(), 4u);
    EXPECT_EQ(ShownCount(), 2);
    EXPECT_TRUE(bots->Bots()[0]->gameObject().activeSelf());
    EXPECT_TRUE(bots->Bots()[1]->gameObject().activeSelf());
    EXPECT_FALSE(bots->Bots()[3]->gameObject().activeSelf());
}

TEST_F(BotManagerTest, CountStaysWithinTheIslandsLeastAndMost)
{
    Random::ResetSource();
    // Covers a spread, a fixed count and an island that may show nobody. The pool carries over
    // between them, so it can hold more bots than the current most; only the shown ones are
    // counted.
    const std::pair<int, int> counts[] = {{2, 4}, {3, 3}, {0, 1}};
    for (const auto& [least, most] : counts) {
        island->BotCount = {least, most};
        for (int entry = 0; entry < 20; ++entry) {
            EnterIsland();
            EXPECT_GE(ShownCount(), least);
            EXPECT_LE(ShownCount(), most);
            manager->PlayerExitLocation(*island);
        }
    }
}

TEST_F(BotManagerTest, BotsAppearOnTheMeshUnderTheSpawnArea)
{
    Random::ResetSource();
    EnterIsland();
    for (const Ref<BotController>& bot : bots->Bots()) {
        const Vector3 at = bot->transform().position();
        // The spawn square reaches from -1 to 1 on both axes. No frame has run since the entry, so
        // the bots have not walked off yet.
        EXPECT_LE(std::fabs(at.x), 1.0f + 1e-3f) << at.ToString();
        EXPECT_LE(std::fabs(at.z), 1.0f + 1e-3f) << at.ToString();
        NavMeshHit hit;
        EXPECT_TRUE(NavMesh::SamplePosition(at, hit, 0.05f, NavMesh::AllAreas)) << at.ToString();
    }
}

TEST_F(BotManagerTest, IslandWithoutBotPointsShowsNoBotsAndSaysSo)
{
    island->BotPoints = nullptr;
    EnterIsland();
    // The pool itself is empty, not merely hidden.
    EXPECT_TRUE(bots->Bots().empty());
    EXPECT_TRUE(Logged(LogType::Warning, "no bot points"));
}
} // namespace
