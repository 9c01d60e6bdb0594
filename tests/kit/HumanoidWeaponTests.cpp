/*
 * Takes a humanoid with two weapons through selecting, switching, reloading, shooting and aiming,
 * and checks where the held weapon comes to rest. The core's calls start actions that finish over
 * later frames, so the tests wait in game time and look just before and just after the moment
 * something should happen. Two counters record the switch and shoot events. Requests that must be
 * refused are followed by checks that flags, ammunition and events stayed as they were.
 */
#include "tests/kit/HumanoidFixture.h"
#include "tests/kit/TestWeapon.h"

namespace {
using Gaitwerk::Player::HumanoidCore;
using Gaitwerk::Weapon::WeaponBase;

// A humanoid on the slab carrying two weapons, put away, the first selected.
class HumanoidWeaponTest : public HumanoidFixture
{
protected:
    HumanoidWeaponTest()
    {
        core.OnWeaponSwitch.Add([this] { ++switches; });
        core.OnWeaponShoot.Add([this] { ++shootEvents; });
        // Both weapons are members and so exist before this body runs; the humanoid settles with
        // them already there.
        Settle();
    }

    bool Shown(const TestWeapon& w) const { return w.mesh->activeSelf(); }
    // Seconds of game time in frames of the fixture's step.
    void Wait(float seconds) { Frames(static_cast<int>(seconds / kStep + 0.5f)); }

    // Declaration order is construction order and decides the slots: the pistol comes first and
    // takes slot 0, the rifle slot 1.
    TestWeapon pistol{humanoid, "Pistol"};
    TestWeapon rifle{humanoid, "Rifle"};
    WeaponBase& first = *pistol.weapon;
    WeaponBase& second = *rifle.weapon;
    int switches = 0;
    int shootEvents = 0;
};

// ---- Selecting and putting away -----------------------------------------------------------------

TEST_F(HumanoidWeaponTest, SelectedSlotWithNothingInTheHandsIsTakenUpAtOnce)
{
    EXPECT_FALSE(Shown(pistol));
    core.SwitchWeapon(0);
    EXPECT_TRUE(core.equippedWeapon);
    EXPECT_EQ(core.currentWeapon.get(), &first);
    EXPECT_TRUE(Shown(pistol));
    // The hand targets are the weapon's own grips, so they have to change together with the
    // current weapon.
    EXPECT_EQ(core.leftHandInWeapon.get(), first.leftHand.get());
    EXPECT_EQ(core.rightHandInWeapon.get(), first.rightHand.get());
    EXPECT_FALSE(core.switchingWeapons);
    EXPECT_EQ(switches, 1);

    core.SwitchWeapon(0);
    EXPECT_TRUE(core.equippedWeapon) << "the weapon already in the hands stays there";
    EXPECT_EQ(switches, 1);
}

TEST_F(HumanoidWeaponTest, SwitchExchangesTheWeaponsHalfWayAndEndsAfterOneAndAHalfSwitchTimes)
{
    core.SwitchWeapon(0);
    core.SwitchWeapon(1);
    EXPECT_TRUE(core.switchingWeapons);
    EXPECT_FALSE(core.halfSwitchingWeapons);
    // Asks for the old weapon in the middle of the switch. The request has to be dropped, not
    // queued.
    core.SwitchWeapon(0);
    // The checks at 0.2 and 0.3 seconds enclose the exchange, and those at 0.7 and 0.8 enclose the
    // end of the switch.
    Wait(0.2f);
    EXPECT_EQ(core.currentWeaponID, 0);
    EXPECT_TRUE(Shown(pistol));

    Wait(0.1f);
    EXPECT_TRUE(core.halfSwitchingWeapons);
    EXPECT_EQ(core.currentWeaponID, 1) << "the second request during the switch started nothing";
    EXPECT_EQ(core.currentWeapon.get(), &second);
    EXPECT_FALSE(Shown(pistol));
    EXPECT_TRUE(Shown(rifle));
    EXPECT_EQ(core.rightHandInWeapon.get(), second.rightHand.get());
    EXPECT_TRUE(core.switchingWeapons);

    Wait(0.4f);
    EXPECT_TRUE(core.switchingWeapons);
    Wait(0.1f);
    EXPECT_FALSE(core.switchingWeapons);
}

TEST_F(HumanoidWeaponTest, SwitchFromEmptyHandsTakesUpTheCurrentWeaponUntilTheExchange)
{
    // Slot 0 is the selected one, so from empty hands the pistol appears first and is then
    // exchanged for the rifle like in any other switch.
    core.SwitchWeapon(1);
    EXPECT_TRUE(core.equippedWeapon);
    EXPECT_TRUE(Shown(pistol));
    EXPECT_EQ(core.currentWeaponID, 0);
    core.ToggleWeapon();
    EXPECT_TRUE(core.equippedWeapon) << "no putting away during a switch";
    Wait(0.3f);
    EXPECT_FALSE(Shown(pistol));
    EXPECT_TRUE(Shown(rifle));
    EXPECT_EQ(core.currentWeaponID, 1);
}

TEST_F(HumanoidWeaponTest, SwitchRefusesAMissingSlotAReloadAndTheWater)
{
    core.SwitchWeapon(2);
    EXPECT_FALSE(core.equippedWeapon) << "beyond the weapon count";

    core.isSwimming = true;
    core.SwitchWeapon(0);
    EXPECT_FALSE(core.equippedWeapon) << "swimming";
    core.isSwimming = false;

    core.SwitchWeapon(0);
    // Gives the pistol something to load, since the reload has to be running when the switch is
    // asked for.
    pistol.Load(10, 5, 10);
    core.ReloadWeapon();
    ASSERT_TRUE(first.reloadProgress);
    core.SwitchWeapon(1);
    // Long enough for a switch to have reached its exchange, had one been started.
    Wait(1.0f);
    EXPECT_EQ(core.currentWeaponID, 0) << "while the selected weapon reloads";
    // These refusals are part of normal play and leave nothing in the log.
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(HumanoidWeaponTest, SlotWithoutAWeaponIsAnErrorAndChangesNothing)
{
    GameObject::Destroy(rifle.weapon->gameObject());
    Frames();
    core.SwitchWeapon(1);
    // A negative slot is reported like an empty one, while a slot beyond the weapon count is
    // refused silently.
    core.SwitchWeapon(-1);
    Wait(1.0f);
    EXPECT_FALSE(core.equippedWeapon);
    EXPECT_EQ(core.currentWeaponID, 0);
    EXPECT_TRUE(log.Contains(LogType::Error, "[HumanoidCore] Humanoid has no weapon in slot 1"));
    EXPECT_TRUE(log.Contains(LogType::Error, "[HumanoidCore] Humanoid has no weapon in slot -1"));
}

TEST_F(HumanoidWeaponTest, ToggleTakesUpAndPutsAwayUnlessBusyOrUnarmed)
{
    core.ToggleWeapon();
    EXPECT_TRUE(core.equippedWeapon);
    EXPECT_TRUE(Shown(pistol));
    core.ToggleWeapon();
    EXPECT_FALSE(core.equippedWeapon);
    EXPECT_FALSE(Shown(pistol));
    EXPECT_TRUE(Near(first.transform().localPosition(), WeaponBase::inventoryPos)) << "stowed at once";
    EXPECT_EQ(switches, 2);

    struct Case
    {
        const char* when;
        void (*set)(HumanoidCore&);
    };
    const Case refused[] = {
        {"switching", [](HumanoidCore& c) { c.switchingWeapons = true; }},
        {"swimming", [](HumanoidCore& c) { c.isSwimming = true; }},
        {"climbing", [](HumanoidCore& c) { c.isClimbing = true; }},
    };
    for (const Case& c : refused) {
        // Clears the flag of the case before, so that each refusal has a single cause.
        core.switchingWeapons = core.isSwimming = core.isClimbing = false;
        c.set(core);
        core.ToggleWeapon();
        EXPECT_FALSE(core.equippedWeapon) << c.when;
    }
    // With every busy flag down again, the empty inventory alone is left to refuse the toggle.
    core.switchingWeapons = core.isSwimming = core.isClimbing = false;
    humanoid.inventory->weapons.clear();
    core.ToggleWeapon();
    EXPECT_FALSE(core.equippedWeapon) << "no weapon";
}

TEST_F(HumanoidWeaponTest, FallingIntoTheRagdollPutsTheWeaponAway)
{
    core.SwitchWeapon(0);
    core.ToggleRagdoll();
    EXPECT_FALSE(core.equippedWeapon);
    EXPECT_FALSE(Shown(pistol));
}

// ---- Shooting, reloading and aiming -------------------------------------------------------------

TEST_F(HumanoidWeaponTest, ReloadMovesWhatTheMagazineLacksFromTheReserve)
{
    struct Case
    {
        int reserve;
        int magazineAfter;
        int reserveAfter;
    };
    // The magazine holds 10 of 30 and lacks 20. A reserve of 5 gives all it has, for 15 and 0; a
    // reserve of 50 gives 20, for 30 and 30.
    const Case cases[] = {{5, 15, 0}, {50, 30, 30}};
    core.SwitchWeapon(0);
    first.maxInClipBullets = 30;
    first.reloadTime = 0.5f;
    for (const Case& c : cases) {
        first.currentAmmo = 10;
        first.reloadBullets = c.reserve;
        shootEvents = 0;
        core.ReloadWeapon();
        // The start of a reload raises the shoot event too, so its listeners hear of more than
        // shots.
        EXPECT_EQ(shootEvents, 1);
        EXPECT_TRUE(first.reloadProgress);
        // The checks at 0.4 and 0.6 seconds enclose the reload time of 0.5.
        Wait(0.4f);
        EXPECT_EQ(first.currentAmmo, 10) << "the magazine fills when the reload ends";
        Wait(0.2f);
        EXPECT_FALSE(first.reloadProgress);
        EXPECT_EQ(first.currentAmmo, c.magazineAfter);
        EXPECT_EQ(first.reloadBullets, c.reserveAfter);
    }
}

TEST_F(HumanoidWeaponTest, ReloadNeedsTheWeaponInTheHandsAndNoSwitch)
{
    pistol.Load(30, 0, 30);
    // The pistol is selected and loaded but still put away, which is enough to refuse the reload.
    core.ReloadWeapon();
    EXPECT_FALSE(first.reloadProgress);
    EXPECT_EQ(shootEvents, 0);

    core.SwitchWeapon(0);
    core.SwitchWeapon(1);
    core.ReloadWeapon();
    EXPECT_FALSE(first.reloadProgress);
    EXPECT_FALSE(second.reloadProgress);
}

TEST_F(HumanoidWeaponTest, ShotSpendsABulletAtOnceWhenAimingOrAfterAQuarterSecondWhenAimingStarts)
{
    core.SwitchWeapon(0);
    first.maxInClipBullets = 12;
    first.currentAmmo = 12;
    first.fireRate = 0.2f;
    first.recoil = 0.05f;
    core.SetAim(true);
    core.UseWeapon();
    EXPECT_EQ(first.currentAmmo, 11);
    EXPECT_EQ(shootEvents, 1);
    EXPECT_TRUE(first.shootProgress);
    // The kick is checked as a range, from one to two times the weapon's recoil of 0.05.
    EXPECT_GE(core.recoil, 0.05f);
    EXPECT_LE(core.recoil, 0.1f);
    EXPECT_FLOAT_EQ(first.currentRecoil, 0.02f);
    core.UseWeapon();
    EXPECT_EQ(first.currentAmmo, 11) << "the fire rate holds the next shot";
    // Outlasts the fire rate of 0.2, so the next shot is free again.
    Wait(0.24f);
    EXPECT_FALSE(first.shootProgress);

    core.SetAim(false);
    // Without an aim the shot stays pending. The aim comes after 0.1 seconds and the bullet is
    // still there; at 0.3 the quarter second is over and 11 has become 10.
    core.UseWeapon();
    Wait(0.1f);
    core.SetAim(true);
    EXPECT_EQ(first.currentAmmo, 11);
    Wait(0.2f);
    EXPECT_EQ(first.currentAmmo, 10) << "aiming within the quarter second fires";
}

TEST_F(HumanoidWeaponTest, ShotWithoutAimingIsGivenUpAndCostsNothing)
{
    core.SwitchWeapon(0);
    first.currentAmmo = 3;
    core.UseWeapon();
    // Past the quarter second with no aim, the pending shot ends and frees the weapon without
    // spending a bullet.
    Wait(0.3f);
    EXPECT_FALSE(first.shootProgress);
    EXPECT_EQ(first.currentAmmo, 3);
}

TEST_F(HumanoidWeaponTest, EmptyMagazineClicksOnceAndReloads)
{
    core.SwitchWeapon(0);
    first.noAmmoAudio = TestHumanoid::Clip("click");
    first.maxInClipBullets = 6;
    first.currentAmmo = 0;
    first.reloadBullets = 0;
    core.SetAim(true);
    core.UseWeapon();
    EXPECT_EQ(TimesPlayed("click"), 1);
    EXPECT_FALSE(first.reloadProgress) << "an empty reserve has nothing to load";
    // The magazine is still empty, but the reserve now has bullets, so the next pull starts a
    // reload.
    first.reloadBullets = 6;
    Frames(10);
    core.UseWeapon();
    EXPECT_TRUE(first.reloadProgress);
}

TEST_F(HumanoidWeaponTest, AimToggleKeepsTheAimOnWhileTheWeaponIsBusyAndSoundsTheAim)
{
    core.SwitchWeapon(0);
    first.aimAudio = TestHumanoid::Clip("aim");
    core.ToggleAim();
    EXPECT_TRUE(core.isAiming);
    EXPECT_EQ(TimesPlayed("aim"), 1);
    pistol.Load(5, 0, 5);
    core.ReloadWeapon();
    core.ToggleAim();
    EXPECT_TRUE(core.isAiming) << "reloading";
    // Outlasts the reload, after which the same toggle works.
    Wait(1.1f);
    core.ToggleAim();
    EXPECT_FALSE(core.isAiming);
    // One sound for aiming and one for lowering. The refused toggle in between made none.
    EXPECT_EQ(TimesPlayed("aim"), 2);
}

TEST_F(HumanoidWeaponTest, NoJumpOnTheGroundWhileTheWeaponReloads)
{
    core.SwitchWeapon(0);
    pistol.Load(5, 0, 5);
    core.ReloadWeapon();
    core.Jump();
    EXPECT_LT(body.velocity().y, 1.0f);
    Wait(1.1f);
    core.Jump();
    // A standing jump rises at about 6.36, so 6 tells a real jump from leftover motion.
    EXPECT_GT(body.velocity().y, 6.0f);
}

// ---- Where the weapon sits ------------------------------------------------------------------------

TEST_F(HumanoidWeaponTest, WeaponGlidesToThePoseTheHolderAsksFor)
{
    // The first position is for rest and the second for aiming; the cases below expect them in
    // that order.
    first.SetDefaultPositioning({0, -0.7f, 0.2f}, {0.45f, -0.47f, 0.25f, 1}, {0.2f, -0.15f, 0.55f},
                                Quaternion::identity());
    core.SwitchWeapon(0);
    struct Case
    {
        const char* when;
        void (*set)(HumanoidCore&);
        Vector3 expected;
    };
    // Crouching pulls the weapon back by 0.1, and the first half of a switch raises it by 0.2.
    const Case cases[] = {
        {"standing", [](HumanoidCore&) {}, {0, -0.7f, 0.2f}},
        {"crouched", [](HumanoidCore& c) { c.crouch = true; }, {0, -0.7f, 0.1f}},
        {"aiming", [](HumanoidCore& c) { c.isAiming = true; }, {0.2f, -0.15f, 0.55f}},
        {"first half of a switch",
         [](HumanoidCore& c) {
             c.switchingWeapons = true;
             c.halfSwitchingWeapons = false;
         },
         {0, -0.5f, 0.2f}},
    };
    for (const Case& c : cases) {
        core.crouch = core.isAiming = core.switchingWeapons = false;
        // Held at true so that the other cases cannot pass for the first half of a switch.
        core.halfSwitchingWeapons = true;
        // No frame runs between here and the check, so the flags set by hand stay as they are
        // while the weapon glides.
        c.set(core);
        // The ground check keeps its own say on crouching and being grounded; the glide is one step each.
        for (int i = 0; i < 200; ++i)
            first.MoveTo(nullptr);
        EXPECT_TRUE(Near(first.transform().localPosition(), c.expected, 2e-3f)) << c.when;
    }
    core.switchingWeapons = false;
    core.halfSwitchingWeapons = true;
    core.advancedSettings.bellyOffset = 0.3f;
    core.grounded = false;
    for (int i = 0; i < 200; ++i)
        first.MoveTo(nullptr);
    // Being airborne and the belly offset together move the resting place up by 0.3 and forward by
    // 0.4.
    EXPECT_TRUE(Near(first.transform().localPosition(), {0, -0.4f, 0.6f}, 2e-3f))
        << "airborne, belly forward";
}

TEST_F(HumanoidWeaponTest, HolderStepPlacesTheWeaponInTheHands)
{
    first.SetDefaultPositioning({0, -0.7f, 0.2f}, Quaternion::identity(), {}, Quaternion::identity());
    core.SwitchWeapon(0);
    // MoveTo is not called here: the frames alone have to bring the weapon to its resting place.
    Frames(150);
    EXPECT_TRUE(Near(first.transform().localPosition(), {0, -0.7f, 0.2f}, 2e-3f));
}

} // namespace
