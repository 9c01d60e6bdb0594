/*
 * Runs a pick-up item from trigger to removal. OnTriggerEnter remembers a humanoid in
 * `collidedObject`; with `automaticPickup` on, Update then tries each frame to hand the item over.
 * Success hides and disables the item, while a refusal leaves the humanoid remembered, so the next
 * frame tries again. ResetCollision ends that memory, after a pick-up or when the timer for a full
 * inventory runs out.
 */
#include "kit/core/ItemPickup.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "kit/player/HumanoidCore.h"
#include "kit/player/HumanoidHealth.h"
#include "kit/player/HumanoidInventory.h"
#include "kit/weapon/WeaponBase.h"

#include <stdexcept>

namespace Gaitwerk::Core {

using Scriptables::ItemType;

bool ItemPickup::UseInstantly(const std::string& itemName, const Item* record, Player::HumanoidHealth* health)
{
    if (record == nullptr) {
        Debug::LogError(Format("[ItemPickup] {0} has no item record; it cannot be used", itemName));
        return false;
    }
    switch (record->itemType) {
    case ItemType::Health:
        // Without a health component nothing is healed, yet the item still counts as used.
        if (health != nullptr)
            health->Heal(record->healthBoost);
        return true;
    case ItemType::Armor:
        return true;
    case ItemType::Weapon:
        // Leaves the switch for the throw below, as does a value outside the enum.
        break;
    }
    throw std::out_of_range("An instant-use item cannot be of ItemType " +
                            std::to_string(static_cast<int>(record->itemType)));
}

void ItemPickup::Start()
{
    audioSource = GetComponent<AudioSource>();
    boxCollider = GetComponent<BoxCollider>();
    particleEffect = GetComponent<ParticleSystem>();
    const Vector3 placed = transform().position();
    // The bob's ends are fixed here in world space: placed at height 1 with distance 0.2, the item
    // moves between 1.2 and 0.8. While it floats, a position set from elsewhere is overwritten.
    top = placed + Vector3(0.0f, distance, 0.0f);
    bottom = placed - Vector3(0.0f, distance, 0.0f);
    if (type == Type::WeaponItem)
        weaponBase = GetComponent<Weapon::WeaponBase>();
}

void ItemPickup::Update()
{
    if (itemFloat)
        ApplyFloatingEffect();
    if (itemRotate)
        ApplyRotationEffect();
    if (automaticPickup)
        PickUpItem();
}

void ItemPickup::ApplyFloatingEffect()
{
    if (floatPercent < 1.0f) {
        // At the default speed of 0.5 one leg between the ends takes two seconds.
        floatPercent += Time::deltaTime() * floatLerpSpeed;
        const Vector3& from = direction == Direction::Up ? top : bottom;
        const Vector3& to = direction == Direction::Up ? bottom : top;
        // The clamp keeps a long frame from carrying the item past the end. Direction::Up travels
        // from `top` to `bottom`, so the first leg starts at the top.
        transform().SetPosition(from + (to - from) * Mathf::Clamp01(floatPercent));
    }
    if (floatPercent >= 1.0f) {
        floatPercent = 0.0f;
        direction = direction == Direction::Up ? Direction::Down : Direction::Up;
    }
}

void ItemPickup::ApplyRotationEffect()
{
    transform().Rotate(rotationAxis * (rotationSpeed * Time::deltaTime()), true);
}

void ItemPickup::PickUpItem()
{
    if (!collidedObject.hasCollided)
        return;
    Player::HumanoidInventory* inventory = collidedObject.humanoidInventory.get();
    const Player::HumanoidCore* core = collidedObject.humanoidCore.get();
    // Counts are read from the inventory the core refers to; limits come from the inventory
    // component found on the root, which also receives the item. Both must exist, even for an
    // instant-use item.
    const Player::HumanoidInventory* counted = core != nullptr ? core->humanoidInventory.get() : nullptr;
    if (inventory == nullptr || counted == nullptr)
        return;
    switch (type) {
    case Type::InventoryItem:
        // At the limit the item stays in the scene; with a limit of 5, a fifth item is taken and a
        // sixth refused.
        if (counted->ItemCount() >= inventory->itemLimit)
            return;
        inventory->AddItem(inventoryItem);
        break;
    case Type::WeaponItem:
        if (counted->WeaponCount() >= inventory->weaponLimit)
            return;
        if (!weaponBase) {
            Debug::LogError(Format("[ItemPickup] {0} is a weapon item without a weapon", name()));
            return;
        }
        inventory->AddWeapon(*weaponBase);
        break;
    case Type::InstantUseItem:
        // An item without a record is not consumed.
        if (!UseInstantly(name(), inventoryItem.get(), collidedObject.humanoidHealth.get()))
            return;
        break;
    default:
        return;
    }
    // Only successful hand-overs get here; every refusal has returned above.
    if (pickupSound && audioSource)
        audioSource->PlayOneShot(pickupSound);
    if (meshRenderer)
        meshRenderer->SetEnabled(false);
    if (boxCollider)
        boxCollider->SetEnabled(false);
    if (particleEffect) {
        particleEffect->Stop(true);
        particleEffect->Clear(true);
    }
    // Stops Update, so the item cannot be handed over again on the next frame.
    SetEnabled(false);
    ResetCollision();
}

void ItemPickup::OnTriggerEnter(Collider& other)
{
    ProcessCollision(other);
}

void ItemPickup::ProcessCollision(Collider& other)
{
    if (!other.CompareTag("Player") && !other.CompareTag("Bone"))
        return;
    // The collider may sit on a limb deep in the hierarchy, while the humanoid's components are
    // looked up on its root.
    GameObject& candidate = other.transform().root().gameObject();
    // One humanoid can enter with several colliders; repeats are ignored so they do not start
    // further timers.
    if (collidedObject.hasCollided && collidedObject.gameObject == &candidate)
        return;
    auto* core = candidate.GetComponent<Player::HumanoidCore>();
    auto* health = candidate.GetComponent<Player::HumanoidHealth>();
    auto* inventory = candidate.GetComponent<Player::HumanoidInventory>();
    if (core == nullptr || health == nullptr || inventory == nullptr)
        return;
    // A different humanoid replaces the one remembered before.
    collidedObject = {true, candidate, *core, *health, *inventory};
    // Instant-use items take no inventory room, so the limits do not matter.
    if (type == Type::InstantUseItem)
        return;
    const Player::HumanoidInventory* counted = core->humanoidInventory.get();
    if (counted == nullptr)
        return;
    if (counted->WeaponCount() >= inventory->weaponLimit)
        StartCoroutine(PickupMessageTimer());
    if (counted->ItemCount() >= inventory->itemLimit)
        StartCoroutine(PickupMessageTimer());
}

// Room made during the wait still lets Update hand the item over; afterwards the humanoid has to
// enter the trigger again.
Routine ItemPickup::PickupMessageTimer()
{
    co_await WaitForSeconds{pickupMessageCooldown};
    ResetCollision();
}

void ItemPickup::ResetCollision()
{
    collidedObject.hasCollided = false;
    // Cleared so that the same humanoid passes the repeat check on its next entry.
    collidedObject.gameObject = nullptr;
    collidedObject.humanoidCore = nullptr;
}

} // namespace Gaitwerk::Core
