#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "kit/core/scriptables/InventoryDatabase.h"

#include <memory>
#include <string>

class AudioClip;
class AudioSource;
class BoxCollider;
class MeshRenderer;
class ParticleSystem;

namespace Gaitwerk::Player {
class HumanoidCore;
class HumanoidHealth;
class HumanoidInventory;
} // namespace Gaitwerk::Player

namespace Gaitwerk::Weapon {
class WeaponBase;
}

namespace Gaitwerk::Core {

// A pick-up item lying in the scene: it bobs and spins about where it was placed, remembers the
// humanoid that walks into its trigger and, with `automaticPickup`, puts itself into that humanoid
// (healing it, or into its inventory within the inventory's limits). Picked up this way it stays
// where it lay, hidden and switched off. Humanoids also pick it up by touch (HumanoidPickup).
class ItemPickup : public Behaviour
{
public:
    using Item = Scriptables::InventoryDatabase::Item;

    enum class Type
    {
        InstantUseItem = 0,
        WeaponItem = 1,
        InventoryItem = 2,
    };
    enum class Direction
    {
        Up = 0,
        Down = 1,
    };

    // The humanoid that last walked into the trigger.
    struct CollidedObject
    {
        bool hasCollided = false;
        Ref<GameObject> gameObject;
        Ref<Player::HumanoidCore> humanoidCore;
        Ref<Player::HumanoidHealth> humanoidHealth;
        Ref<Player::HumanoidInventory> humanoidInventory;
    };

    // Uses an item at once: a health item heals `health`, armour does nothing, a weapon record
    // throws std::out_of_range. False, with an error line, for an item without a record.
    static bool UseInstantly(const std::string& itemName, const Item* record, Player::HumanoidHealth* health);

    void Start() override;
    // Bobbing, spinning, then the own pick-up.
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    Type type = Type::InstantUseItem;
    // Nothing reads them.
    int inventoryId = 0;
    int weaponId = 0;
    // Half the height of the bobbing, in metres.
    float distance = 0.0f;
    bool automaticPickup = false;
    // Hidden by the own pick-up.
    Ref<MeshRenderer> meshRenderer;
    std::shared_ptr<const Item> inventoryItem;
    // Nothing shows it.
    std::string pickupMessage = "You picked up an item.";
    // Seconds after which a humanoid that could not take the item is forgotten.
    float pickupMessageCooldown = 10.0f;
    std::shared_ptr<const AudioClip> pickupSound;
    // Found when it starts.
    Ref<BoxCollider> boxCollider;
    Ref<ParticleSystem> particleEffect;
    // Weapon items only: the weapon the item is.
    Ref<Weapon::WeaponBase> weaponBase;
    CollidedObject collidedObject;
    bool itemFloat = true;
    // Share of one bob travelled per second.
    float floatLerpSpeed = 0.5f;
    bool itemRotate = true;
    // Degrees per second.
    float rotationSpeed = 25.0f;
    // In the item's own axes.
    Vector3 rotationAxis{0.0f, -1.0f, 0.0f};

private:
    void PickUpItem();
    void ProcessCollision(Collider& other);
    void ResetCollision();
    Routine PickupMessageTimer();
    void ApplyFloatingEffect();
    void ApplyRotationEffect();

    Ref<AudioSource> audioSource;
    Vector3 top;
    Vector3 bottom;
    float floatPercent = 0.0f;
    Direction direction = Direction::Up;
};

} // namespace Gaitwerk::Core
