/*
 * Spawns the registered weapon templates and checks that each copy carries its parts, animation
 * states, ammunition and preset position, and that it refers to the registered templates for
 * shells, magazines and rockets. Registering twice and spawning an unknown path are covered as
 * well. The last two tests need no engine: they read the presets file directly, once as shipped
 * and once with a broken entry.
 */
#include "content/weapons/WeaponPresetsFile.h"
#include "content/weapons/WeaponTemplates.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/configs/ConfigAssets.h"
#include "kit/weapon/ProjectileBase.h"
#include "kit/weapon/WeaponBase.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempFolder.h"

#include <filesystem>
#include <fstream>

namespace {
using Gaitwerk::Weapon::ProjectileBase;
using Gaitwerk::Weapon::WeaponBase;

class WeaponTemplatesTest : public EngineFixture
{
protected:
    // Runs after the base fixture's constructor and before the test body, so each test starts with
    // the templates registered.
    WeaponTemplatesTest() { WeaponTemplates::RegisterAll(); }

    WeaponBase& Make(const char* path)
    {
        GameObject* copy = WeaponTemplates::Spawn(path, {0, 1, 0});
        EXPECT_NE(copy, nullptr) << path;
        return *copy->GetComponent<WeaponBase>();
    }
    static bool Near(const Vector3& a, const Vector3& b) { return (a - b).magnitude() < 1e-4f; }
    // Searches the first layer only. A state without a clip does not count, since the name alone
    // would leave nothing to play.
    static bool HasState(const Animator& animator, const std::string& name)
    {
        if (!animator.runtimeAnimatorController())
            return false;
        for (const AnimatorController::State& state :
             animator.runtimeAnimatorController()->layers.at(0).states)
            if (state.name == name && state.motion.clip)
                return true;
        return false;
    }
};

TEST_F(WeaponTemplatesTest, EveryWeaponIsBuiltAsTheKitExpectsWithItsPreset)
{
    struct Case
    {
        const char* path;
        const char* name;
        Vector3 aiming;
        WeaponBase::ShootingMode mode;
    };
    // The aiming positions repeat values from the stored presets, so a change to those has to be
    // made here too.
    const Case cases[] = {
        {WeaponTemplates::kPistol, "Pistol", {0.2f, -0.15f, 0.55f}, WeaponBase::ShootingMode::Raycast},
        {WeaponTemplates::kRifle, "Rifle", {0.2f, -0.15f, 0.35f}, WeaponBase::ShootingMode::Raycast},
        {WeaponTemplates::kRpg, "Rpg", {0.1f, -0.05f, 0.5f}, WeaponBase::ShootingMode::Projectile},
    };
    for (const Case& c : cases) {
        WeaponBase& weapon = Make(c.path);
        // The fields are read after a step, so that whatever a component sets up in its first
        // frame is included.
        Step();
        EXPECT_EQ(weapon.weapon, c.name);
        EXPECT_EQ(weapon.gameObject().tag(), "Weapon");
        EXPECT_TRUE(weapon.rb && weapon.bc && weapon.barrel && weapon.leftHand && weapon.rightHand) << c.name;
        ASSERT_TRUE(weapon.animator) << c.name;
        for (const char* state : {"Shoot", "Reload"})
            EXPECT_TRUE(HasState(*weapon.animator, state)) << c.name << " " << state;
        EXPECT_TRUE(Near(weapon.currentPositioning.aimingPosition, c.aiming)) << c.name;
        EXPECT_EQ(weapon.shootingMode, c.mode);
        // A new weapon starts with a full clip and has spare bullets besides.
        EXPECT_EQ(weapon.currentAmmo, weapon.maxInClipBullets) << c.name;
        EXPECT_GT(weapon.reloadBullets, 0) << c.name;
        // The barrel leads the grips.
        EXPECT_GT(weapon.barrel->localPosition().z, weapon.rightHand->localPosition().z) << c.name;
    }
    // Checked after the loop, so a warning or error from building any of the three weapons fails
    // the test.
    for (const LogEntry& entry : log.entries())
        EXPECT_EQ(entry.type, LogType::Log) << entry.text;
}

TEST_F(WeaponTemplatesTest, WeaponsFindWhatTheyThrowOutAndLaunch)
{
    const WeaponBase& pistol = Make(WeaponTemplates::kPistol);
    // Addresses are compared: the weapon must refer to the registered template itself, not to an
    // equal one.
    EXPECT_EQ(pistol.emptyShell, Resources::Load(WeaponTemplates::kPistolShell));
    EXPECT_EQ(pistol.emptyMag, Resources::Load(WeaponTemplates::kPistolMagazine));
    const WeaponBase& rpg = Make(WeaponTemplates::kRpg);
    // An ASSERT, because the pointer is dereferenced when the rocket is instantiated below.
    ASSERT_NE(rpg.projectile, nullptr);
    EXPECT_EQ(rpg.projectile, Resources::Load(WeaponTemplates::kRocket));

    GameObject& rocket = Instantiate(*rpg.projectile, {0, 5, 0}, Quaternion::identity());
    const ProjectileBase* projectile = rocket.GetComponent<ProjectileBase>();
    ASSERT_NE(projectile, nullptr);
    EXPECT_EQ(projectile->particle, Resources::Load(WeaponTemplates::kExplosion));
    EXPECT_TRUE(projectile->trail);
    EXPECT_NE(rocket.GetComponent<Rigidbody>(), nullptr);
}

TEST_F(WeaponTemplatesTest, RegisteringAgainKeepsTheTemplatesThatWeaponsHold)
{
    const Template* bulletHole = Resources::Load(WeaponTemplates::kBulletHole);
    WeaponTemplates::RegisterAll();
    // Weapons keep pointers to templates, so a second registration that replaced the object would
    // leave them with the old address.
    EXPECT_EQ(Resources::Load(WeaponTemplates::kBulletHole), bulletHole);
}

TEST_F(WeaponTemplatesTest, SpawningAPathWithoutATemplateSaysSoAndPlacesNothing)
{
    EXPECT_EQ(WeaponTemplates::Spawn("Prefabs/Weapons/Crossbow", Vector3::zero()), nullptr);
    EXPECT_TRUE(log.Contains(
        LogType::Warning, "[WeaponTemplates] No template under Prefabs/Weapons/Crossbow; nothing is placed"));
}

TEST(WeaponPresetsFileTest, PresetsAreReadAsStored)
{
    const auto presets = WeaponPresetsFile::Read(ConfigAssets::DataDir());
    // The samples come from different weapons and axes, so swapped entries or components would
    // show.
    EXPECT_FLOAT_EQ(presets.pistol.defaultPosition.y, -0.7f);
    EXPECT_FLOAT_EQ(presets.pistol.defaultRotation.x, 0.45f);
    // With x at 0.45 and w at 1 the quaternion is about 1.1 long or more, so the rotation is
    // expected as stored, not normalised.
    EXPECT_FLOAT_EQ(presets.pistol.defaultRotation.w, 1.0f);
    EXPECT_FLOAT_EQ(presets.rifle.defaultRotation.y, -0.7f);
    EXPECT_FLOAT_EQ(presets.rpg.defaultPosition.z, 0.25f);
}

TEST(WeaponPresetsFileTest, UnreadableFileIsReportedWithItsPlaceAndTheWeaponsKeepTheOrigin)
{
    LogCapture log;
    TempFolder folder;
    // An ofstream creates the file but not the folders above it.
    std::filesystem::create_directories(folder.path() / "weapons");
    // The defaultRotation has three numbers where aimingRotation has four; the pistol's other
    // fields are well formed.
    std::ofstream(folder.path() / WeaponPresetsFile::kFile)
        << R"({"Pistol": {"defaultPosition": [0, 1, 0], "defaultRotation": [0, 0, 1],
               "aimingPosition": [0, 0, 0], "aimingRotation": [0, 0, 0, 1]}})";

    const auto presets = WeaponPresetsFile::Read(folder.path());

    // One entry is expected although the other two weapons are absent from the file as well.
    ASSERT_EQ(log.entries().size(), 1u);
    EXPECT_NE(log.entries().front().text.find("defaultRotation"), std::string::npos)
        << log.entries().front().text;
    // The file gives a valid y of 1 for this position, yet 0 is expected: fields read before the
    // bad one are not kept.
    EXPECT_FLOAT_EQ(presets.pistol.defaultPosition.y, 0.0f);
}

} // namespace
