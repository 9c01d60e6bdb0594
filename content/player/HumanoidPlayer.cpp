#include "content/player/HumanoidPlayer.h"

#include "content/audio/SynthesizedClips.h"
#include "content/player/HumanoidModel.h"
#include "content/player/PlayerBody.h"
#include "content/player/PlayerRig.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/TouchControls.h"
#include "game/configs/ConfigAssets.h"
#include "game/fishing/FishingController.h"
#include "kit/player/AnimationListener.h"
#include "kit/player/HumanoidCore.h"
#include "kit/player/HumanoidInventory.h"
#include "kit/player/PlayerController.h"
#include "kit/player/RagdollHelper.h"
#include "kit/player/TransformPathMaker.h"

#include <memory>

namespace {
using Gaitwerk::Player::HumanoidCore;

constexpr float kCapsuleRadius = 0.3f;
// The buoyancy keeps this point of the body at the water line: the chest, so the head stays out.
const Vector3 kChestHeight{0, 1.3f, 0};
// Buoyancy is a force of the scene's gravity per unit of lift, so the body it floats weighs 1.
constexpr float kBodyMass = 1.0f;
// Where weapons hang and the aim turns, in front of the chest.
const Vector3 kAimHelper{0, 0.15f, 0.1f};

void AddBody(GameObject& model)
{
    auto& body = model.AddComponent<Rigidbody>();
    body.mass = kBodyMass;
    body.constraints = RigidbodyConstraints::FreezeRotation;
    auto& capsule = model.AddComponent<CapsuleCollider>();
    capsule.radius = kCapsuleRadius;
    capsule.height = 1.8f;
    capsule.center = {0, 0.9f, 0};
    // The core sets this material's friction every frame: none while moving, a firm grip at rest.
    capsule.sharedMaterial = std::make_shared<PhysicMaterial>();
    capsule.sharedMaterial->frictionCombine = PhysicMaterialCombine::Multiply;
}

void Configure(HumanoidCore& core)
{
    core.humanoidType = HumanoidCore::Type::Player;
    core.groundLayers = LayerMask::GetMask({"Default", "Ground", "Boat"});
    core.frontLayers = LayerMask::GetMask({"Default", "Ground", "Boat"});
    core.detectableLayers = LayerMask::GetMask({"Default", "Ground", "Water"});
    core.upwardsSensorLayerMask = LayerMask::GetMask({"Default", "Ground"});
    // The figure has no ragdoll bodies yet.
    core.playerFeatures.ragdollWhenFall = false;
    core.advancedSettings.swimBuoyancyCentreOffset = kChestHeight;
    core.advancedSettings.swimAudio = SynthesizedClips::SwimStrokes();
    core.advancedSettings.splashAudio = SynthesizedClips::Splash();
}
} // namespace

HumanoidPlayer::Parts HumanoidPlayer::Build(const Vector3& position, TouchControls* touch,
                                            GameObject* tapZone, const RodConfig& rods)
{
    GameObject& root = GameObject::Create("Player");
    root.transform().SetPosition(position);
    root.transform().SetEulerAngles({0, 90, 0});
    auto& core = root.AddComponent<HumanoidCore>();
    root.AddComponent<Gaitwerk::Player::HumanoidInventory>();

    GameObject& model = GameObject::Create("Model", &root.transform());
    model.SetTag("Player");
    model.SetLayer(LayerMask::NameToLayer("Humanoid"));
    const HumanoidModel figure = HumanoidModel::Build(model, ConfigAssets::DataDir());
    AddBody(model);
    auto& pathMaker = model.AddComponent<Gaitwerk::Player::TransformPathMaker>();
    pathMaker.reference = model.transform();
    model.AddComponent<Gaitwerk::Player::AnimationListener>();
    auto& ragdoll = model.AddComponent<Gaitwerk::Player::RagdollHelper>();
    ragdoll.pB = core;
    auto& audio = model.AddComponent<AudioSource>();
    audio.playOnAwake = false;
    Animator& animator = figure.AddAnimator(model, "controller.json");

    Transform* chest = animator.GetBoneTransform(HumanBodyBones::Chest);
    Transform& aimHelper =
        GameObject::Create("AimHelper", chest != nullptr ? chest : &model.transform()).transform();
    aimHelper.SetLocalPosition(kAimHelper);

    Configure(core);
    core.playerAnimator = animator;
    core.ragdollHelper = ragdoll;
    core.transformToRotate = model.transform();
    core.hipsParent = model.transform();
    core.aimHelper = aimHelper;
    core.aimHelperSpine = chest;
    core.audioSource = audio;

    FishingController& fishing = PlayerRig::Build(model, animator, tapZone, rods);
    auto& controller = root.AddComponent<Gaitwerk::Player::PlayerController>();
    controller.humanoidCore = core;
    controller.playerInput = touch;
    controller.FishingController = fishing;
    PlayerBody::Build(root, model, core, figure);
    return {root, model, core, controller, fishing};
}
