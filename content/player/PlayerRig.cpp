/*
 * Builds the fishing gear and hands it to one FishingController on the model. The rod hangs from
 * the right hand, the spare rods and the fish holder from the chest, and the float stands outside
 * the hierarchy. The parts are made first, since the controller takes references to them, and the
 * tap zone is bound last because its callbacks call the controller.
 */
#include "content/player/PlayerRig.h"

#include "content/models/Upright.h"
#include "content/player/FollowRotation.h"
#include "content/player/RodModels.h"
#include "content/world/Props.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/PointerEventTrigger.h"
#include "game/configs/RodConfig.h"
#include "game/fishing/FishingController.h"
#include "game/fishing/Rod.h"
#include "game/fishing/RodBackPack.h"
#include "game/fishing/RodFloat.h"

namespace {
// In front of the chest for a fish held in both hands.
const Vector3 kFishHands{0.0f, 0.0f, 0.35f};
constexpr float kFloatRadius = 0.08f;
// An impulse divided by the mass gives the launch speed, so this value goes together with
// kPowerMultiplier: at 0.1 the full-power 0.55 would give 5.5 m/s instead of 11.
constexpr float kFloatMass = 0.05f;

// Falls back to the model's own transform when the figure lacks the bone, as the boneless capsule
// does. The gear is then still built, with its offsets measured from the model's origin.
Transform& BoneOrBody(const Animator& animator, HumanBodyBones bone, Transform& body)
{
    Transform* found = animator.GetBoneTransform(bone);
    return found != nullptr ? *found : body;
}
} // namespace

FishingController& PlayerRig::Build(GameObject& model, Animator& animator, GameObject* tapZone,
                                    const RodConfig& rods)
{
    Transform& body = model.transform();
    Transform& chest = BoneOrBody(animator, HumanBodyBones::Chest, body);
    Rod& rod = BuildRod(BoneOrBody(animator, HumanBodyBones::RightHand, body), body);
    RodBackPack& backRods = BuildBackRods(chest, rods);
    GameObject& hands = GameObject::Create("FishHands", &chest);
    hands.transform().SetLocalPosition(kFishHands);

    auto& controller = model.AddComponent<FishingController>();
    controller._animator = animator;
    controller._rod = rod;
    controller._rodBackpack = backRods;
    controller._startFisingTapZone = tapZone;
    controller._fishDropLayer = LayerMask::GetMask({"Default", "Ground"});
    controller._fishHands = hands.transform();
    // The tap zone is optional; without one the controller is complete but gets no pointer events
    // from here.
    if (tapZone != nullptr)
        BindTapZone(*tapZone, controller);
    return controller;
}

// The model, tip and line are children of the rod object, so they follow the hand through its
// animation. The grip and the turn in the fist are set on that parent, which leaves the tip's
// offset simply a distance along the rod's own y axis.
Rod& PlayerRig::BuildRod(Transform& hand, Transform& body)
{
    GameObject& object = GameObject::Create("Rod", &hand);
    object.transform().SetLocalPosition(kGrip);
    object.transform().SetLocalEulerAngles(kRodInFist);
    RodModels::Build("RodModel", 0, &object.transform(), kRodCentre, Vector3::zero());
    GameObject& tip = GameObject::Create("EndOfRod", &object.transform());
    tip.transform().SetLocalPosition(kRodTip);
    tip.AddComponent<FollowRotation>().target = body;

    LineRenderer& line = Props::Line("Line", &object.transform(), kLineWidth, kLineColor);
    line.gameObject().SetActive(false);

    auto& rod = object.AddComponent<Rod>();
    rod._endOfRod = tip.transform();
    rod._rodFloat = BuildFloat(tip.transform());
    rod._line = line;
    rod._powerMultiplier = kPowerMultiplier;
    return rod;
}

RodFloat& PlayerRig::BuildFloat(const Transform& tip)
{
    GameObject& object = GameObject::Create("RodFloat");
    // The float has no parent, so it takes the tip's world position, not a local one.
    object.transform().SetPosition(tip.position());
    // A trigger itself, so that it stops on solid ground as well as on the water's trigger.
    auto& collider = object.AddComponent<SphereCollider>();
    collider.isTrigger = true;
    collider.radius = kFloatRadius;
    auto& body = object.AddComponent<Rigidbody>();
    body.mass = kFloatMass;
    // Kinematic and without gravity, the body stays where it is put until other code releases it.
    body.isKinematic = true;
    body.useGravity = false;
    // It lands spinning, yet floats upright.
    RodModels::BuildFloat("FloatModel", RodModels::kFloatHeight, &object.transform()).AddComponent<Upright>();

    auto& rodFloat = object.AddComponent<RodFloat>();
    rodFloat._rb = body;
    // The float checks for both layers, and the separate water mask lets a hit on water be told
    // from one on ground.
    rodFloat.checkLayers = LayerMask::GetMask({"Water", "Ground"});
    rodFloat.waterLayer = LayerMask::GetMask({"Water"});
    // Switched off last, once the components are added and wired.
    object.SetActive(false);
    return rodFloat;
}

RodBackPack& PlayerRig::BuildBackRods(Transform& chest, const RodConfig& rods)
{
    GameObject& object = GameObject::Create("RodBackPack", &chest);
    object.transform().SetLocalPosition(kBack);
    auto& backPack = object.AddComponent<RodBackPack>();
    // Counts the rows from 0 in table order and goes to the model builder with the row's id, so
    // reordering the table changes the number a rod is built with.
    int index = 0;
    for (const RodConfig::RodData& row : rods.RodDatas()) {
        GameObject& model =
            RodModels::Build(row.Id, index++, &object.transform(), Vector3::zero(), kBackRodTurn);
        // Keeps the id beside its model, so a rod on the back can be found by id. An empty table
        // leaves the list empty.
        backPack._data.push_back({row.Id, model});
    }
    return backPack;
}

void PlayerRig::BindTapZone(GameObject& tapZone, FishingController& controller)
{
    // Reuses a trigger already on the zone, so handlers registered there earlier stay on the same
    // component.
    auto* trigger = tapZone.GetComponent<PointerEventTrigger>();
    if (trigger == nullptr)
        trigger = &tapZone.AddComponent<PointerEventTrigger>();
    // The lambdas outlive this call, so they capture a pointer by value. The controller is also
    // passed to Add alongside the handler.
    FishingController* target = &controller;
    trigger->onPointerDown.Add(controller,
                               [target](const PointerEventData&) { target->StartFishingTapZone_OnDown(); });
    trigger->onPointerUp.Add(controller,
                             [target](const PointerEventData&) { target->StartFishingTapZone_OnUp(); });
}
