/*
 * Fires a rifle through the humanoid's core and checks where shots land, when they are allowed and
 * what the weapon throws out. The fixture arms the humanoid, lines the camera up and waits for the
 * aiming pose, so a test only has to place obstacles or targets and call Fire. Hits show up as
 * health lost or as bullet holes, which are counted by a template that records each copy it makes.
 * Most expected numbers follow from the camera's position, the 30 loaded rounds and the fire rate
 * of 0.5 seconds set there.
 */
#include "engine/core/Template.h"
#include "engine/math/Random.h"
#include "engine/math/ScriptedRandomSource.h"
#include "kit/player/HumanoidHealth.h"
#include "kit/weapon/WeaponPresets.h"
#include "tests/kit/HumanoidFixture.h"
#include "tests/kit/TestCameraRig.h"
#include "tests/kit/TestWeapon.h"

#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {
using Gaitwerk::Player::HumanoidHealth;
using Gaitwerk::Weapon::WeaponBase;
using Gaitwerk::Weapon::WeaponPresets;

// Copies of a registered template, as the test made them.
struct Spawned
{
    // Grows with each copy made and does not shrink when a copy is destroyed; a test that wants a
    // fresh count clears it.
    std::vector<Ref<GameObject>> copies;

    Template Make(const std::string& name, bool withBody = false)
    {
        // The factory keeps a pointer to this object, so a Spawned has to stay in place and
        // outlive any use of its template. The tests declare it before the template for that
        // reason.
        return Template(name, [this, name, withBody]() -> GameObject& {
            GameObject& object = GameObject::Create(name);
            if (withBody) {
                // Without gravity, a copy's motion comes from how it was thrown and not from
                // falling.
                object.AddComponent<Rigidbody>().useGravity = false;
                object.AddComponent<BoxCollider>().size = {0.02f, 0.02f, 0.05f};
            }
            copies.emplace_back(&object);
            return object;
        });
    }
    int count() const { return static_cast<int>(copies.size()); }
};

// The fixture's humanoid aims a rifle (its box 0.5 long) along +Z, the weapon's natural facing; the
// orbit camera looks the same way from behind its right shoulder, 1.2 m up, so that its rays pass
// the holder by. Bullet holes are registered.
class WeaponFiringTest : public HumanoidFixture
{
protected:
    // The sideways 0.5 is more than the capsule's radius of 0.3, so a ray straight ahead from the
    // camera clears the holder.
    static constexpr float kEye = 1.2f;
    static constexpr float kShoulder = 0.5f;

    WeaponFiringTest()
    {
        Resources::Register(WeaponBase::kBulletHolePath, holes.Make("BulletHole"));
        auto& box = rifle.weapon->gameObject().AddComponent<BoxCollider>();
        box.size = {0.1f, 0.1f, 0.5f};
        // The box is added after the weapon component, so it is assigned by hand. It has to be
        // there before PutInInventory, as the collider is expected to be off while the weapon is
        // held.
        gun.bc = &box;
        gun.PutInInventory();
        rifle.Load(30, 30, 60, 1.0f);
        gun.damage = 25;
        gun.fireRate = 0.5f;
        rig.view->transform().SetPosition({kShoulder, kEye, -1.0f});
        Settle();
        // The switch and the 30 frames come after settling, so that the weapon is up and pointing
        // ahead before a test's first shot.
        core.SwitchWeapon(0);
        core.isAiming = true;
        Frames(30);
    }

    // Seconds of game time in frames of the fixture's step.
    void Wait(float seconds) { Frames(static_cast<int>(seconds / kStep + 0.5f)); }
    // Goes through the core, as a player's input would, and then runs one frame. That frame passes
    // even if the shot is refused, which matters where tests add up times or physics steps.
    void Fire()
    {
        core.UseWeapon();
        Frames();
    }
    // A non-player character standing in the camera's line `distance` ahead, with health.
    HumanoidHealth& Target(TestHumanoid& npc)
    {
        // Type and tag both change, because TestHumanoid starts out tagged as the player. The 30
        // frames let the character settle in the line of fire before it is shot at.
        npc.core->humanoidType = TestHumanoid::Core::Type::Npc;
        npc.model->SetTag("Npc");
        auto& health = npc.core->gameObject().AddComponent<HumanoidHealth>();
        Frames(30);
        return health;
    }

    // The order of these members matters: the rifle needs the base fixture's humanoid, and gun is
    // bound to the rifle's weapon, so it must follow it.
    TestCameraRig rig;
    TestWeapon rifle{humanoid, "Rifle"};
    WeaponBase& gun = *rifle.weapon;
    Spawned holes;
};

// ---- Where a ray goes -------------------------------------------------------------------------------

TEST_F(WeaponFiringTest, RayThroughTheBarrelDamagesANonPlayerCharacterAndLeavesNoHole)
{
    TestHumanoid npc{{kShoulder, 0, 8}};
    HumanoidHealth& health = Target(npc);

    Fire();

    // One hit of 25 from a full health of 100.
    EXPECT_EQ(health.GetHealth(), 75);
    EXPECT_EQ(gun.currentAmmo, 29);
    EXPECT_EQ(holes.count(), 0);
    EXPECT_TRUE(log.Contains("We have a Transform: Model"));
}

TEST_F(WeaponFiringTest, ShootingACharacterUntilItFallsKillsIt)
{
    TestHumanoid npc{{kShoulder, 0, 8}};
    HumanoidHealth& health = Target(npc);

    // Four hits of 25 use up the 100 health. Without the wait, the following shot would fall
    // inside the fire rate and be refused.
    for (int shot = 0; shot < 4; ++shot) {
        Fire();
        Wait(gun.fireRate);
    }

    EXPECT_TRUE(health.IsDead());
    EXPECT_EQ(npc.core->humanoidStatus, TestHumanoid::Core::Status::Dead);
    EXPECT_TRUE(npc.ragdoll->ragdolled());
}

TEST_F(WeaponFiringTest, RayOnAWallLeavesASmallHoleOnItsSurfaceThatMovesWithIt)
{
    BoxCollider& wall = Block("Wall", {0, 1, 6.5f}, {6, 4, 1});

    Fire();

    ASSERT_EQ(holes.count(), 1);
    Transform& hole = holes.copies.front()->transform();
    EXPECT_EQ(hole.parent(), &wall.transform());
    // The wall is 1 deep around z 6.5, so its near face is at 6.0 and the hole floats 0.02 in
    // front of it. Its up axis points out of the wall, back at the shooter.
    EXPECT_TRUE(Near(hole.position(), {kShoulder, kEye, 5.98f}));
    EXPECT_TRUE(Near(hole.up(), {0, 0, -1}));
    const Vector3 scale = hole.localScale();
    // Width and depth share one random size between 0.1 and 0.2, while the thickness along the
    // hole's up axis stays 1.
    EXPECT_GE(scale.x, 0.1f);
    EXPECT_LE(scale.x, 0.2f);
    EXPECT_FLOAT_EQ(scale.x, scale.z);
    EXPECT_FLOAT_EQ(scale.y, 1.0f);

    // Moving the wall by 4 carries the hole from 5.98 to 9.98, which only works because it is the
    // wall's child.
    wall.transform().SetPosition({0, 1, 10.5f});
    EXPECT_TRUE(Near(hole.position(), {kShoulder, kEye, 9.98f}));
}

TEST_F(WeaponFiringTest, ObstacleBetweenTheBarrelAndTheAimedPointTakesTheHit)
{
    TestHumanoid npc{{kShoulder, 0, 8}};
    HumanoidHealth& health = Target(npc);
    // Below the camera's line, across the barrel's.
    BoxCollider& crate = Block("Crate", {0.25f, 1.35f, 3}, {0.4f, 0.1f, 0.4f});

    // The crate covers x 0.05 to 0.45 and y 1.3 to 1.4, so the camera's ray at x 0.5 and y 1.2
    // misses it and still picks the character as the aimed point. The ray from the barrel to that
    // point is the one that is stopped.
    Fire();

    EXPECT_EQ(health.GetHealth(), 100);
    ASSERT_EQ(holes.count(), 1);
    EXPECT_EQ(holes.copies.front()->transform().parent(), &crate.transform());
}

TEST_F(WeaponFiringTest, TaggedPlayerWeaponOrHealthlessCharactersGetNeitherDamageNorHoles)
{
    // The block tagged "Npc" has no health component, so it covers a character that cannot be
    // damaged.
    for (const char* tag : {"Player", "Weapon", "Npc"}) {
        BoxCollider& thing = Block("Thing", {0, 1, 6.5f}, {6, 4, 1});
        thing.gameObject().SetTag(tag);
        Fire();
        Wait(gun.fireRate);
        EXPECT_EQ(holes.count(), 0) << tag;
        // The old block has to be gone before the next one appears in the same place, or the next
        // shot could hit the wrong tag.
        Object::Destroy(thing.gameObject());
        Frames();
    }
    // Three shots were spent, 30 - 3, even though none left a mark.
    EXPECT_EQ(gun.currentAmmo, 27);
}

TEST_F(WeaponFiringTest, MissingBulletHoleTemplateIsLoggedAndTheShotGoesOn)
{
    // Registering null under the same path takes the place of the template the fixture put there.
    Engine::Current().RegisterTemplate(WeaponBase::kBulletHolePath, nullptr);
    Block("Wall", {0, 1, 6.5f}, {6, 4, 1});

    Fire();

    EXPECT_EQ(gun.currentAmmo, 29);
    EXPECT_TRUE(
        log.Contains("[WeaponBase] No template under Prefabs/Particles/BulletHole; the hit on Wall leaves "
                     "no hole"));
}

TEST_F(WeaponFiringTest, FreshWeaponSendsItsRaysAlongTheViewAndLaterOnesSpreadWithTheRecoil)
{
    gun.raysPerShot = 3;
    // Far larger than the other walls, so that the spread rays below still land on it.
    Block("Wall", {0, 1, 6.5f}, {30, 30, 1});

    Fire();
    ASSERT_EQ(holes.count(), 3);
    for (const Ref<GameObject>& hole : holes.copies)
        EXPECT_TRUE(Near(hole->transform().position(), {kShoulder, kEye, 5.98f}, 0.01f));

    Wait(gun.fireRate);
    // Set by hand after the wait, so the spread does not depend on how far the first shot's recoil
    // has decayed.
    gun.currentRecoil = 0.1f;
    holes.copies.clear();
    // The holder's kick, then per ray a point on the sphere's rim straight up and the hole's size.
    const std::vector<double> straightUp{0.5, 0.25, 1.0, 0.0};
    // The shot takes 1 + 3 * 4 = 13 draws: the kick, then for each ray three for the direction and
    // one for the size. The script must match the order in which the code draws, so a new random
    // call in the firing path shifts all that follow.
    auto draws = std::make_shared<ScriptedRandomSource>(std::vector<double>{0.0});
    for (int ray = 0; ray < 3; ++ray)
        draws->Push(straightUp);
    Random::SetSource(draws);
    Fire();
    // The source is global. It is put back before the assertions, as a failing ASSERT leaves the
    // test at once and later tests would keep the script.
    Random::ResetSource();

    ASSERT_EQ(holes.count(), 3);
    // Up by 0.1, 0.1 and 0.2 per metre of the 7 metres to the wall.
    const float rises[] = {0.7f, 0.7f, 1.4f};
    // The camera is at z -1 and the wall's face at 6, hence the 7 metres. From an eye height of
    // 1.2, the holes are expected at 1.9, 1.9 and 2.6.
    for (size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(holes.copies[i]->transform().position().y, kEye + rises[i], 0.05f) << i;
}

// ---- When the weapon fires ----------------------------------------------------------------------------

TEST_F(WeaponFiringTest, NextShotWaitsForTheFireRate)
{
    Fire();
    Fire();
    EXPECT_EQ(gun.currentAmmo, 29);

    // Together with the frames of the calls to Fire this stays short of the 0.5 seconds; the
    // further 0.15 goes past them.
    Wait(0.4f);
    Fire();
    EXPECT_EQ(gun.currentAmmo, 29);

    Wait(0.15f);
    Fire();
    EXPECT_EQ(gun.currentAmmo, 28);
}

TEST_F(WeaponFiringTest, BlockedMuzzleRefusesEveryShotAndTheEmptyMagazinesReload)
{
    // The wall's near face is 0.4 ahead of the holder, within reach of the rifle's box.
    Block("Wall", {0, 1.4f, 0.5f}, {4, 4, 0.2f});
    Frames();
    EXPECT_TRUE(gun.isColliding);

    Fire();
    // Even an empty magazine with 60 rounds in reserve starts no reload while the muzzle is
    // blocked.
    gun.currentAmmo = 0;
    Fire();

    EXPECT_EQ(gun.currentAmmo, 0);
    EXPECT_FALSE(gun.reloadProgress);
    EXPECT_FALSE(gun.shootProgress);
}

TEST_F(WeaponFiringTest, OnlyTheDefaultLayerBlocksTheMuzzle)
{
    // The same wall as in the blocked case, with only the layer changed.
    Block("Low wall", {0, 1.4f, 0.5f}, {4, 4, 0.2f}, TestLayers::kGround);
    Frames();
    EXPECT_FALSE(gun.isColliding);
    Fire();
    EXPECT_EQ(gun.currentAmmo, 29);
}

TEST_F(WeaponFiringTest, RecoilClimbsPerShotAndDecaysPerPhysicsStep)
{
    gun.recoil = 0.05f;
    Fire();
    // One step of the decay ran after the shot.
    EXPECT_NEAR(gun.currentRecoil, 0.02f * 0.98f, 1e-6f);
    EXPECT_GE(core.recoil, 0.0f);
    Frames(10);
    // Eleven steps of decay: one inside Fire and ten here, which leaves about 0.016 of the 0.02.
    EXPECT_NEAR(gun.currentRecoil, 0.02f * std::pow(0.98f, 11.0f), 1e-6f);

    gun.raysPerShot = 2;
    gun.currentRecoil = 0.0f;
    Frames();
    // With two rays per shot, one step without firing lifts the recoil from zero to 0.00075, so
    // such a weapon does not simply decay to nothing.
    EXPECT_NEAR(gun.currentRecoil, 0.025f * 0.03f, 1e-6f);
}

// ---- Projectiles ----------------------------------------------------------------------------------------

TEST_F(WeaponFiringTest, ProjectileLeavesTheBarrelTowardTheAimedPoint)
{
    Spawned rockets;
    const Template rocket = rockets.Make("Rocket");
    gun.shootingMode = WeaponBase::ShootingMode::Projectile;
    // The weapon keeps the template's address, so the local has to live until the shot is done.
    gun.projectile = &rocket;
    Block("Wall", {0, 1, 8.5f}, {30, 30, 1});

    Fire();

    ASSERT_EQ(rockets.count(), 1);
    const Transform& launched = rockets.copies.front()->transform();
    EXPECT_TRUE(Near(launched.position(), gun.barrel->position(), 0.02f));
    // The wall's near face is at z 8, which makes this the point the camera looks at. The
    // direction is taken from the launch position, as the barrel is not on the camera's line.
    const Vector3 toAim = (Vector3(kShoulder, kEye, 8.0f) - launched.position()).normalized();
    EXPECT_TRUE(Near(launched.forward(), toAim, 0.01f));
}

TEST_F(WeaponFiringTest, ProjectileWithNothingAimedAtLeavesWithTheBarrelsRotation)
{
    Spawned rockets;
    const Template rocket = rockets.Make("Rocket");
    gun.shootingMode = WeaponBase::ShootingMode::Projectile;
    gun.projectile = &rocket;

    // The camera looks level and nothing stands ahead, so there is no aimed point to turn toward.
    Fire();

    ASSERT_EQ(rockets.count(), 1);
    EXPECT_TRUE(Near(rockets.copies.front()->transform().forward(), gun.barrel->forward()));
}

TEST_F(WeaponFiringTest, ProjectileWeaponWithoutItsTemplateSpendsTheShotAndSaysSo)
{
    gun.shootingMode = WeaponBase::ShootingMode::Projectile;
    Fire();
    EXPECT_EQ(gun.currentAmmo, 29);
    EXPECT_TRUE(log.Contains("[WeaponBase] Rifle has no projectile template; the shot launches nothing"));
}

// ---- Shells and magazines -------------------------------------------------------------------------------

TEST_F(WeaponFiringTest, EachShotThrowsOutItsShellsAfterTheDelayMovingWithTheHolder)
{
    Spawned shells;
    const Template shell = shells.Make("Shell", true);
    gun.useShellEjection = true;
    gun.emptyShell = &shell;
    gun.shellCount = 2;
    gun.shellEjectDelay = 0.1f;
    gun.emptyShellPosRot = gun.barrel;

    Fire();
    // Nothing yet, because only one frame of the 0.1 second delay has passed.
    EXPECT_EQ(shells.count(), 0);
    Wait(0.12f);

    ASSERT_EQ(shells.count(), 2);
    for (const Ref<GameObject>& copy : shells.copies) {
        EXPECT_TRUE(Near(copy->transform().position(), gun.barrel->position(), 0.05f));
        EXPECT_GT(copy->GetComponent<Rigidbody>()->angularVelocity().magnitude(), 100.0f);
    }
}

TEST_F(WeaponFiringTest, ShellsOfAWeaponThatEjectsOnReloadComeWithTheReloadOnly)
{
    Spawned shells;
    const Template shell = shells.Make("Shell", true);
    gun.useShellEjection = true;
    gun.ejectShellType = WeaponBase::EjectShellType::EjectShellWhenReload;
    gun.emptyShell = &shell;
    gun.shellCount = 1;

    // The shot also leaves 29 of 30 rounds, so the reload below has something to fill.
    Fire();
    Wait(0.5f);
    EXPECT_EQ(shells.count(), 0);

    core.ReloadWeapon();
    Wait(0.2f);
    EXPECT_EQ(shells.count(), 1);
}

TEST_F(WeaponFiringTest, ReloadDropsTheMagazineAndShowsTheFullOneAgain)
{
    Spawned magazines;
    const Template magazine = magazines.Make("Magazine", true);
    GameObject& shown = GameObject::Create("Mag", &gun.transform());
    gun.useMagEjection = true;
    gun.currentMag = &shown;
    gun.emptyMag = &magazine;
    gun.magEjectDelay = 0.1f;
    gun.fullMagAppearDelay = 0.5f;
    gun.currentAmmo = 10;

    core.ReloadWeapon();
    Wait(0.12f);
    EXPECT_FALSE(shown.activeSelf());
    ASSERT_EQ(magazines.count(), 1);
    EXPECT_TRUE(Near(magazines.copies.front()->transform().position(), shown.transform().position(), 0.05f));

    // The delay for the full magazine counts from the drop, so it shows at 0.1 + 0.5 = 0.6
    // seconds. It is still hidden at 0.52 and visible at 0.72. The reload of 1 second is over by
    // 1.12, when 20 rounds have moved: 10 + 20 = 30 loaded and 60 - 20 = 40 in reserve.
    Wait(0.4f);
    EXPECT_FALSE(shown.activeSelf());
    Wait(0.2f);
    EXPECT_TRUE(shown.activeSelf());
    Wait(0.4f);
    EXPECT_EQ(gun.currentAmmo, 30);
    EXPECT_EQ(gun.reloadBullets, 40);
}

TEST_F(WeaponFiringTest, MissingShellTemplateIsLoggedAndNothingIsThrown)
{
    gun.useShellEjection = true;
    gun.shellCount = 1;
    Fire();
    Wait(0.2f);
    EXPECT_TRUE(log.Contains("[WeaponBase] Rifle has no shell template; nothing is thrown out"));
}

// ---- The inventory and the presets ----------------------------------------------------------------------

TEST_F(WeaponFiringTest, WeaponBackInTheWorldHasABodyAndItsColliderAgain)
{
    // The fixture put the weapon in the inventory, which leaves it without a body and with its
    // collider off.
    EXPECT_FALSE(gun.rb);
    EXPECT_FALSE(gun.bc->enabled());

    gun.RemoveFromInventory();

    EXPECT_TRUE(gun.rb);
    EXPECT_EQ(gun.rb.get(), gun.GetComponent<Rigidbody>());
    EXPECT_TRUE(gun.bc->enabled());
}

TEST_F(WeaponFiringTest, PresetUpdateCopiesTheNamedPresetAndCustomKeepsTheWeaponsOwn)
{
    WeaponPresets presets;
    presets.rifle.defaultPosition = {0, -0.45f, 0.2f};
    presets.rifle.aimingPosition = {0.2f, -0.15f, 0.35f};
    gun.currentPositioning.defaultPosition = {1, 2, 3};

    // Custom goes first, while the weapon still has its own values. The update is logged even
    // though it copies nothing.
    gun.positioningPreset = WeaponBase::PositioningPresets::Custom;
    gun.UpdatePreset(presets);
    EXPECT_TRUE(Near(gun.currentPositioning.defaultPosition, {1, 2, 3}));
    EXPECT_EQ(log.Count("Preset Updated"), 1);

    gun.positioningPreset = WeaponBase::PositioningPresets::RiflePreset;
    gun.UpdatePreset(presets);
    EXPECT_TRUE(Near(gun.currentPositioning.defaultPosition, {0, -0.45f, 0.2f}));
    EXPECT_TRUE(Near(gun.currentPositioning.aimingPosition, {0.2f, -0.15f, 0.35f}));

    // A value outside the named presets makes the update throw instead of passing quietly.
    gun.positioningPreset = static_cast<WeaponBase::PositioningPresets>(7);
    EXPECT_THROW(gun.UpdatePreset(presets), std::out_of_range);
}

} // namespace
