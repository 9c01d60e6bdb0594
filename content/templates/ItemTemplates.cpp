/*
 * Builds the pick-up items and puts them into the world. Each builder starts from a mesh object,
 * lets MakeItem add the shared parts and then fills in its own record and pick-up type; Register
 * ties the builders to their paths. Place clones whatever template a path holds, while
 * AsWeaponItem works on an object that already exists and adds the parts it lacks.
 */
#include "content/templates/ItemTemplates.h"

#include "content/audio/SynthesizedClips.h"
#include "content/models/LowPolyMesh.h"
#include "content/world/Props.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "kit/core/ItemPickup.h"
#include "kit/core/scriptables/InventoryDatabase.h"

#include <memory>

namespace {
using Gaitwerk::Core::ItemPickup;
using Gaitwerk::Core::Scriptables::ItemType;
using Item = ItemPickup::Item;

// The health kit's description repeats this number as text, so the two have to change together.
constexpr int kHealthBoost = 35;
const Color kCrossRed{0.86f, 0.12f, 0.14f, 1.0f};
const Color kBadgeGold{1.0f, 0.78f, 0.2f, 1.0f};
constexpr float kBobHeight = 0.08f;

// A soft ring of sparks around the item, so it reads as something to take.
void AddGlow(GameObject& item, const Color& colour)
{
    auto& glow = item.AddComponent<ParticleSystem>();
    glow.shape = ParticleSystem::Shape::Sphere;
    glow.radius = 0.3f;
    // At 8 sparks a second, each living 1.1 seconds on average, about 9 are in the air at a time.
    glow.rateOverTime = 8.0f;
    glow.startLifetime = {0.8f, 1.4f};
    glow.startSpeed = {0.05f, 0.2f};
    glow.startSize = {0.06f, 0.12f};
    glow.startColor = colour;
    // Negative, so the sparks drift upwards. They also shrink and fade to a clear white, which
    // keeps them from vanishing abruptly at the end of their life.
    glow.gravityModifier = -0.05f;
    glow.colorAtDeath = {1, 1, 1, 0};
    glow.sizeAtDeath = 0.3f;
}

// The parts every item has: tag, box, voice, glow and its pick-up; the box's size is the item's.
ItemPickup& MakeItem(GameObject& root, const Vector3& boxSize, bool trigger, const Color& glow)
{
    root.SetTag("Item");
    auto& box = root.AddComponent<BoxCollider>();
    box.size = boxSize;
    box.isTrigger = trigger;
    // Keeps the source silent when the item appears.
    root.AddComponent<AudioSource>().playOnAwake = false;
    AddGlow(root, glow);
    auto& item = root.AddComponent<ItemPickup>();
    item.distance = kBobHeight;
    // Looked up on the root itself, so the mesh must be in place before MakeItem is called; both
    // builders create the root with Props::Part first.
    item.meshRenderer = root.GetComponent<MeshRenderer>();
    item.pickupSound = SynthesizedClips::StarsClick();
    return item;
}

std::shared_ptr<const Mesh> CrossMesh()
{
    LowPolyMesh mesh;
    // Two bars with x and y swapped, crossing at the same centre.
    mesh.AddBox({0, 0, 0}, {0.5f, 0.16f, 0.16f});
    mesh.AddBox({0, 0, 0}, {0.16f, 0.5f, 0.16f});
    return mesh.ToMesh("HealthCross");
}

std::shared_ptr<const Mesh> BadgeMesh()
{
    LowPolyMesh mesh;
    mesh.AddPrism({0, 0, -0.03f}, {0, 0, 0.03f}, 0.22f, 0.22f, 6);
    // The raised middle begins at z = 0.03, exactly where the plate ends, so no gap shows between
    // them.
    mesh.AddPrism({0, 0, 0.03f}, {0, 0, 0.06f}, 0.12f, 0.1f, 6);
    return mesh.ToMesh("RangeBadge");
}

GameObject& BuildHealthKit()
{
    GameObject& root = Props::Part("HealthKit", CrossMesh(), kCrossRed, nullptr);
    ItemPickup& item = MakeItem(root, {0.6f, 0.6f, 0.6f}, true, {1.0f, 0.5f, 0.5f, 0.9f});
    auto record = std::make_shared<Item>();
    record->name = "Health Kit";
    record->description = "Gives back 35 health.";
    record->itemType = ItemType::Health;
    record->healthBoost = kHealthBoost;
    record->itemSounds.useSound = SynthesizedClips::WearingCloth();
    item.type = ItemPickup::Type::InstantUseItem;
    // The record is filled in completely before this move, which leaves the local pointer empty;
    // nothing may use it afterwards.
    item.inventoryItem = std::move(record);
    item.automaticPickup = true;
    return root;
}

GameObject& BuildRangeBadge()
{
    GameObject& root = Props::Part("RangeBadge", BadgeMesh(), kBadgeGold, nullptr);
    ItemPickup& item = MakeItem(root, {0.5f, 0.5f, 0.2f}, false, {1.0f, 0.9f, 0.5f, 0.9f});
    auto record = std::make_shared<Item>();
    record->name = "Range Badge";
    record->description = "Proof of a visit to the range.";
    record->itemType = ItemType::Armor;
    item.type = ItemPickup::Type::InventoryItem;
    item.inventoryItem = std::move(record);
    return root;
}
} // namespace

void ItemTemplates::Register()
{
    Resources::RegisterOnce(kHealthKit, Template("HealthKit", &BuildHealthKit));
    Resources::RegisterOnce(kRangeBadge, Template("RangeBadge", &BuildRangeBadge));
}

GameObject* ItemTemplates::Place(const std::string& path, const Vector3& position, Transform* parent)
{
    const Template* found = Resources::Load(path);
    if (found == nullptr) {
        Debug::LogError(Format("[ItemTemplates] No template at \"{0}\"; nothing is placed there", path));
        return nullptr;
    }
    return &Instantiate(*found, position, Quaternion::identity(), parent);
}

void ItemTemplates::AsWeaponItem(GameObject& weapon)
{
    weapon.SetTag("Item");
    // On display: it bobs and spins in place instead of falling.
    if (auto* body = weapon.GetComponent<Rigidbody>())
        body->isKinematic = true;
    // A weapon with a particle system of its own keeps that one and gets no glow. Together with
    // the check for an ItemPickup below, this lets the function run twice on one weapon without
    // doubling its parts.
    if (weapon.GetComponent<ParticleSystem>() == nullptr)
        AddGlow(weapon, {0.6f, 0.85f, 1.0f, 0.9f});
    auto* item = weapon.GetComponent<ItemPickup>();
    if (item == nullptr)
        item = &weapon.AddComponent<ItemPickup>();
    // On a pick-up that was already there, just the type and the bob height are overwritten; its
    // other settings stay.
    item->type = ItemPickup::Type::WeaponItem;
    item->distance = kBobHeight;
}
