/*
 * Builds a complete humanoid in the scene from code, so that the kit's tests need no asset. The
 * constructor creates the object tree from the root down, then attaches the animator, and last
 * hands the finished parts to the core. The avatar's bone paths, the object names used by the
 * constructor and the limb helpers, and the controller's state names form one set and have to
 * change together. The public pointers are shortcuts into the scene for tests to read and adjust.
 */
#pragma once

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/Avatar.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "kit/player/AnimationListener.h"
#include "kit/player/HumanoidCore.h"
#include "kit/player/HumanoidInventory.h"
#include "kit/player/IKControl.h"
#include "kit/player/RagdollHelper.h"
#include "kit/player/TransformPathMaker.h"

#include <memory>
#include <string>
#include <vector>

// The layers the kit's tests put things on.
struct TestLayers
{
    static constexpr int kIgnoreRaycast = 2;
    static constexpr int kWater = 4;
    static constexpr int kGround = 8;
    static constexpr int kHumanoid = 9;

    // Names only the ground and humanoid layers. Lookups by name need this first, such as the
    // "Ground" mask from which WaypointWalkerFixture builds its navigation mesh.
    static void Install()
    {
        LayerMask::SetLayerName(kGround, "Ground");
        LayerMask::SetLayerName(kHumanoid, "Humanoid");
    }
};

// A small humanoid assembled as the kit expects it: a root with the core and the inventory, a model
// child with the animator, body, capsule, path maker, animation listener, ragdoll helper and audio
// source, and below it the hips (box), spine (a body with no collider) and head (sphere) bodies of the
// ragdoll, on the layer rays skip. The model stands on its origin.
struct TestHumanoid
{
    using Core = Gaitwerk::Player::HumanoidCore;

    // Measured from the model's origin, since the armature between them gets no offset. The feet
    // depend on it: 1.0 - 0.05 - 0.42 - 0.43 puts the ankles 0.1 above the origin, and the toes at
    // 0.05.
    static constexpr float kHipsHeight = 1.0f;

    // The parameter and state names the core and the ragdoll helper use; the model rests in
    // "Grounded", "Airborne" stands for any other state.
    static AnimatorController Controller(bool rootMotion = false)
    {
        using Type = AnimatorControllerParameterType;
        AnimatorController controller;
        controller.parameters = {
            {"Grounded", Type::Bool},
            {"Speed", Type::Float},
            {"HoldingWeapon", Type::Bool},
            {"Swimming", Type::Bool},
            {"State", Type::Float, 1.0f},
            {"Move", Type::Float},
            {"AxisX", Type::Float},
            {"AxisY", Type::Float},
            {"Jump Standing", Type::Trigger},
            {"Jump Forward", Type::Trigger},
            {"CanAttack", Type::Bool},
            {"CanAttackCombo", Type::Bool},
            {"CanAttackComboFinish", Type::Bool},
            {"LeftFootCurve", Type::Float, 1.0f},
            {"RightFootCurve", Type::Float, 1.0f},
        };
        AnimatorController::Layer base{.name = "Base Layer", .defaultState = "Grounded", .ikPass = true};
        // Exit time 1 with no blend lets a get-up state play through once and then switch straight
        // to "Grounded". "Airborne" has no such transition, so the model does not leave it by
        // itself.
        const AnimatorController::Transition backOnFeet{
            .destination = "Grounded", .hasExitTime = true, .exitTime = 1.0f, .duration = 0.0f};
        base.states = {
            {.name = "Grounded", .loop = true},
            {.name = "Airborne", .loop = true},
            {.name = "Get Up Front", .transitions = {backOnFeet}},
            {.name = "Get Up Back", .transitions = {backOnFeet}},
        };
        controller.layers = {base};
        controller.rootMotion = rootMotion;
        return controller;
    }

    // Maps each bone to its path below the model, which is where the animator sits. Every path
    // must spell out the real chain of parents: the left foot is
    // "Armature/Hips/LeftUpperLeg/LeftLowerLeg/LeftFoot". Renaming or reparenting a joint in the
    // constructor, Leg or Arm therefore needs the same change here.
    static std::shared_ptr<const Avatar> MakeAvatar()
    {
        auto avatar = std::make_shared<Avatar>();
        avatar->Map(HumanBodyBones::Hips, "Armature/Hips");
        avatar->Map(HumanBodyBones::Spine, "Armature/Hips/Spine");
        avatar->Map(HumanBodyBones::Head, "Armature/Hips/Spine/Head");
        // The side is put in front of each part, so "Left" and "Foot" give both the bone's name
        // and the last piece of its path.
        for (const char* side : {"Left", "Right"}) {
            const std::string s = side;
            const std::string leg = "Armature/Hips/" + s + "UpperLeg/" + s + "LowerLeg/" + s + "Foot";
            avatar->Map(*HumanBoneFromName(s + "UpperLeg"), "Armature/Hips/" + s + "UpperLeg");
            avatar->Map(*HumanBoneFromName(s + "LowerLeg"),
                        "Armature/Hips/" + s + "UpperLeg/" + s + "LowerLeg");
            avatar->Map(*HumanBoneFromName(s + "Foot"), leg);
            avatar->Map(*HumanBoneFromName(s + "Toes"), leg + "/" + s + "Toes");
            const std::string arm = "Armature/Hips/Spine/" + s + "UpperArm";
            avatar->Map(*HumanBoneFromName(s + "UpperArm"), arm);
            avatar->Map(*HumanBoneFromName(s + "LowerArm"), arm + "/" + s + "LowerArm");
            avatar->Map(*HumanBoneFromName(s + "Hand"), arm + "/" + s + "LowerArm/" + s + "Hand");
        }
        return avatar;
    }

    // Silence of 4410 samples at 44100 per second in one channel, so a clip lasts 0.1 seconds.
    static std::shared_ptr<const AudioClip> Clip(const std::string& name)
    {
        return std::make_shared<AudioClip>(name, std::vector<float>(4410, 0.0f), 44100, 1);
    }

    // The core is added before the model exists, so its references are filled in only at the end.
    // A test whose components must wake with everything set wraps the call in BeginConstruction
    // and EndConstruction, as WaypointWalkerFixture does. The controller is taken by value and
    // moved into the animator, so each humanoid has its own.
    explicit TestHumanoid(const Vector3& position, AnimatorController controller = Controller())
    {
        GameObject& root = GameObject::Create("Humanoid");
        root.transform().SetPosition(position);
        core = &root.AddComponent<Core>();
        inventory = &root.AddComponent<Gaitwerk::Player::HumanoidInventory>();

        model = &GameObject::Create("Model", &root.transform());
        // The tag marks the model as a player by default. A test that wants a non-player character
        // sets both this tag and the core's humanoidType, as the weapon tests do.
        model->SetTag("Player");
        model->SetLayer(TestLayers::kHumanoid);
        body = &model->AddComponent<Rigidbody>();
        // Contacts could otherwise tip the upright capsule over.
        body->constraints = RigidbodyConstraints::FreezeRotation;
        capsule = &model->AddComponent<CapsuleCollider>();
        capsule->radius = 0.3f;
        pathMaker = &model->AddComponent<Gaitwerk::Player::TransformPathMaker>();
        listener = &model->AddComponent<Gaitwerk::Player::AnimationListener>();
        ragdoll = &model->AddComponent<Gaitwerk::Player::RagdollHelper>();
        ragdoll->pB = core;
        audio = &model->AddComponent<AudioSource>();
        audio->playOnAwake = false;

        aimHelper = &GameObject::Create("AimHelper", &model->transform()).transform();
        // At 1.4 this lies between the spine at 1.3 and the head at 1.7. TestWeapon hangs its
        // weapons from this transform, so moving it moves every barrel.
        aimHelper->SetLocalPosition({0, 1.4f, 0});
        armature = &GameObject::Create("Armature", &model->transform()).transform();
        hips = &Bone("Hips", armature, {0, kHipsHeight, 0});
        hips->gameObject().AddComponent<BoxCollider>().size = {0.3f, 0.2f, 0.2f};
        spine = &Bone("Spine", hips, {0, 0.3f, 0});
        head = &Bone("Head", spine, {0, 0.4f, 0});
        head->gameObject().AddComponent<SphereCollider>().radius = 0.12f;
        // The sign mirrors the limb across the model's middle: -1 places the left side at negative
        // X.
        leftFoot = &Leg("Left", -1.0f);
        rightFoot = &Leg("Right", 1.0f);
        leftHand = &Arm("Left", -1.0f);
        rightHand = &Arm("Right", 1.0f);

        // The bones exist before the animator looks them up.
        animator =
            &model->AddComponent<Animator>(std::make_shared<const AnimatorController>(std::move(controller)));
        animator->SetAvatar(MakeAvatar());

        core->playerAnimator = animator;
        core->ragdollHelper = ragdoll;
        core->transformToRotate = model->transform();
        core->aimHelper = aimHelper;
        core->aimHelperSpine = spine;
        core->hipsParent = armature;
        core->audioSource = audio;
        // Hips, spine and head are the joints made by Bone, which gives them a body. The limbs
        // come from Joint and have none, so they cannot be listed here.
        core->boneRb = {hips->GetComponent<Rigidbody>(), spine->GetComponent<Rigidbody>(),
                        head->GetComponent<Rigidbody>()};
        // Each mask has one bit per layer: the ground alone is 1 << 8 = 256, and ground with water
        // is 256 + 16 = 272. None of the four includes the humanoid layer or the one for the
        // ragdoll bones, so queries using them pass over the humanoid's own parts.
        core->groundLayers = 1 << TestLayers::kGround;
        core->frontLayers = (1 << 0) | (1 << TestLayers::kGround);
        core->detectableLayers = (1 << TestLayers::kGround) | (1 << TestLayers::kWater);
        core->upwardsSensorLayerMask = 1 << 0;
    }

    // Relies on the body that Bone added to the hips; it is looked up on each call, not stored.
    Rigidbody& HipsBody() const { return *hips->GetComponent<Rigidbody>(); }

    // None of these pointers owns anything. The objects belong to the scene and stay there when
    // this struct goes away, and a pointer is no longer usable once a test destroys its object.
    Core* core = nullptr;
    Gaitwerk::Player::HumanoidInventory* inventory = nullptr;
    GameObject* model = nullptr;
    Rigidbody* body = nullptr;
    CapsuleCollider* capsule = nullptr;
    Gaitwerk::Player::TransformPathMaker* pathMaker = nullptr;
    Gaitwerk::Player::AnimationListener* listener = nullptr;
    Gaitwerk::Player::RagdollHelper* ragdoll = nullptr;
    AudioSource* audio = nullptr;
    Animator* animator = nullptr;
    Transform* aimHelper = nullptr;
    Transform* armature = nullptr;
    Transform* hips = nullptr;
    Transform* spine = nullptr;
    Transform* head = nullptr;
    Transform* leftFoot = nullptr;
    Transform* rightFoot = nullptr;
    Transform* leftHand = nullptr;
    Transform* rightHand = nullptr;

private:
    // Hip to ankle 0.9 below the hips, the knee a little forward so that the foot can still reach down;
    // the toes 0.05 below the ankle.
    Transform& Leg(const std::string& side, float sign)
    {
        // The bend leaves slack for the foot to reach down. Thigh and shin are about 0.446 and
        // 0.455 long, together 0.90, while hip joint and ankle are only 0.85 apart. The forward
        // 0.15 of the knee is taken back by the shin, so the ankle ends right under the hip joint.
        Transform& upper = Joint(side + "UpperLeg", hips, {0.1f * sign, -0.05f, 0});
        Transform& lower = Joint(side + "LowerLeg", &upper, {0, -0.42f, 0.15f});
        Transform& foot = Joint(side + "Foot", &lower, {0, -0.43f, -0.15f});
        Joint(side + "Toes", &foot, {0, -0.05f, 0});
        return foot;
    }
    // Hanging from the top of the spine, the hand 0.55 below the shoulder.
    Transform& Arm(const std::string& side, float sign)
    {
        // The shoulder is at 1.3 + 0.25 = 1.55 and the hand at 1.0. The elbow lies 0.03 behind the
        // line between them, so the arm is never quite straight.
        Transform& upper = Joint(side + "UpperArm", spine, {0.2f * sign, 0.25f, 0});
        Transform& lower = Joint(side + "LowerArm", &upper, {0, -0.28f, -0.03f});
        return Joint(side + "Hand", &lower, {0, -0.27f, 0.03f});
    }
    // Creates a plain joint with neither body nor collider. The position is relative to the
    // parent, so the offsets along a limb add up.
    static Transform& Joint(const std::string& name, Transform* parent, const Vector3& localPosition)
    {
        Transform& joint = GameObject::Create(name, parent).transform();
        joint.SetLocalPosition(localPosition);
        return joint;
    }
    // A joint that also takes part in the ragdoll. Its body starts kinematic, so gravity and
    // contacts do not pull it away from its parent while the humanoid stands. Colliders are left
    // to the caller, because the spine has none.
    static Transform& Bone(const std::string& name, Transform* parent, const Vector3& localPosition)
    {
        Transform& bone = Joint(name, parent, localPosition);
        bone.gameObject().SetLayer(TestLayers::kIgnoreRaycast);
        bone.gameObject().AddComponent<Rigidbody>().isKinematic = true;
        return bone;
    }
};
