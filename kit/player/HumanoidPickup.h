#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class GameObject;
class ParticleSystem;

namespace Gaitwerk::Core {
class ItemPickup;
}

namespace Gaitwerk::Weapon {
class WeaponBase;
}

namespace Gaitwerk::Player {

class HumanoidCore;
class HumanoidHealth;
class HumanoidInventory;

// Picks up the item ("Item"-tagged, with an ItemPickup) that the humanoid's body touches: every
// frame with `automaticPickup`, otherwise when the player's pick-up key asks. It sits where the
// body's contacts arrive, on the model with the rigid body, and finds the humanoid's core, health
// and inventory on the model or above it. While the weapon list is full nothing is taken this way;
// the item limit is the item's own pick-up's to keep.
class HumanoidPickup : public Behaviour
{
public:
    // The item touched in the latest physics step.
    struct CollidedWith
    {
        Ref<GameObject> gameObject;
        bool isItem = false;
        Ref<Core::ItemPickup> itemPickup;
        Ref<Weapon::WeaponBase> weaponBase;
        Ref<ParticleSystem> particleSystem;
    };

    void Start() override;
    void Update() override;
    void OnCollisionStay(const Collision& other) override;
    // Any contact ending forgets the touched item; one still touching is noted again next step.
    void OnCollisionExit(const Collision& other) override;

    // Takes the touched item: into the inventory, into the weapons, or used at once and destroyed.
    void PickUpItem();

    // Found when it starts.
    Ref<HumanoidCore> humanoidCore;
    Ref<HumanoidHealth> humanoidHealth;
    Ref<HumanoidInventory> humanoidInventory;
    bool automaticPickup = true;
    CollidedWith collidedWith;

private:
    // False, logged, for an item without a record, which stays where it lies.
    bool UseInstantItem(Core::ItemPickup& item);
    void ProcessCollision(const Collision& other);
    void ResetCollision();

    bool hasCollidedWith = false;
};

} // namespace Gaitwerk::Player
