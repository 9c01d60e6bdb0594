/*
 * Builds a ragdoll for the game's humanoid figure and lets the physics run on it. The fixture lays
 * a floor, and Assemble puts together the core, the model with its kit components and the
 * animator, then calls HumanoidRagdoll::Build, which fills the core's list of bone bodies. The
 * tests work from that list: its layers and joints at rest, its behaviour when dropped, and its
 * emptiness for a figure without bones.
 */
#include "content/player/HumanoidModel.h"
#include "content/player/HumanoidRagdoll.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "game/configs/ConfigAssets.h"
#include "kit/player/HumanoidCore.h"
#include "kit/player/HumanoidInventory.h"
#include "kit/player/RagdollHelper.h"
#include "kit/player/TransformPathMaker.h"
#include "tests/support/EngineFixture.h"

#include <map>

namespace {
using Gaitwerk::Player::HumanoidCore;
using Gaitwerk::Player::RagdollHelper;
using Bone = HumanBodyBones;

// The figure of the game's model file with the parts of the kit that the ragdoll works with, on a
// wide floor whose top is at height 0.
class HumanoidRagdollTest : public EngineFixture
{
protected:
    // Step length in seconds for the dropped ragdoll: 300 steps make 6 seconds of game time.
    static constexpr float kStep = 0.02f;

    HumanoidRagdollTest()
    {
        LayerMask::SetLayerName(8, "Ground");
        GameObject& floor = GameObject::Create("Floor");
        floor.SetLayer(8);
        // The box is 1 high, so its centre goes half a unit below the height wanted for the top.
        floor.transform().SetPosition({0, -0.5f, 0});
        floor.AddComponent<BoxCollider>().size = {40, 1, 40};
    }

    // The order matters: the avatar has to be set before bones can be looked up, and the core
    // needs its animator, helper and aim references before the ragdoll is built. Call this before
    // BoneOf or Hips, which use the pointers it sets.
    HumanoidCore& Assemble(const Vector3& at)
    {
        GameObject& root = GameObject::Create("Humanoid");
        root.transform().SetPosition(at);
        core = &root.AddComponent<HumanoidCore>();
        root.AddComponent<Gaitwerk::Player::HumanoidInventory>();
        model = &GameObject::Create("Model", &root.transform());
        const HumanoidModel figure = HumanoidModel::Build(*model, ConfigAssets::DataDir());
        model->AddComponent<Rigidbody>().constraints = RigidbodyConstraints::FreezeRotation;
        model->AddComponent<CapsuleCollider>().radius = 0.3f;
        model->AddComponent<Gaitwerk::Player::TransformPathMaker>();
        auto& helper = model->AddComponent<RagdollHelper>();
        // The helper and the core refer to each other: this is one direction, core->ragdollHelper
        // below is the other.
        helper.pB = core;
        animator = &model->AddComponent<Animator>(AnimatorControllerReader::Read(
            ConfigAssets::DataDir(), "humanoid/controller.json", "humanoid/clips"));
        animator->SetAvatar(figure.avatar);
        Transform& aim = GameObject::Create("AimHelper", &model->transform()).transform();
        aim.SetLocalPosition({0, 1.4f, 0});
        core->playerAnimator = animator;
        core->ragdollHelper = helper;
        core->transformToRotate = model->transform();
        core->aimHelper = aim;
        core->aimHelperSpine = animator->GetBoneTransform(Bone::Spine);
        // Bit 8 is the mask for layer 8, the one the floor was put on.
        core->groundLayers = 1 << 8;
        HumanoidRagdoll::Build(*animator, *core);
        return *core;
    }

    Transform& BoneOf(Bone bone) const { return *animator->GetBoneTransform(bone); }
    // Relies on the hips being first in the list, which the first test checks.
    Rigidbody& Hips() const { return *core->boneRb.front(); }

    // These point at objects of the scene, which the fixture does not delete. They are null until
    // Assemble has run.
    HumanoidCore* core = nullptr;
    GameObject* model = nullptr;
    Animator* animator = nullptr;
};

TEST_F(HumanoidRagdollTest, EveryMainBoneGetsABodyOnIgnoreRaycastJoinedToTheOneAbove)
{
    Assemble(Vector3::zero());
    // Eleven bodies joined into one tree need ten joints: each body but the hips hangs on another.
    // The count at the end checks that.
    ASSERT_EQ(core->boneRb.size(), 11u);
    EXPECT_EQ(core->boneRb.front().get(), BoneOf(Bone::Hips).GetComponent<Rigidbody>());
    EXPECT_EQ(core->hipsParent.get(), &model->transform());
    const int ignoreRaycast = LayerMask::NameToLayer("Ignore Raycast");
    int joints = 0;
    for (const Ref<Rigidbody>& body : core->boneRb) {
        // Until the ragdoll is switched on, the bodies are kinematic and do not fall.
        EXPECT_TRUE(body->isKinematic) << body->name();
        EXPECT_EQ(body->gameObject().layer(), ignoreRaycast) << body->name();
        if (const Joint* joint = body->GetComponent<Joint>()) {
            ++joints;
            EXPECT_TRUE(joint->connectedBody) << body->name();
            EXPECT_EQ(joint->connectedBody->transform().IsChildOf(model->transform()), true);
        }
    }
    EXPECT_EQ(joints, 10);
}

TEST_F(HumanoidRagdollTest, DroppedRagdollComesToRestJoinedOnTheFloor)
{
    Assemble({0, 3, 0});
    // The distances of joined bones in the figure.
    std::map<const Transform*, float> reach;
    // Measured before the first step, while the figure is still as built. Each body with a joint
    // gets an entry, so the lookups after the fall find a real distance.
    for (const Ref<Rigidbody>& body : core->boneRb)
        if (const Joint* joint = body->GetComponent<Joint>())
            reach[&body->transform()] =
                Vector3::Distance(body->transform().position(), joint->connectedBody->transform().position());
    // The figure runs for a tenth of a second before it goes limp, so the switch happens on a
    // character already in motion.
    Step(5, kStep);
    core->ToggleRagdoll();
    ASSERT_EQ(core->ragdollHelper->state, RagdollHelper::RagdollState::ragdolled);
    // A push, so that it does not just fold up in place.
    Hips().SetVelocity({2, 0, 1});
    Step(300, kStep);

    for (const Ref<Rigidbody>& body : core->boneRb) {
        // The solver leaves the limbs a few centimetres a second of tremble.
        EXPECT_LT(body->velocity().magnitude(), 0.2f) << body->name();
        // Heights are of the bone origins, with the floor's top at 0: 5 cm below is tolerated, and
        // half a metre or more means the body is propped up or still standing.
        EXPECT_GT(body->position().y, -0.05f) << body->name() << " sank into the floor";
        EXPECT_LT(body->position().y, 0.5f) << body->name() << " is not lying down";
        if (const Joint* joint = body->GetComponent<Joint>()) {
            const float apart =
                Vector3::Distance(body->transform().position(), joint->connectedBody->transform().position());
            // The joints may stretch by up to 3 cm over the distance in the built figure; more
            // means that the ragdoll is coming apart.
            EXPECT_LT(apart, reach[&body->transform()] + 0.03f) << body->name();
        }
    }
    // The hips carry no joint of their own and are held to half the speed allowed for the limbs.
    EXPECT_LT(Hips().velocity().magnitude(), 0.1f);
}

TEST_F(HumanoidRagdollTest, FigureWithoutHipsHasNoRagdollAndSaysSo)
{
    GameObject& root = GameObject::Create("Humanoid");
    auto& bare = root.AddComponent<HumanoidCore>();
    GameObject& figure = GameObject::Create("Figure", &root.transform());
    // This animator gets neither an avatar nor a controller, so it has no Hips bone to offer.
    // Build must then leave the list empty and log an error that starts with the name of the
    // animator's object.
    auto& noBones = figure.AddComponent<Animator>();
    HumanoidRagdoll::Build(noBones, bare);
    EXPECT_TRUE(bare.boneRb.empty());
    EXPECT_TRUE(log.Contains(LogType::Error, "Figure: the figure has no Hips bone; it has no ragdoll"));
}

} // namespace
