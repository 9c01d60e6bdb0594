#pragma once

#include "engine/physics/Collision.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "kit/core/ItemPickup.h"
#include "kit/player/HumanoidHealth.h"
#include "kit/player/HumanoidPickup.h"
#include "kit/weapon/WeaponBase.h"
#include "tests/kit/HumanoidFixture.h"

#include <functional>
#include <memory>
#include <string>

// The fixture's humanoid with health and a pick-up on its model, and items to lay in the world as a
// scene lays them: tagged "Item", with a box collider, an audio source and a glowing effect.
class PickupFixture : public HumanoidFixture
{
protected:
    using Item = Gaitwerk::Core::ItemPickup::Item;
    using ItemPickup = Gaitwerk::Core::ItemPickup;
    using ItemType = Gaitwerk::Core::Scriptables::ItemType;
    using WeaponBase = Gaitwerk::Weapon::WeaponBase;

    PickupFixture()
    {
        health = &core.gameObject().AddComponent<Gaitwerk::Player::HumanoidHealth>();
        pickup = &humanoid.model->AddComponent<Gaitwerk::Player::HumanoidPickup>();
        Settle();
    }

    static std::shared_ptr<const Item> Record(ItemType type, int healthBoost = 0,
                                              std::shared_ptr<const AudioClip> useSound = nullptr)
    {
        auto item = std::make_shared<Item>();
        item->name = "Record";
        item->itemType = type;
        item->healthBoost = healthBoost;
        item->itemSounds.useSound = std::move(useSound);
        item->itemSounds.soundVolume = 0.5f;
        return item;
    }

    // An item lying at `position`; a trigger one is picked by walking in, a solid one by touch.
    // `configure` sets what the item reads when it starts.
    ItemPickup& LayItem(const std::string& name, ItemPickup::Type type, std::shared_ptr<const Item> record,
                        const Vector3& position = {5, 0.5f, 5}, bool trigger = false,
                        const std::function<void(ItemPickup&)>& configure = {})
    {
        GameObject& object = GameObject::Create(name);
        object.SetTag("Item");
        object.transform().SetPosition(position);
        auto& box = object.AddComponent<BoxCollider>();
        box.size = {0.4f, 0.4f, 0.4f};
        box.isTrigger = trigger;
        object.AddComponent<AudioSource>().playOnAwake = false;
        object.AddComponent<ParticleSystem>();
        object.AddComponent<MeshRenderer>();
        auto& item = object.AddComponent<ItemPickup>();
        item.type = type;
        item.inventoryItem = std::move(record);
        item.meshRenderer = object.GetComponent<MeshRenderer>();
        item.itemFloat = false;
        item.itemRotate = false;
        if (configure)
            configure(item);
        // Started, as an item of a loaded scene is, without time passing.
        Step(1, 0.0f);
        return item;
    }

    // A weapon lying in the world as its own item, with a body and a collider, `loaded` in its
    // magazine and `reserve` beside it.
    WeaponBase& LayWeapon(const std::string& name, int loaded = 12, int reserve = 24,
                          const Vector3& position = {5, 0.5f, 5})
    {
        ItemPickup& item = LayItem(name, ItemPickup::Type::WeaponItem, nullptr, position);
        item.gameObject().AddComponent<Rigidbody>().isKinematic = true;
        auto& weapon = item.gameObject().AddComponent<WeaponBase>();
        weapon.weapon = name;
        weapon.maxInClipBullets = loaded;
        Step(1, 0.0f);
        weapon.currentAmmo = loaded;
        weapon.reloadBullets = reserve;
        return weapon;
    }

    // What the physics step reports while the body touches `object`, or stops touching it.
    static Collision Touching(GameObject& object)
    {
        Collision collision;
        collision.gameObject = &object;
        collision.transform = &object.transform();
        collision.collider = object.GetComponent<BoxCollider>();
        return collision;
    }
    void Touch(GameObject& object) { pickup->OnCollisionStay(Touching(object)); }
    void Untouch(GameObject& object) { pickup->OnCollisionExit(Touching(object)); }

    // The humanoid's capsule walks into a trigger item's volume.
    void WalkInto(ItemPickup& item) { item.OnTriggerEnter(*humanoid.capsule); }

    Gaitwerk::Player::HumanoidHealth* health = nullptr;
    Gaitwerk::Player::HumanoidPickup* pickup = nullptr;
    Gaitwerk::Player::HumanoidInventory& inventory = *humanoid.inventory;
};
