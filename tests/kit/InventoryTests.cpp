/*
 * Checks how an inventory takes in weapons and plain records, how a database numbers its records,
 * and how choosing an equipment slot reaches the humanoid's core. Weapons are laid in the world by
 * the fixture and handed straight to the inventory, so the checks made by the pick-up paths play
 * no part here. Destroyed objects and components go at the end of a frame, so a test runs a frame
 * before it looks for them.
 */
#include "kit/core/scriptables/InventoryDatabase.h"
#include "kit/player/HumanoidEquipment.h"
#include "tests/kit/PickupFixture.h"
#include "tests/kit/TestWeapon.h"

namespace {
using Gaitwerk::Core::Scriptables::InventoryDatabase;

class InventoryTest : public PickupFixture
{};

TEST_F(InventoryTest, ANewWeaponIsStowedUnderTheAimPivotHiddenAndNotEquipped)
{
    WeaponBase& rifle = LayWeapon("Rifle");
    inventory.AddWeapon(rifle);
    ASSERT_EQ(inventory.WeaponCount(), 1);
    EXPECT_EQ(inventory.weapons[0].get(), &rifle);
    EXPECT_EQ(rifle.transform().parent(), humanoid.aimHelper);
    EXPECT_EQ(rifle.humanoidCore.get(), &core);
    EXPECT_FALSE(rifle.GetComponent<BoxCollider>()->enabled());
    Step(1, 0.0f);
    EXPECT_EQ(rifle.GetComponent<Rigidbody>(), nullptr) << "its body goes at the end of the frame";
    EXPECT_TRUE(Near(rifle.transform().localPosition(), WeaponBase::inventoryPos));
    EXPECT_FALSE(core.equippedWeapon);
}

TEST_F(InventoryTest, AWeaponNamedLikeOneCarriedGivesItsBulletsToTheReserveAndGoes)
{
    WeaponBase& carried = LayWeapon("Pistol", 12, 10);
    inventory.AddWeapon(carried);
    WeaponBase& found = LayWeapon("Pistol", 12, 24);
    // A Ref turns false once its object is destroyed, so it can still be asked after the frame
    // that leaves the plain reference dangling.
    const Ref<GameObject> foundObject = found.gameObject();
    inventory.AddWeapon(found);
    EXPECT_EQ(inventory.WeaponCount(), 1);
    // The found pistol gives its magazine as well as its reserve, 12 + 24 = 36.
    EXPECT_EQ(carried.reloadBullets, 10 + 36);
    Frames();
    EXPECT_FALSE(foundObject);

    WeaponBase& other = LayWeapon("pistol");
    inventory.AddWeapon(other);
    EXPECT_EQ(inventory.WeaponCount(), 2) << "names compare case by case";
}

TEST_F(InventoryTest, ItemsAreAppendedDuplicatesIncludedWithoutALimit)
{
    // AddItem does not look at the limit; a caller that wants it kept must check before adding.
    inventory.itemLimit = 1;
    const auto badge = Record(ItemType::Armor);
    inventory.AddItem(badge);
    inventory.AddItem(badge);
    EXPECT_EQ(inventory.ItemCount(), 2);
    EXPECT_EQ(inventory.items[1], badge);
}

TEST_F(InventoryTest, ReseedNumbersRecordsByTheirFirstPlace)
{
    InventoryDatabase database;
    const auto a = std::make_shared<Item>();
    const auto b = std::make_shared<Item>();
    a->id = b->id = 7;
    // The repeated record keeps its first place, 0, but its second place still uses up a number,
    // so the last record gets 3 and not 2.
    database.itemDatabase = {a, b, a, std::make_shared<Item>()};
    database.Reseed();
    EXPECT_EQ(a->id, 0);
    EXPECT_EQ(b->id, 1);
    EXPECT_EQ(database.itemDatabase[3]->id, 3);
}

TEST_F(InventoryTest, UseEquipmentAsksTheCoreAndKeepsTheSlotEvenWhenRefused)
{
    auto& equipment = core.gameObject().AddComponent<Gaitwerk::Player::HumanoidEquipment>();
    TestWeapon pistol(humanoid, "Pistol");
    Frames();
    equipment.UseEquipment(2);
    EXPECT_EQ(equipment.weaponSlot, 2);
    EXPECT_FALSE(core.equippedWeapon);
    equipment.UseEquipment(0);
    EXPECT_TRUE(core.equippedWeapon);
    EXPECT_EQ(core.currentWeapon.get(), pistol.weapon);
}
} // namespace
