/*
 * Puts a humanoid's health component through damage, healing, killing and revival, then compares
 * its count with what it reported and with what the core and the ragdoll did. The constructor
 * subscribes to both events, so a test reads one list of reported values and one death counter.
 * Tests that look at the ragdoll settle the body before they hurt it. Where earlier reports would
 * blur the result, the list is cleared first.
 */
#include "kit/player/HumanoidHealth.h"
#include "tests/kit/HumanoidFixture.h"

#include <limits>
#include <vector>

namespace {
using Gaitwerk::Player::HumanoidHealth;
using State = Gaitwerk::Player::RagdollHelper::RagdollState;
using Status = TestHumanoid::Core::Status;
using Type = TestHumanoid::Core::Type;

// The fixture's humanoid with health beside its core; every change it reports is kept.
class HumanoidHealthTest : public HumanoidFixture
{
protected:
    // The member initialisers below run before this body, so the component is already there when
    // the handlers are added.
    HumanoidHealthTest()
    {
        health.OnHealthChange.Add([this](int hp) { notified.push_back(hp); });
        health.OnDeath.Add([this] { ++deaths; });
    }

    HumanoidHealth& health = humanoid.core->gameObject().AddComponent<HumanoidHealth>();
    std::vector<int> notified;
    int deaths = 0;
};

TEST_F(HumanoidHealthTest, DamageCountsDownAndTheKillingBlowNotifiesZeroTwice)
{
    Settle();
    // Three hits of 30 take the starting 100 to 10. The fourth overshoots by 20 and is cut off at
    // 0.
    for (int i = 0; i < 3; ++i)
        health.Damage(30);
    EXPECT_EQ(health.GetHealth(), 10);
    EXPECT_FALSE(health.IsDead());

    health.Damage(30);

    EXPECT_EQ(health.GetHealth(), 0);
    EXPECT_TRUE(health.IsDead());
    // The last hit reports 0 twice but raises the death event once, so a listener has to cope with
    // a repeated value.
    EXPECT_EQ(notified, (std::vector<int>{70, 40, 10, 0, 0}));
    EXPECT_EQ(deaths, 1);
}

TEST_F(HumanoidHealthTest, AKillMarksTheCoreDeadAndDropsTheBodyIntoTheRagdoll)
{
    Settle();
    health.Kill();

    EXPECT_EQ(core.humanoidStatus, Status::Dead);
    EXPECT_EQ(humanoid.ragdoll->state, State::ragdolled);
    EXPECT_FALSE(humanoid.HipsBody().isKinematic);
}

TEST_F(HumanoidHealthTest, HealingStopsAtTheMaximum)
{
    health.SetHealth(80);
    health.Heal(50);
    EXPECT_EQ(health.GetHealth(), 100);
    // SetHealth(80) leaves no entry. The heal reports the capped 100, not 130.
    EXPECT_EQ(notified, (std::vector<int>{100}));
}

TEST_F(HumanoidHealthTest, NegativeAmountsMoveHealthTheOtherWayWithoutKillingOrCapping)
{
    // Heal has no lower bound and no death check: 100 - 200 gives -100 and the humanoid still
    // counts as alive.
    health.Heal(-200);
    EXPECT_EQ(health.GetHealth(), -100);
    EXPECT_FALSE(health.IsDead());

    health.SetHealth(100);
    // Damage does not apply the maximum that Heal keeps to, so 100 becomes 150.
    health.Damage(-50);
    EXPECT_EQ(health.GetHealth(), 150);
}

TEST_F(HumanoidHealthTest, HugeAmountsSaturateInsteadOfOverflowing)
{
    health.Damage(std::numeric_limits<int>::min());
    EXPECT_EQ(health.GetHealth(), std::numeric_limits<int>::max());
    EXPECT_FALSE(health.IsDead());

    // The maximum int less itself is already 0, so the first hit kills and the second meets a dead
    // humanoid, whose count must stay at 0.
    health.Damage(std::numeric_limits<int>::max());
    health.Damage(std::numeric_limits<int>::max());
    EXPECT_TRUE(health.IsDead());
    EXPECT_EQ(health.GetHealth(), 0);
}

TEST_F(HumanoidHealthTest, NothingDamagedOrHealedAfterDeathAndTheDamageIsLogged)
{
    Settle();
    health.Kill();
    // Drops the reports of the kill itself, so that an empty list speaks for the two calls below.
    notified.clear();

    health.Damage(10);
    health.Heal(10);

    EXPECT_EQ(health.GetHealth(), 0);
    EXPECT_TRUE(health.IsDead());
    EXPECT_TRUE(notified.empty());
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(log.Contains("[HumanoidHealth] Humanoid is dead; damage of 10 ignored"));
}

TEST_F(HumanoidHealthTest, NoDamageAtZeroHealthStillKills)
{
    health.SetHealth(0);
    // A hit of 0 leaves 0 health, and a remainder of 0 is enough to die.
    health.Damage(0);
    EXPECT_TRUE(health.IsDead());
}

TEST_F(HumanoidHealthTest, ANonPlayerIsNeverNotifiedAndStopsWalkingWhenKilled)
{
    core.humanoidType = Type::Npc;
    Settle();
    core.SetXAxis(1.0f);
    core.SetYAxis(1.0f);
    Frames(30);
    // The walk has to be well under way first, or the low axes at the end would prove nothing
    // about the kill.
    ASSERT_GT(animator.GetFloat("AxisX"), 0.9f);

    health.Damage(40);
    health.Damage(80);
    Frames(30);

    EXPECT_TRUE(notified.empty());
    EXPECT_EQ(deaths, 1);
    EXPECT_LT(animator.GetFloat("AxisX"), 0.1f);
    EXPECT_LT(animator.GetFloat("AxisY"), 0.1f);
}

TEST_F(HumanoidHealthTest, RevivalRestoresTheMaximumAndGetsTheBodyUp)
{
    Settle();
    // Reviving the living changes nothing and reports nothing.
    health.Revive();
    EXPECT_TRUE(notified.empty());

    health.Kill();
    Frames(60);
    notified.clear();
    // Raised while dead, to show that the revival reads the maximum at that moment: 120, not the
    // earlier 100.
    health.maxHealth = 120;
    health.Revive();

    EXPECT_FALSE(health.IsDead());
    EXPECT_EQ(health.GetHealth(), 120);
    EXPECT_EQ(core.humanoidStatus, Status::Active);
    EXPECT_EQ(humanoid.ragdoll->state, State::blendToAnim);
    EXPECT_EQ(notified, (std::vector<int>{120}));

    health.Damage(20);
    health.Heal(5);
    EXPECT_EQ(health.GetHealth(), 105);
}

TEST_F(HumanoidHealthTest, AKillWhileBlendingBackLeavesTheRagdollAloneAndARevivalDoesNotDropIt)
{
    Settle();
    core.ToggleRagdoll();
    Frames(60);
    core.ToggleRagdoll();
    ASSERT_EQ(humanoid.ragdoll->state, State::blendToAnim);

    health.Damage(100);
    EXPECT_EQ(humanoid.ragdoll->state, State::blendToAnim);

    Frames(60);
    ASSERT_EQ(humanoid.ragdoll->state, State::animated);
    // The humanoid already stands, so a revival that simply toggled the ragdoll would drop it
    // here.
    health.Revive();
    EXPECT_EQ(humanoid.ragdoll->state, State::animated);
}

TEST_F(HumanoidHealthTest, WithoutACoreHealthStillCountsAndTheGapIsLoggedOnce)
{
    GameObject& bare = GameObject::Create("Crate");
    auto& crateHealth = bare.AddComponent<HumanoidHealth>();
    Frames();

    crateHealth.Damage(60);
    crateHealth.Damage(60);

    EXPECT_TRUE(crateHealth.IsDead());
    EXPECT_EQ(log.Count("[HumanoidHealth] Crate has no HumanoidCore; its health changes but nothing falls"),
              1);
}

} // namespace
