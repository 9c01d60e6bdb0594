/*
 * Plays the kit range through queued keys and pointer moves, then checks what came of them on the
 * live objects: walkers on their round, pick-ups, health, weapons and ragdolls. Googletest builds
 * a new fixture for each fixture test, so each starts from a freshly booted scene and no state
 * carries over. Input is only queued, so it needs a Step, often hidden in a helper, before its
 * result can be checked. The one plain TEST runs a script instead and reads the JSON report.
 */
#include "content/scenes/KitRangeScene.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "kit/core/ItemPickup.h"
#include "kit/npc/Waypoint.h"
#include "kit/player/RagdollHelper.h"
#include "kit/weapon/WeaponBase.h"
#include "tests/session/KitRangeSessionFixture.h"
#include "tests/support/TempFolder.h"

#include <functional>
#include <set>
#include <stdexcept>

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
    // Start and end positions are paired by index, so this relies on Walkers() listing the walkers
    // in the same order at both calls.
    for (size_t i = 0; i < starts.size(); ++i) {
        const auto& walker = *Walkers()[i];
        const Animator& animator = *walker.humanoidCore->playerAnimator;
        EXPECT_GT(Vector3::Distance(animator.transform().position(), starts[i]), 3.0f) << walker.name();
        EXPECT_NEAR(animator.transform().position().y, 0.0f, 0.15f) << "on the yard's floor";
        EXPECT_GT(animator.GetFloat("Move"), 0.5f) << "the legs move";
        claimed.insert(walker.nextWaypoint.get());
    }
    // The set drops duplicates, so two walkers heading for the same waypoint would leave 3 entries
    // here.
    EXPECT_EQ(claimed.size(), 4u);
    EXPECT_FALSE(log.Contains("[NextWaypoint] Could not set next waypoint!"));
    EXPECT_FALSE(log.Contains("[NpcBehaviour] Npc is not on a nav mesh."));
}

TEST_F(KitRangeSessionTest, WalkingIntoAHealthKitHealsAndTheKeyTakesTheTouchedBadge)
{
    // From 100 health this leaves 40, and the kit's 35 brings it to the 75 expected below, under
    // the full 100.
    Health().Damage(60);
    // WalkTo may move along both axes at once, so this first leg settles on z = -3 and the second
    // goes straight east into the kit.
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
    // W stays down through these frames and the two that Press steps, so the body is still pushing
    // against the badge when E arrives.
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

namespace {
using Gaitwerk::Weapon::WeaponBase;

class KitRangeWeaponTest : public KitRangeSessionTest
{
protected:
    // Looks the weapon up at each call, so a reference kept from before a weapon switch still
    // names the earlier weapon.
    WeaponBase& InHands() const { return *Player().currentWeapon; }
    static Gaitwerk::Npc::NpcBehaviour& Walker(const std::string& name)
    {
        for (auto* walker : Walkers())
            if (walker->name() == name)
                return *walker;
        // The result is a reference and cannot be null, so a misspelt or absent walker ends the
        // test with an exception that names it.
        throw std::runtime_error("no walker " + name);
    }
    static Vector3 Chest(const Gaitwerk::Npc::NpcBehaviour& walker)
    {
        return walker.humanoidCore->playerAnimator->GetBoneTransform(HumanBodyBones::Chest)->position();
    }
    static Vector3 Feet(const Gaitwerk::Npc::NpcBehaviour& walker)
    {
        return walker.humanoidCore->playerAnimator->transform().position();
    }
    // Aims at the point and holds the trigger until `done` or `seconds` have passed.
    bool FireAt(const std::function<Vector3()>& point, const std::function<bool()>& done, float seconds)
    {
        // AimAt steps one frame, so 3 seconds allow at most 180 passes. The point is asked for
        // anew in each, which keeps the aim on a moving walker, and nothing is fired if done()
        // already holds.
        for (int frame = 0; frame < static_cast<int>(seconds * 60) && !done(); ++frame) {
            Hold(KeyCode::Mouse0, true);
            AimAt(point());
        }
        Hold(KeyCode::Mouse0, false);
        StopAiming();
        // Asked again because StopAiming steps two more frames, in which a shot already under way
        // can still land.
        return done();
    }
    // Walks into the weapon lying at (x, z) from the west and takes it with the pick-up key.
    void TakeWeaponAt(const Vector2& at)
    {
        // For a weapon at (-10, 8) this stops near (-11.2, 8), leaving a short straight run east
        // into it.
        WalkTo({at.x - 1.2f, at.y});
        Hold(KeyCode::W, true);
        Step(40);
        Press(KeyCode::E);
        Hold(KeyCode::W, false);
        Step(30);
    }
};

TEST_F(KitRangeWeaponTest, ThePlayerStartsWithThePistolInItsHands)
{
    ASSERT_EQ(Inventory().WeaponCount(), 1);
    EXPECT_TRUE(Player().equippedWeapon);
    EXPECT_EQ(InHands().weapon, "Pistol");
}

TEST_F(KitRangeWeaponTest, AWalkerShotUntilItsHealthIsGoneFallsIntoTheRagdollAndStops)
{
    auto& walker = Walker("Walker Eli");
    auto& health = *walker.GetComponent<Gaitwerk::Player::HumanoidHealth>();
    ASSERT_TRUE(FireAt([&] { return Chest(walker); }, [&] { return health.IsDead(); }, 25.0f))
        << "health left " << health.GetHealth();
    EXPECT_EQ(health.GetHealth(), 0);
    EXPECT_EQ(walker.humanoidCore->humanoidStatus, Core::Status::Dead);
    EXPECT_EQ(walker.humanoidCore->ragdollHelper->state,
              Gaitwerk::Player::RagdollHelper::RagdollState::ragdolled);
    EXPECT_EQ(walker.aiType, Gaitwerk::Npc::NpcBehaviour::AITarget::Idle);
    // It slumps and topples for a few seconds, then lies still.
    Step(240);
    // Measured on a ragdoll body, after four seconds of settling; the two seconds that follow may
    // move it by less than 0.1.
    const Vector3 lying = walker.humanoidCore->boneRb[0]->transform().position();
    Step(120);
    EXPECT_LT(Vector3::Distance(walker.humanoidCore->boneRb[0]->transform().position(), lying), 0.1f)
        << "it lies still";
    EXPECT_EQ(walker.agent->velocity(), Vector3::zero());
}

TEST_F(KitRangeWeaponTest, ReloadingFillsTheMagazineFromTheReserve)
{
    WeaponBase& pistol = InHands();
    // Copied before firing, since pistol refers to the live weapon whose counts change.
    const int reserve = pistol.reloadBullets;
    const int full = pistol.maxInClipBullets;
    ASSERT_TRUE(
        FireAt([] { return Vector3(20, 2.8f, -3); }, [&] { return pistol.currentAmmo <= full - 5; }, 10.0f));
    // Counted after the trigger is released, as more than the five rounds waited for may have
    // gone.
    const int spent = full - pistol.currentAmmo;
    Press(KeyCode::R);
    EXPECT_TRUE(pistol.reloadProgress);
    Step(static_cast<int>((pistol.reloadTime + 0.5f) * 60));
    EXPECT_EQ(pistol.currentAmmo, full);
    EXPECT_EQ(pistol.reloadBullets, reserve - spent);
}

TEST_F(KitRangeWeaponTest, TheKeyTakesAmmunitionIntoTheCarriedWeaponsReserve)
{
    WeaponBase& pistol = InHands();
    const int reserve = pistol.reloadBullets;
    TakeWeaponAt({-10, 8});
    EXPECT_EQ(Inventory().WeaponCount(), 1) << "merged into the pistol carried";
    // The pick-up is expected to add a full magazine and a reserve equal to the starting one: with
    // a magazine of 10 and a reserve of 30, the result would be 30 + 10 + 30 = 70.
    EXPECT_EQ(pistol.reloadBullets, reserve + pistol.maxInClipBullets + reserve);
}

TEST_F(KitRangeWeaponTest, TheLauncherThrowsAndHurtsTheHumanoidsNearItsBlast)
{
    TakeWeaponAt({-7, -5});
    ASSERT_EQ(Inventory().WeaponCount(), 2);
    Press(KeyCode::Alpha2);
    Step(60);
    ASSERT_EQ(InHands().weapon, "Rpg");
    // In the lane between the covers, and a walker far enough off that the blast spares the player.
    WalkTo({-2, 0});
    Gaitwerk::Npc::NpcBehaviour* target = nullptr;
    // Waits up to 600 frames for a walker to come far enough away. Without a break in the inner
    // loop, the last one that qualifies is taken, and the Step in the loop header runs once more
    // after the choice.
    for (int frame = 0; frame < 600 && target == nullptr; ++frame, Step())
        for (auto* walker : Walkers())
            if (Vector3::Distance(Feet(*walker), Body()) > 12.0f)
                target = walker;
    ASSERT_NE(target, nullptr);
    auto& health = *target->GetComponent<Gaitwerk::Player::HumanoidHealth>();
    // Each AimAt covers about a quarter of the remaining angle, so 40 degrees off becomes 30, then
    // 22.5. Turning first with the trigger up keeps the first rocket from leaving while the view
    // is still swinging round.
    for (int frame = 0; frame < 45; ++frame)
        AimAt(Feet(*target));
    // At the ground by its feet: a rocket flying on could pass the thin body between two steps.
    ASSERT_TRUE(FireAt([&] { return Feet(*target); }, [&] { return health.GetHealth() < 100; }, 3.0f));
    Step(10);
    EXPECT_NE(target->humanoidCore->ragdollHelper->state,
              Gaitwerk::Player::RagdollHelper::RagdollState::animated)
        << "thrown";
    EXPECT_EQ(target->aiType, Gaitwerk::Npc::NpcBehaviour::AITarget::Idle);
    EXPECT_EQ(Health().GetHealth(), 100) << "the player stood clear of the blast";
}
} // namespace
