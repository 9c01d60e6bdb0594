#include "content/player/HumanoidBody.h"

#include "content/audio/SynthesizedClips.h"
#include "content/player/HumanoidModel.h"
#include "content/player/HumanoidRagdoll.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "game/configs/ConfigAssets.h"
#include "kit/player/AnimationListener.h"
#include "kit/player/HumanoidCore.h"
#include "kit/player/HumanoidFootsteps.h"
#include "kit/player/HumanoidHealth.h"
#include "kit/player/HumanoidInventory.h"
#include "kit/player/IKControl.h"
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
// The figure's feet pass within this of each other in a stride; apart, they are further.
constexpr float kFeetTogether = 0.3f;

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
    core.groundLayers = LayerMask::GetMask({"Default", "Ground", "Boat"});
    core.frontLayers = LayerMask::GetMask({"Default", "Ground", "Boat"});
    core.detectableLayers = LayerMask::GetMask({"Default", "Ground", "Water"});
    core.upwardsSensorLayerMask = LayerMask::GetMask({"Default", "Ground"});
    core.advancedSettings.swimBuoyancyCentreOffset = kChestHeight;
    core.advancedSettings.swimAudio = SynthesizedClips::SwimStrokes();
    core.advancedSettings.splashAudio = SynthesizedClips::Splash();
}

// Feet on the ground that the rays find, weighted by the clips' foot curves; the pelvis sinks to
// the lower foot, since the figure stands with straight legs.
void AddFootPlacement(GameObject& model, const Animator& animator, HumanoidCore& core)
{
    auto& ik = model.AddComponent<Gaitwerk::Player::IKControl>();
    ik.humanoidCore = core;
    ik.head = animator.GetBoneTransform(HumanBodyBones::Head);
    ik.environmentLayer = LayerMask::GetMask({"Default", "Ground", "Boat"});
    ik.enableFeetIkPelvisAdjustment = true;
    core.ikControl = ik;
}

void AddFootsteps(GameObject& root, const Animator& animator)
{
    auto& steps = root.AddComponent<Gaitwerk::Player::HumanoidFootsteps>();
    steps.leftFoot = animator.GetBoneTransform(HumanBodyBones::LeftFoot);
    steps.rightFoot = animator.GetBoneTransform(HumanBodyBones::RightFoot);
    steps.factor = kFeetTogether;
    Gaitwerk::Player::HumanoidFootsteps::AudioClips& clips = steps.audioClips;
    clips.defaultAudioClip = SynthesizedClips::StepDefault();
    clips.dirtAudioClip = SynthesizedClips::StepSand();
    clips.woodAudioClip = SynthesizedClips::StepWood();
    clips.waterAudioClip = SynthesizedClips::StepWater();
}
} // namespace

HumanoidBody::Parts HumanoidBody::Build(const std::string& name, const Vector3& position,
                                        const Vector3& eulerAngles)
{
    GameObject& root = GameObject::Create(name);
    root.transform().SetPosition(position);
    root.transform().SetEulerAngles(eulerAngles);
    auto& core = root.AddComponent<HumanoidCore>();
    root.AddComponent<Gaitwerk::Player::HumanoidInventory>();
    root.AddComponent<Gaitwerk::Player::HumanoidHealth>().humanoidCore = core;

    GameObject& model = GameObject::Create("Model", &root.transform());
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
    core.aimHelper = aimHelper;
    core.aimHelperSpine = chest;
    core.audioSource = audio;
    HumanoidRagdoll::Build(animator, core);
    AddFootPlacement(model, animator, core);
    AddFootsteps(root, animator);
    return {root, model, core, animator, figure};
}
