/*
 * Turns physics contacts into pick-ups. A lasting collision notes the touched item in
 * `collidedWith`, and PickUpItem, run from the frame update or called from outside, later acts on
 * that note according to the item's type. The note is the only link between the two sides, so it
 * is cleared when a contact ends, when the item has been taken and when it turns out to be
 * unusable.
 */
#include "kit/player/HumanoidPickup.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/render/ParticleSystem.h"
#include "kit/core/ItemPickup.h"
#include "kit/player/HumanoidCore.h"
#include "kit/player/HumanoidHealth.h"
#include "kit/player/HumanoidInventory.h"
#include "kit/weapon/WeaponBase.h"

#include <stdexcept>

namespace Gaitwerk::Player {

using Core::ItemPickup;

void HumanoidPickup::Start()
{
    humanoidCore = GetComponentInParent<HumanoidCore>();
    humanoidHealth = GetComponentInParent<HumanoidHealth>();
    humanoidInventory = GetComponentInParent<HumanoidInventory>();
}

void HumanoidPickup::Update()
{
    if (automaticPickup)
        PickUpItem();
}

void HumanoidPickup::OnCollisionStay(const Collision& other)
{
    ProcessCollision(other);
}

void HumanoidPickup::OnCollisionExit(const Collision&)
{
    ResetCollision();
}

void HumanoidPickup::ProcessCollision(const Collision& other)
{
    if (other.gameObject == nullptr || !other.gameObject->CompareTag("Item"))
        return;
    hasCollidedWith = true;
    GameObject& touched = *other.gameObject;
    auto* item = touched.GetComponent<ItemPickup>();
    if (item == nullptr) {
        // A tagged object without the component also drops whatever was noted before, so a later
        // pick-up cannot act on an older contact.
        ResetCollision();
        return;
    }
    collidedWith.gameObject = touched;
    collidedWith.isItem = true;
    collidedWith.itemPickup = item;
    collidedWith.particleSystem = touched.GetComponent<ParticleSystem>();
    // Stays null for the other types; a weapon item that lacks the component is caught in
    // PickUpItem.
    collidedWith.weaponBase =
        item->type == ItemPickup::Type::WeaponItem ? touched.GetComponent<Weapon::WeaponBase>() : nullptr;
}

void HumanoidPickup::ResetCollision()
{
    hasCollidedWith = false;
    collidedWith = {};
}

void HumanoidPickup::PickUpItem()
{
    if (!hasCollidedWith || !collidedWith.isItem || !humanoidInventory)
        return;
    if (humanoidInventory->WeaponCount() >= humanoidInventory->weaponLimit)
        return;
    ItemPickup* item = collidedWith.itemPickup.get();
    if (item == nullptr) {
        ResetCollision();
        return;
    }
    switch (item->type) {
    case ItemPickup::Type::InventoryItem:
        humanoidInventory->AddItem(item->inventoryItem);
        break;
    case ItemPickup::Type::WeaponItem:
        if (!collidedWith.weaponBase) {
            Debug::LogError(Format("[HumanoidPickup] {0} is a weapon item without a weapon", item->name()));
            ResetCollision();
            return;
        }
        humanoidInventory->AddWeapon(*collidedWith.weaponBase);
        break;
    case ItemPickup::Type::InstantUseItem:
        // A failed use leaves before the switch-off below, so the item keeps its collider and can
        // be noted again while the contact lasts.
        if (!UseInstantItem(*item)) {
            ResetCollision();
            return;
        }
        break;
    default:
        throw std::out_of_range("ItemPickup.Type has no member " +
                                std::to_string(static_cast<int>(item->type)));
    }
    // Pick-up sounds play through the humanoid's own source; without a core or a source the
    // pick-up is silent but still succeeds.
    AudioSource* voice = humanoidCore ? humanoidCore->audioSource.get() : nullptr;
    if (item->pickupSound && voice != nullptr)
        voice->PlayOneShot(item->pickupSound);
    // With its box off, the item makes no further contacts through it that would note it a second
    // time.
    if (item->boxCollider)
        item->boxCollider->SetEnabled(false);
    if (collidedWith.particleSystem) {
        collidedWith.particleSystem->Stop(true);
        collidedWith.particleSystem->Clear(true);
    }
    item->SetEnabled(false);
    // Without this the next automatic Update would take the same item again.
    ResetCollision();
}

bool HumanoidPickup::UseInstantItem(ItemPickup& item)
{
    const ItemPickup::Item* record = item.inventoryItem.get();
    // Must come first: a false result leaves before `record` is read and before the item is
    // destroyed.
    if (!ItemPickup::UseInstantly(item.name(), record, humanoidHealth.get()))
        return false;
    AudioSource* voice = humanoidCore ? humanoidCore->audioSource.get() : nullptr;
    if (record->itemSounds.useSound && voice != nullptr)
        voice->PlayOneShot(record->itemSounds.useSound, record->itemSounds.soundVolume);
    Object::Destroy(item.gameObject());
    return true;
}

} // namespace Gaitwerk::Player
