/*
 * Adds the game's own components to a finished humanoid: a Character on the root, a trigger sphere
 * with its detector on the model, and a SkinItem with an outline for the looks that have parts.
 * The Character gets the Animator and Rigidbody by lookup on the model, so both must be there
 * beforehand.
 */
#include "content/player/PlayerBody.h"

#include "content/player/HumanoidModel.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshOutline.h"
#include "engine/render/MeshRenderer.h"
#include "game/player/Character.h"
#include "game/player/CharacterDetectorCollider.h"
#include "game/player/SkinItem.h"
#include "kit/player/HumanoidCore.h"

namespace {
// The detector's sphere about the middle of the body, a little wider than the capsule.
constexpr float kDetectorRadius = 0.5f;
// With a radius of 0.5 the sphere spans heights 0.4 to 1.4 above the model's origin.
const Vector3 kDetectorCentre{0, 0.9f, 0};

SkinItemType TypeOf(const std::string& kind)
{
    if (kind == "cloth")
        return SkinItemType::cloth;
    if (kind == "face")
        return SkinItemType::face;
    if (kind == "hair")
        return SkinItemType::hair;
    // Any other kind, "body" or an unknown word alike, counts as body.
    return SkinItemType::body;
}
} // namespace

void PlayerBody::Build(GameObject& root, GameObject& model, Gaitwerk::Player::HumanoidCore& core,
                       const HumanoidModel& figure)
{
    auto& character = root.AddComponent<Character>();
    character._isPlayer = true;
    character._animator = model.GetComponent<Animator>();
    character._humanoidCore = core;
    character._rb = model.GetComponent<Rigidbody>();

    auto& sphere = model.AddComponent<SphereCollider>();
    sphere.isTrigger = true;
    sphere.radius = kDetectorRadius;
    sphere.center = kDetectorCentre;
    model.AddComponent<CharacterDetectorCollider>();
    DressLooks(figure);
}

void PlayerBody::DressLooks(const HumanoidModel& figure)
{
    for (const HumanoidModel::Look& look : figure.looks) {
        SkinItem* item = AddSkinItem(look);
        if (item == nullptr)
            continue;
        // Must come before the lookup below, which dereferences the MeshOutline without a null
        // check.
        item->InitializeOutline();
        // One band around the whole look, not one per part.
        MeshOutline& outline = *item->GetComponent<MeshOutline>();
        outline.renderers.assign(look.renderers.begin(), look.renderers.end());
        // Outlines start switched off.
        outline.SetEnabled(false);
    }
}

SkinItem* PlayerBody::AddSkinItem(const HumanoidModel::Look& look)
{
    // The item lives on the first renderer's object, so a look whose first reference is empty gets
    // none even if later ones are set.
    if (look.renderers.empty() || !look.renderers.front())
        return nullptr;
    auto& item = look.renderers.front()->gameObject().AddComponent<SkinItem>();
    item._id = look.name;
    item._skinItemType = TypeOf(look.kind);
    return &item;
}
