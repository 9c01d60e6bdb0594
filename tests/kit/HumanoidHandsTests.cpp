/*
 * Checks melee, aiming and the aim helper on a humanoid that already stands on the ground. Attacks
 * start with UseWeapon, which raises one animator flag per press, and end when ResetAttackState is
 * delivered by name to the model. The refusal tests start from a state where the action is allowed
 * and spoil one condition at a time. Except for the aim helper, results are read straight after
 * the call, with no frame in between.
 */
#include "engine/core/CallableRegistry.h"
#include "tests/kit/HumanoidFixture.h"

namespace {
using Gaitwerk::Player::HumanoidCore;
using Gaitwerk::Player::RagdollHelper;

class HumanoidHandsTest : public HumanoidFixture
{
protected:
    HumanoidHandsTest() { Settle(); }

    // The three melee stages as set on the animator.
    std::string Stages() const
    {
        // One digit per stage, in order: "110" means the first attack and the combo are set but
        // the finish isn't.
        std::string stages;
        for (const char* name : {"CanAttack", "CanAttackCombo", "CanAttackComboFinish"})
            stages += animator.GetBool(name) ? "1" : "0";
        return stages;
    }
};

TEST_F(HumanoidHandsTest, BareHandsAttackInThreeStagesUntilTheClipEndsTheAttack)
{
    core.UseWeapon();
    EXPECT_EQ(Stages(), "100");
    EXPECT_TRUE(core.isAttacking);
    core.UseWeapon();
    EXPECT_EQ(Stages(), "110");
    core.UseWeapon();
    EXPECT_EQ(Stages(), "111");
    core.UseWeapon();
    EXPECT_EQ(Stages(), "111") << "a fourth press waits for the clip";

    // Until this message arrives the flags stay set, so further presses can't start a new round.
    // It clears all three at once, however many were reached.
    CallableRegistry::Deliver(*humanoid.model, "ResetAttackState");
    EXPECT_EQ(Stages(), "000");
    EXPECT_FALSE(core.isAttacking);

    core.UseWeapon();
    CallableRegistry::Deliver(*humanoid.model, "ResetAttackState");
    EXPECT_EQ(Stages(), "000") << "the end of the first attack alone clears everything";
    EXPECT_FALSE(core.isAttacking);
}

TEST_F(HumanoidHandsTest, NoAttackWhileCrouchedSwimmingBusyOrUnable)
{
    struct Case
    {
        const char* when;
        // A plain function pointer is enough, since the lambdas below capture nothing.
        void (*set)(HumanoidCore&);
    };
    const Case cases[] = {
        {"crouched", [](HumanoidCore& c) { c.crouch = true; }},
        {"without melee", [](HumanoidCore& c) { c.playerFeatures.canMeleeAttack = false; }},
        {"swimming", [](HumanoidCore& c) { c.isSwimming = true; }},
        {"switching weapons", [](HumanoidCore& c) { c.switchingWeapons = true; }},
        {"climbing", [](HumanoidCore& c) { c.isClimbing = true; }},
        {"dead", [](HumanoidCore& c) { c.humanoidStatus = HumanoidCore::Status::Dead; }},
        {"holding a weapon", [](HumanoidCore& c) { c.equippedWeapon = true; }},
    };
    for (const Case& c : cases) {
        // Undoes the previous case, so that a refusal can be blamed on the condition set next and
        // not on one left over.
        core.crouch = core.isSwimming = core.switchingWeapons = core.isClimbing = core.equippedWeapon = false;
        core.playerFeatures.canMeleeAttack = true;
        core.humanoidStatus = HumanoidCore::Status::Active;
        c.set(core);
        core.UseWeapon();
        EXPECT_EQ(Stages(), "000") << c.when;
        EXPECT_FALSE(core.isAttacking) << c.when;
    }
}

TEST_F(HumanoidHandsTest, AimingNeedsFeetOnTheGroundAndAnAnimatedBodyOnLand)
{
    core.ToggleAim();
    EXPECT_TRUE(core.isAiming);
    core.ToggleAim();
    EXPECT_FALSE(core.isAiming);

    struct Case
    {
        const char* when;
        bool grounded;
        bool swimming;
        bool climbing;
        RagdollHelper::RagdollState state;
    };
    // The last three cases keep grounded true, so that each is refused for its own reason.
    const Case refused[] = {
        {"in the air", false, false, false, RagdollHelper::RagdollState::animated},
        {"swimming", true, true, false, RagdollHelper::RagdollState::animated},
        {"climbing", true, false, true, RagdollHelper::RagdollState::animated},
        {"getting up", true, false, false, RagdollHelper::RagdollState::blendToAnim},
    };
    for (const Case& c : refused) {
        // No frame may run between this and SetAim: the core's ground check would overwrite the
        // value, since the humanoid really is standing on the slab.
        core.grounded = c.grounded;
        core.isSwimming = c.swimming;
        core.isClimbing = c.climbing;
        humanoid.ragdoll->state = c.state;
        core.SetAim(true);
        EXPECT_FALSE(core.isAiming) << c.when;
    }
}

TEST_F(HumanoidHandsTest, AimHelperTurnsWithTheViewOnlyForThePlayerHoldingAWeapon)
{
    const Quaternion view = Quaternion::Euler(0, 60, 0);
    // A 60 degree turn that the helper hasn't made yet. The helper stays at identity until both
    // conditions hold, so any early turn shows.
    core.aimRotationAux = view;
    Frames();
    EXPECT_EQ(humanoid.aimHelper->rotation(), Quaternion::identity()) << "bare hands";

    core.equippedWeapon = true;
    // The weapon stays in hand, so the type alone keeps the helper still.
    core.humanoidType = HumanoidCore::Type::Npc;
    Frames();
    EXPECT_EQ(humanoid.aimHelper->rotation(), Quaternion::identity()) << "a non-player aims its own way";

    core.humanoidType = HumanoidCore::Type::Player;
    Frames();
    // The helper takes over the whole view rotation in a single frame, without easing towards it.
    EXPECT_EQ(humanoid.aimHelper->rotation(), view);
}

} // namespace
