#include "content/ui/FishingCanvas.h"
#include "engine/core/Format.h"
#include "engine/input/InputSystem.h"
#include "game/ui/UIManager.h"
#include "game/ui/fishing/FishingUI.h"
#include "tests/game_fishing_ui/FishingUITest.h"
#include "tests/support/PullPlayers.h"

#include <functional>
#include <iostream>

namespace {
// Catch rates of the pulling minigame as the game lays it out, played four ways against fish of
// three weights for the rod's limit. The table it prints is the one in the README.
class PullBalanceTest : public FishingUITest
{
protected:
    using Player = std::function<bool(const PullingFish&)>;

    PullBalanceTest()
    {
        UIManager& manager = canvas.gameObject().AddComponent<UIManager>();
        FishingCanvas::Build(manager, *canvas.rectTransform());
        fishingUI = manager.FishingUI.get();
        widget = fishingUI->PullingFish.get();
        Listen(PullingFish::OnFinish);
    }

    // Share of the pulls landed, in percent. The widget carries its frame's speed from one pull to
    // the next, as it does in play.
    int CatchRate(float weight, const Player& player)
    {
        Random::InitState(kSeed);
        int caught = 0;
        for (int i = 0; i < kPulls; ++i)
            caught += Pull(weight, player) ? 1 : 0;
        return caught * 100 / kPulls;
    }

    bool Pull(float weight, const Player& player)
    {
        results.clear();
        fishingUI->gameObject().SetActive(true);
        widget->StartPull();
        widget->SetDifficulty(weight, kRodWeightMax, kRodResilience);
        for (int frame = 0; results.empty() && frame < kLongestPullFrames; ++frame) {
            InputSystem::Get().QueueMouseButton(0, player(*widget));
            Step();
        }
        return results == std::vector<bool>{true};
    }

    // The first rod's limit and resilience.
    static constexpr float kRodWeightMax = 5.0f;
    static constexpr float kRodResilience = 0.0f;
    static constexpr int kPulls = 200;
    static constexpr int kSeed = 7;
    static constexpr int kLongestPullFrames = 120 * 60;
    FishingUI* fishingUI;
    PullingFish* widget;
};

TEST_F(PullBalanceTest, LightFishIsEasyHeavyOneNeedsSkillAndNeitherWaitingNorHoldingWins)
{
    struct Row
    {
        float ratio;
        int noInput = 0;
        int alwaysHeld = 0;
        int following = 0;
        int readingAhead = 0;
    };
    Row rows[] = {{0.1f}, {0.5f}, {0.9f}};
    std::cout << "| fish weight / rod limit | no input | always held | following | reading ahead |\n"
                 "|---|---|---|---|---|\n";
    for (Row& row : rows) {
        const float weight = row.ratio * kRodWeightMax;
        row.noInput = CatchRate(weight, &PullPlayers::NoInput);
        row.alwaysHeld = CatchRate(weight, &PullPlayers::AlwaysHeld);
        row.following = CatchRate(weight, &PullPlayers::Following);
        row.readingAhead = CatchRate(weight, PullPlayers::ReadingAhead(kFrame));
        std::cout << Format("| {0} | {1}% | {2}% | {3}% | {4}% |\n", row.ratio, row.noInput, row.alwaysHeld,
                            row.following, row.readingAhead);
    }
    const Row& light = rows[0];
    const Row& middle = rows[1];
    const Row& heavy = rows[2];
    for (const Row& row : rows) {
        SCOPED_TRACE(row.ratio);
        EXPECT_LE(row.noInput, 2);
        EXPECT_LE(row.alwaysHeld, 2);
        EXPECT_GE(row.readingAhead, row.following);
    }
    EXPECT_GE(light.following, 95);
    EXPECT_LT(middle.following, light.following);
    EXPECT_LT(heavy.following, middle.following);
    // A heavy fish gets away from a player who only follows it, and from a skilled one now and then.
    EXPECT_LE(heavy.following, 75);
    EXPECT_LT(heavy.readingAhead, 100);
    EXPECT_GE(heavy.readingAhead, heavy.following + 10);
}
} // namespace
