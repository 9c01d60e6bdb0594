/*
 * Checks that a rod set shows one rod at a time and that a bot's hand set follows the index drawn
 * for its back set, reading the result from the rods' active flags.
 */
#include "tests/game_bots/BotWorld.h"

namespace {
class BotRodsTest : public BotWorld
{
protected:
    static std::vector<bool> Shown(const BotRods& rods)
    {
        std::vector<bool> shown;
        for (const Ref<GameObject>& rod : rods._rods)
            shown.push_back(rod->activeSelf());
        return shown;
    }
};

TEST_F(BotRodsTest, ShowsOneRodAloneAndHidesAllForAnIndexPastTheEnd)
{
    BotRods& rods = Rods("Rods", GameObject::Create("Holder").transform());
    Script({2});
    EXPECT_EQ(rods.ShowRandomRod(), 2);
    EXPECT_EQ(Shown(rods), (std::vector<bool>{false, false, true}));
    rods.ShowRod(0);
    EXPECT_EQ(Shown(rods), (std::vector<bool>{true, false, false}));
    // 3 is the first index past the three rods and -1 lies before them; both hide the whole set.
    rods.ShowRod(3);
    EXPECT_EQ(Shown(rods), (std::vector<bool>{false, false, false}));
    rods.ShowRod(-1);
    EXPECT_EQ(Shown(rods), (std::vector<bool>{false, false, false}));
}

TEST_F(BotRodsTest, HandRodMatchesTheBackRodAndAHandSetTooShortShowsNone)
{
    EnterIsland();
    BotController& bot = MakeBot({0, 0, 0});
    BotSkin& skin = *bot._skins.front();
    // Leaves two rods in the hand while the back keeps three, so index 2 exists only on the back.
    skin.HandRods->_rods.pop_back();
    // Name, look, the back rod 2, then standing.
    Script({5000, 0, 2, 85});
    // Activation consumes the draws, so the script and the shortened set must come first.
    bot.gameObject().SetActive(true);
    EXPECT_EQ(Shown(*skin.BackRods), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(Shown(*skin.HandRods), (std::vector<bool>{false, false}));
}
} // namespace
