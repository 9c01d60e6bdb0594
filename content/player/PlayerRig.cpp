#include "content/player/PlayerRig.h"

#include "content/player/PlayerAnimator.h"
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
// The body is a 1.8 m capsule centred on the player's origin.
const Vector3 kHands{0.3f, 0.1f, 0.3f};
// The pole leans forward from the vertical; its tip is where the line starts.
constexpr float kRodLean = 50.0f;
const Vector3 kRodTip{0.0f, 1.03f, 1.23f};
const Vector3 kBack{0.0f, 0.2f, -0.42f};
const Vector3 kFishHands{0.0f, 0.05f, 0.55f};
constexpr float kFloatRadius = 0.08f;
constexpr float kFloatMass = 0.05f;
constexpr float kLineWidth = 0.01f;
} // namespace

FishingController& PlayerRig::Build(GameObject& player, GameObject* tapZone, const RodConfig& rods)
{
    Transform& body = player.transform();
    Rod& rod = BuildRod(body);
    RodBackPack& backRods = BuildBackRods(body, rods);
    GameObject& hands = GameObject::Create("FishHands", &body);
    hands.transform().SetLocalPosition(kFishHands);

    auto& controller = player.AddComponent<FishingController>();
    controller._animator = player.AddComponent<Animator>(PlayerAnimator::Controller());
    controller._rod = rod;
    controller._rodBackpack = backRods;
    controller._startFisingTapZone = tapZone;
    controller._fishDropLayer = LayerMask::GetMask({"Default", "Ground"});
    controller._fishHands = hands.transform();
    if (tapZone != nullptr)
        BindTapZone(*tapZone, controller);
    return controller;
}

Rod& PlayerRig::BuildRod(Transform& player)
{
    GameObject& object = GameObject::Create("Rod", &player);
    object.transform().SetLocalPosition(kHands);
    // Centred halfway up the leaning pole.
    RodModels::Build("RodModel", 0, &object.transform(), kRodTip * 0.5f, {kRodLean, 0, 0});
    GameObject& tip = GameObject::Create("EndOfRod", &object.transform());
    tip.transform().SetLocalPosition(kRodTip);

    GameObject& lineObject = GameObject::Create("Line", &object.transform());
    auto& line = lineObject.AddComponent<LineRenderer>();
    line.startWidth = kLineWidth;
    line.endWidth = kLineWidth;
    line.SetPositionCount(2);
    lineObject.SetActive(false);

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
    object.transform().SetPosition(tip.position());
    // A trigger itself, so that it stops on solid ground as well as on the water's trigger.
    auto& collider = object.AddComponent<SphereCollider>();
    collider.isTrigger = true;
    collider.radius = kFloatRadius;
    auto& body = object.AddComponent<Rigidbody>();
    body.mass = kFloatMass;
    body.isKinematic = true;
    body.useGravity = false;
    Props::Shape("Bobber", PrimitiveType::Sphere, {0.95f, 0.2f, 0.15f, 1.0f}, &object.transform(),
                 Vector3::zero(), Vector3::one() * (kFloatRadius * 2.0f));

    auto& rodFloat = object.AddComponent<RodFloat>();
    rodFloat._rb = body;
    rodFloat.checkLayers = LayerMask::GetMask({"Water", "Ground"});
    rodFloat.waterLayer = LayerMask::GetMask({"Water"});
    object.SetActive(false);
    return rodFloat;
}

RodBackPack& PlayerRig::BuildBackRods(Transform& player, const RodConfig& rods)
{
    GameObject& object = GameObject::Create("RodBackPack", &player);
    object.transform().SetLocalPosition(kBack);
    auto& backPack = object.AddComponent<RodBackPack>();
    int index = 0;
    for (const RodConfig::RodData& row : rods.RodDatas()) {
        // Slung across the back.
        GameObject& model =
            RodModels::Build(row.Id, index++, &object.transform(), Vector3::zero(), {0, 0, 35});
        backPack._data.push_back({row.Id, model});
    }
    return backPack;
}

void PlayerRig::BindTapZone(GameObject& tapZone, FishingController& controller)
{
    auto* trigger = tapZone.GetComponent<PointerEventTrigger>();
    if (trigger == nullptr)
        trigger = &tapZone.AddComponent<PointerEventTrigger>();
    FishingController* target = &controller;
    trigger->onPointerDown.Add(controller,
                               [target](const PointerEventData&) { target->StartFishingTapZone_OnDown(); });
    trigger->onPointerUp.Add(controller,
                             [target](const PointerEventData&) { target->StartFishingTapZone_OnUp(); });
}
