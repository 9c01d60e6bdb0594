/*
 * Checks the two ways an item is taken. By touch, the humanoid's pick-up component remembers the
 * touched item and PickUpItem takes it; by trigger, the item remembers the humanoid that walked in
 * and serves it in a later frame. The paths share the inventory and health but not their rules: a
 * full weapon list blocks everything touched, while the item limit holds back only the trigger
 * path. Trigger tests must therefore run frames after WalkInto before they read a result. The last
 * two tests cover how an item bobs and spins.
 */
#include "engine/input/InputSystem.h"
#include "kit/player/PlayerController.h"
#include "tests/kit/PickupFixture.h"
#include "tests/kit/TestCameraRig.h"

#include <stdexcept>

namespace {
class PickupTest : public PickupFixture
{
protected:
    // Each weapon gets its own name, because the inventory merges a weapon named like one it
    // carries and the count would stay at 1.
    void FillWeapons(int count)
    {
        for (int i = 0; i < count; ++i)
            inventory.AddWeapon(LayWeapon("Weapon " + std::to_string(i)));
    }
    // Adds straight to the inventory, which checks no limit, so the list can be filled to or past
    // it.
    void FillItems(int count)
    {
        for (int i = 0; i < count; ++i)
            inventory.AddItem(Record(ItemType::Armor));
    }
};

// ---- By touch -------------------------------------------------------------------------------------

TEST_F(PickupTest, AHealthItemTouchedHealsPlaysItsUseSoundAndIsDestroyed)
{
    health->SetHealth(40);
    ItemPickup& kit = LayItem("Kit", ItemPickup::Type::InstantUseItem,
                              Record(ItemType::Health, 25, TestHumanoid::Clip("use")));
    kit.pickupSound = TestHumanoid::Clip("pick");
    const Ref<GameObject> object = kit.gameObject();
    Touch(kit.gameObject());
    pickup->PickUpItem();
    EXPECT_EQ(health->GetHealth(), 65);
    EXPECT_EQ(TimesPlayed("use"), 1);
    EXPECT_EQ(TimesPlayed("pick"), 1);
    // The item is switched off within the call, while its object lasts until the end of the frame.
    EXPECT_FALSE(kit.enabled());
    Frames();
    EXPECT_FALSE(object);
}

TEST_F(PickupTest, TheBodyTouchingAnItemPicksItUpInThePhysicsStepsOwnContacts)
{
    ItemPickup& kit =
        LayItem("Kit", ItemPickup::Type::InventoryItem, Record(ItemType::Armor), {0.45f, 0.5f, 0});
    // The box now spans x from 0.30 to 0.60 and height from 0 to 1, so it stands upright in the
    // way of the body instead of lying as a small cube.
    kit.gameObject().GetComponent<BoxCollider>()->size = {0.3f, 1.0f, 0.3f};
    core.moveAxis = {1, 0, 0};
    // Stops as soon as the item is taken and gives up after 60 frames, so a missed contact fails
    // the test instead of hanging it.
    for (int frame = 0; frame < 60 && inventory.ItemCount() == 0; ++frame)
        Frames();
    EXPECT_EQ(inventory.ItemCount(), 1);
    EXPECT_FALSE(kit.enabled());
}

TEST_F(PickupTest, AnInventoryItemTakenByTouchStaysVisibleWithItsColliderAndGlowOff)
{
    // Twenty records fill the list to its default limit.
    FillItems(20);
    ItemPickup& badge = LayItem("Badge", ItemPickup::Type::InventoryItem, Record(ItemType::Armor));
    auto& glow = *badge.GetComponent<ParticleSystem>();
    // Particles are put out first, so the count of 0 below shows that the glow was cleared and not
    // merely that it had never begun.
    glow.Emit(5);
    Touch(badge.gameObject());
    pickup->PickUpItem();
    EXPECT_EQ(inventory.ItemCount(), 21) << "the touch path does not look at the item limit";
    EXPECT_FALSE(badge.GetComponent<BoxCollider>()->enabled());
    EXPECT_EQ(glow.particleCount(), 0);
    EXPECT_FALSE(glow.isEmitting());
    EXPECT_FALSE(badge.enabled());
    // Touch leaves the mesh showing and the object active; a caller that wants the item gone from
    // view must hide it.
    EXPECT_TRUE(badge.GetComponent<MeshRenderer>()->enabled());
    Frames();
    EXPECT_TRUE(badge.gameObject().activeSelf());
}

TEST_F(PickupTest, AFullWeaponListBlocksEveryTouchedItemButTheItemsOwnTriggerStillHeals)
{
    // Four weapons fill the list. The touch path checks this before it looks at the kind of item,
    // so even a health kit that needs no weapon slot is refused.
    FillWeapons(4);
    health->SetHealth(50);
    ItemPickup& kit =
        LayItem("Kit", ItemPickup::Type::InstantUseItem, Record(ItemType::Health, 30), {5, 0.5f, 5}, true);
    kit.automaticPickup = true;
    Touch(kit.gameObject());
    pickup->PickUpItem();
    EXPECT_EQ(health->GetHealth(), 50);
    // The item's own path does not ask about weapons for a health kit, so it heals 50 + 30 = 80.
    WalkInto(kit);
    Frames();
    EXPECT_EQ(health->GetHealth(), 80);
    EXPECT_FALSE(kit.GetComponent<MeshRenderer>()->enabled());
}

TEST_F(PickupTest, AFifthWeaponIsRefusedOnBothPaths)
{
    FillWeapons(4);
    WeaponBase& fifth = LayWeapon("Launcher");
    ItemPickup& item = *fifth.GetComponent<ItemPickup>();
    Touch(fifth.gameObject());
    pickup->PickUpItem();
    item.automaticPickup = true;
    // This calls the item's trigger handler directly, so it works although the laid weapon's
    // collider is solid.
    WalkInto(item);
    Frames();
    EXPECT_EQ(inventory.WeaponCount(), 4);
    EXPECT_TRUE(item.enabled());
}

TEST_F(PickupTest, AWeaponTouchedJoinsTheWeaponsThroughTheInventory)
{
    WeaponBase& rifle = LayWeapon("Rifle");
    Touch(rifle.gameObject());
    pickup->PickUpItem();
    ASSERT_EQ(inventory.WeaponCount(), 1);
    // Hanging under the aim pivot shows that the weapon was stowed by AddWeapon and not just put
    // in the list.
    EXPECT_EQ(rifle.transform().parent(), humanoid.aimHelper);
}

TEST_F(PickupTest, ArmourIsConsumedWithoutEffectDestroyedByTouchAndHiddenByItsOwnPath)
{
    health->SetHealth(70);
    ItemPickup& touched = LayItem("Vest", ItemPickup::Type::InstantUseItem, Record(ItemType::Armor));
    const Ref<GameObject> touchedObject = touched.gameObject();
    Touch(touched.gameObject());
    pickup->PickUpItem();
    // The same kind of item ends differently on each path: touch destroys its object, while its
    // own trigger hides and disables it but leaves the object active.
    ItemPickup& own =
        LayItem("Vest 2", ItemPickup::Type::InstantUseItem, Record(ItemType::Armor), {8, 0.5f, 8}, true);
    own.automaticPickup = true;
    WalkInto(own);
    Frames();
    EXPECT_EQ(health->GetHealth(), 70);
    EXPECT_FALSE(touchedObject);
    EXPECT_TRUE(own.gameObject().activeSelf());
    EXPECT_FALSE(own.GetComponent<MeshRenderer>()->enabled());
    EXPECT_FALSE(own.enabled());
}

TEST_F(PickupTest, TheTouchIsForgottenWhenAnyContactEndsAndKeptForObjectsNotTaggedItem)
{
    ItemPickup& badge = LayItem("Badge", ItemPickup::Type::InventoryItem, Record(ItemType::Armor));
    Touch(badge.gameObject());
    GameObject& crate = GameObject::Create("Crate");
    // The reported contact takes its collider from the object, so the crate needs one.
    crate.AddComponent<BoxCollider>();
    Touch(crate);
    EXPECT_TRUE(pickup->collidedWith.isItem) << "an untagged object changes nothing";
    // The record does not check which object was left. Losing the crate also forgets the badge,
    // although the badge itself was never let go.
    Untouch(crate);
    pickup->PickUpItem();
    EXPECT_EQ(inventory.ItemCount(), 0);

    GameObject& tagged = GameObject::Create("Tagged");
    tagged.SetTag("Item");
    Touch(badge.gameObject());
    // The tag alone makes this object replace the record. It has no pick-up component, so what
    // remains is no item at all, and the badge touched just before is lost.
    Touch(tagged);
    EXPECT_FALSE(pickup->collidedWith.isItem) << "an item without its pick-up clears the record";
}

TEST_F(PickupTest, WithoutAutomaticPickupThePlayersKeyTakesTheTouchedItem)
{
    pickup->automaticPickup = false;
    auto& controller = core.gameObject().AddComponent<Gaitwerk::Player::PlayerController>();
    controller.humanoidCore = core;
    controller.humanoidPickup = pickup;
    TestCameraRig rig;
    Frames();
    EXPECT_TRUE(log.Contains("[PlayerController] Loaded Pickup Plugin"));
    ItemPickup& badge = LayItem("Badge", ItemPickup::Type::InventoryItem, Record(ItemType::Armor));
    Touch(badge.gameObject());
    // A frame without the key leaves the item alone, so the gain after the key press cannot come
    // from the touch itself.
    Step(1, 0.0f);
    EXPECT_EQ(inventory.ItemCount(), 0);
    InputSystem::Get().QueueKey(KeyCode::E, true);
    Step(1, 0.0f);
    EXPECT_EQ(inventory.ItemCount(), 1);
}

// ---- By the item's own trigger -------------------------------------------------------------------

TEST_F(PickupTest, AFullItemListStartsTheForgetTimerAndRoomMadeBeforeItEndsIsServed)
{
    FillItems(20);
    ItemPickup& badge =
        LayItem("Badge", ItemPickup::Type::InventoryItem, Record(ItemType::Armor), {5, 0.5f, 5}, true);
    badge.automaticPickup = true;
    WalkInto(badge);
    // Ten frames are 0.2 s, far less than the ten-second cooldown, so the humanoid is still
    // remembered.
    Frames(10);
    EXPECT_EQ(inventory.ItemCount(), 20);
    EXPECT_TRUE(badge.collidedObject.hasCollided);
    // Raising the limit makes room for one more. The waiting item is taken in the next frame
    // without a second walk into its trigger.
    inventory.itemLimit = 21;
    Frames();
    EXPECT_EQ(inventory.ItemCount(), 21);

    ItemPickup& late =
        LayItem("Late", ItemPickup::Type::InventoryItem, Record(ItemType::Armor), {8, 0.5f, 8}, true);
    late.automaticPickup = true;
    WalkInto(late);
    // Ten seconds at 0.02 s a frame are 500 frames. The two extra ones cover a division that
    // rounds down and the frame in which the timer starts.
    Frames(static_cast<int>(10.0f / kStep) + 2);
    EXPECT_FALSE(late.collidedObject.hasCollided) << "forgotten after the cooldown";
    // Room made after the item has forgotten the humanoid changes nothing; the humanoid would have
    // to walk in again.
    inventory.itemLimit = 30;
    Frames();
    EXPECT_EQ(inventory.ItemCount(), 21);
}

TEST_F(PickupTest, OnlyPlayerOrBoneTaggedCollidersOfAWholeHumanoidAreRemembered)
{
    ItemPickup& kit =
        LayItem("Kit", ItemPickup::Type::InstantUseItem, Record(ItemType::Health, 10), {5, 0.5f, 5}, true);
    GameObject& stranger = GameObject::Create("Stranger");
    // The tag is right, but no humanoid stands behind it, so the tag alone is not enough.
    stranger.SetTag("Player");
    kit.OnTriggerEnter(stranger.AddComponent<BoxCollider>());
    EXPECT_FALSE(kit.collidedObject.hasCollided) << "no humanoid at its root";
    // Now the humanoid is whole but the tag is wrong, which is refused as well. Both conditions
    // must hold.
    humanoid.model->SetTag("Untagged");
    WalkInto(kit);
    EXPECT_FALSE(kit.collidedObject.hasCollided);
    humanoid.hips->gameObject().SetTag("Bone");
    kit.OnTriggerEnter(*humanoid.hips->GetComponent<BoxCollider>());
    EXPECT_TRUE(kit.collidedObject.hasCollided);
    // What is remembered is the object that carries the core, not the bone that touched the item.
    EXPECT_EQ(kit.collidedObject.gameObject.get(), &core.gameObject());
}

TEST_F(PickupTest, AnInstantItemOfWeaponTypeIsAnErrorOnBothPaths)
{
    ItemPickup& odd = LayItem("Odd", ItemPickup::Type::InstantUseItem, Record(ItemType::Weapon));
    Touch(odd.gameObject());
    // By touch the exception reaches the caller of PickUpItem. On the item's own path it is raised
    // inside a frame, which logs it instead, so that half of the test reads the log.
    EXPECT_THROW(pickup->PickUpItem(), std::out_of_range);
    ItemPickup& own =
        LayItem("Odd 2", ItemPickup::Type::InstantUseItem, Record(ItemType::Weapon), {8, 0.5f, 8}, true);
    own.automaticPickup = true;
    WalkInto(own);
    Frames();
    EXPECT_TRUE(log.Contains(LogType::Exception, "An instant-use item cannot be of ItemType 2"));
}

TEST_F(PickupTest, AnItemWithoutARecordIsLoggedAndLeftWhereItLies)
{
    ItemPickup& blank = LayItem("Blank", ItemPickup::Type::InstantUseItem, nullptr);
    Touch(blank.gameObject());
    pickup->PickUpItem();
    blank.automaticPickup = true;
    WalkInto(blank);
    Frames();
    // One message is expected from each path. The item stays enabled with its collider on, so it
    // can still be taken once it has a record.
    EXPECT_EQ(log.Count("[ItemPickup] Blank has no item record; it cannot be used"), 2);
    EXPECT_TRUE(blank.enabled());
    EXPECT_TRUE(blank.GetComponent<BoxCollider>()->enabled());
}

// ---- Bobbing and spinning -------------------------------------------------------------------------

TEST_F(PickupTest, AnItemBobsAboutWhereItWasPlacedTwoSecondsEachWay)
{
    ItemPickup& kit = LayItem("Kit", ItemPickup::Type::InstantUseItem, Record(ItemType::Health), {5, 1, 5},
                              true, [](ItemPickup& item) {
                                  // Floating is set before the item starts, while it still stands
                                  // where it was placed, at height 1. With a distance of 0.25 it
                                  // then moves between 0.75 and 1.25.
                                  item.itemFloat = true;
                                  item.distance = 0.25f;
                              });
    Frames();
    EXPECT_NEAR(kit.transform().position().y, 1.25f, 0.01f) << "the first frame lifts it to the top";
    // Together with the first frame this makes 50 frames, or one second: half of the two-second
    // way down, back at the placed height. Fifty more reach the bottom, and the last hundred bring
    // it up again.
    Frames(49);
    EXPECT_NEAR(kit.transform().position().y, 1.0f, 0.01f);
    Frames(50);
    EXPECT_NEAR(kit.transform().position().y, 0.75f, 0.01f);
    Frames(100);
    EXPECT_NEAR(kit.transform().position().y, 1.25f, 0.02f);
}

TEST_F(PickupTest, AnItemSpinsAboutItsOwnAxis)
{
    ItemPickup& kit =
        LayItem("Kit", ItemPickup::Type::InstantUseItem, Record(ItemType::Health), {5, 1, 5}, true);
    kit.itemRotate = true;
    // Tipped by 90 degrees, the item's own axis lies flat. A spin about the world's vertical would
    // swing that axis round and fail the check below.
    kit.transform().SetEulerAngles({90, 0, 0});
    const Vector3 axis = kit.transform().up();
    Frames(50);
    EXPECT_TRUE(Near(kit.transform().up(), axis)) << "turns about its own down axis";
    // Fifty frames are one second, so the item turns at 25 degrees per second.
    EXPECT_NEAR(Quaternion::Angle(kit.transform().rotation(), Quaternion::Euler(90, 0, 0)), 25.0f, 0.5f);
}
} // namespace
