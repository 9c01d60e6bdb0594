#include "content/scenes/KitRangeScene.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/MeshRenderer.h"
#include "kit/core/ItemPickup.h"
#include "kit/npc/Waypoint.h"
#include "kit/player/RagdollHelper.h"
#include "tests/session/KitRangeSessionFixture.h"
#include "tests/support/TempFolder.h"

#include <set>

namespace {
using Gaitwerk::Core::ItemPickup;

TEST_F(KitRangeSessionTest, TheWalkersWalkTheirRoundAnimatedEachToAWaypointOfItsOwn)
{
    std::vector<Vector3> starts;
    for (const auto* walker : Walkers())
        starts.push_back(walker->humanoidCore->playerAnimator->transform().position());
    ASSERT_EQ(starts.size(), 4u);
    Step(8 * 60);
    std::set<const Gaitwerk::Npc::Waypoint*> claimed;
    for (size_t i = 0; i < starts.size(); ++i) {
        const auto& walker = *Walkers()[i];
        const Animator& animator = *walker.humanoidCore->playerAnimator;
        EXPECT_GT(Vector3::Distance(animator.transform().position(), starts[i]), 3.0f) << walker.name();
        EXPECT_NEAR(animator.transform().position().y, 0.0f, 0.15f) << "on the yard's floor";
        EXPECT_GT(animator.GetFloat("Move"), 0.5f) << "the legs move";
        claimed.insert(walker.nextWaypoint.get());
    }
    EXPECT_EQ(claimed.size(), 4u);
    EXPECT_FALSE(log.Contains("[NextWaypoint] Could not set next waypoint!"));
    EXPECT_FALSE(log.Contains("[NpcBehaviour] Npc is not on a nav mesh."));
}

TEST_F(KitRangeSessionTest, WalkingIntoAHealthKitHealsAndTheKeyTakesTheTouchedBadge)
{
    Health().Damage(60);
    WalkTo({-12, -3});
    WalkTo({-11, -3});
    EXPECT_EQ(Health().GetHealth(), 75) << "healed by the kit's 35";
    const GameObject* kit = Find("HealthKit (Clone)");
    ASSERT_NE(kit, nullptr);
    EXPECT_FALSE(kit->GetComponent<MeshRenderer>()->enabled());

    WalkTo({-13, 3});
    EXPECT_EQ(Inventory().ItemCount(), 0) << "near is not touching";
    // Into the badge, and the key while the body presses on it.
    Hold(KeyCode::W, true);
    Step(40);
    Press(KeyCode::E);
    Hold(KeyCode::W, false);
    Step();
    ASSERT_EQ(Inventory().ItemCount(), 1);
    EXPECT_EQ(Inventory().items[0]->name, "Range Badge");
    const GameObject* badge = Find("RangeBadge (Clone)");
    ASSERT_NE(badge, nullptr);
    EXPECT_FALSE(badge->GetComponent<ItemPickup>()->enabled());
    EXPECT_TRUE(badge->GetComponent<MeshRenderer>()->enabled()) << "an inventory item taken by touch stays";
}

TEST(KitRangeScript, TheReportGivesThePlayersHealthAndWeapons)
{
    TempFolder dir;
    const nlohmann::json report =
        PlayScript("kit-range-walk.json", 240, 3, dir.path(), {"--scene", "kit-range"});
    const nlohmann::json& player = report["player"];
    EXPECT_EQ(player["health"], 100);
    EXPECT_TRUE(player["weapons"].is_array());
    EXPECT_GT(player["position"]["x"].get<float>(), KitRangeScene::kPlayerStartX + 2.0f) << "walked east";
    EXPECT_EQ(player["ragdollState"], "animated");
}
} // namespace
