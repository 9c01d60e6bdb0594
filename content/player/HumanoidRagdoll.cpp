#include "content/player/HumanoidRagdoll.h"

#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/BallSocketJoint.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "kit/player/HumanoidCore.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {
using Bone = HumanBodyBones;

// Ball-and-socket limits in degrees: the bend about the swing axis, the bend across it, the twist.
struct Socket
{
    Vector3 axis;
    Vector3 swingAxis;
    float swing1;
    float swing2;
    float twist;
};

// A hinge about the bone's own x axis, in degrees.
struct Hinge
{
    float min;
    float max;
};

// One body of the ragdoll. Sizes fit the figure of content/data/humanoid/model.json, in the bone's
// own axes, and leave a gap between bodies that are not joined, so that the limbs start apart.
struct Part
{
    Bone bone;
    std::optional<Bone> joinedTo;
    Vector3 center;
    // A box's size; a sphere's radius is size.x.
    Vector3 size;
    bool sphere;
    float mass;
    std::optional<Socket> socket;
    std::optional<Hinge> hinge;
};

// Limbs hang along -y; a hip or shoulder swings forward and back about x and out to the side about z.
const Socket kWaist{{0, 1, 0}, {1, 0, 0}, 35.0f, 25.0f, 25.0f};
const Socket kNeck{{0, 1, 0}, {1, 0, 0}, 40.0f, 30.0f, 50.0f};
const Socket kShoulder{{0, -1, 0}, {1, 0, 0}, 80.0f, 80.0f, 40.0f};
const Socket kHip{{0, -1, 0}, {1, 0, 0}, 70.0f, 30.0f, 20.0f};
// An elbow brings the hand forward (a turn about -x), a knee takes the foot back (about +x).
const Hinge kElbow{-140.0f, 10.0f};
const Hinge kKnee{-5.0f, 140.0f};

// The trunk and the left limbs; the right limbs are their mirror images.
const Part kParts[] = {
    {Bone::Hips, std::nullopt, {0, 0, 0}, {0.30f, 0.17f, 0.2f}, false, 12.0f, std::nullopt, std::nullopt},
    {Bone::Spine, Bone::Hips, {0, 0.205f, 0}, {0.34f, 0.41f, 0.2f}, false, 16.0f, kWaist, std::nullopt},
    {Bone::Head, Bone::Spine, {0, 0.12f, 0.01f}, {0.12f, 0, 0}, true, 5.0f, kNeck, std::nullopt},
    {Bone::LeftUpperArm,
     Bone::Spine,
     {0, -0.14f, 0},
     {0.09f, 0.26f, 0.09f},
     false,
     2.5f,
     kShoulder,
     std::nullopt},
    {Bone::LeftLowerArm,
     Bone::LeftUpperArm,
     {0, -0.16f, 0},
     {0.07f, 0.3f, 0.07f},
     false,
     2.0f,
     std::nullopt,
     kElbow},
    {Bone::LeftUpperLeg, Bone::Hips, {0, -0.22f, 0}, {0.12f, 0.42f, 0.14f}, false, 8.0f, kHip, std::nullopt},
    {Bone::LeftLowerLeg,
     Bone::LeftUpperLeg,
     {0, -0.235f, 0.02f},
     {0.1f, 0.45f, 0.12f},
     false,
     5.0f,
     std::nullopt,
     kKnee},
};

// The right-hand bone of a left one; any other bone is its own mirror.
Bone Mirror(Bone bone)
{
    const std::string_view name = HumanBoneName(bone);
    if (!name.starts_with("Left"))
        return bone;
    return HumanBoneFromName("Right" + std::string(name.substr(4))).value_or(bone);
}

Part Mirrored(Part part)
{
    part.bone = Mirror(part.bone);
    if (part.joinedTo)
        part.joinedTo = Mirror(*part.joinedTo);
    return part;
}

void AddCollider(GameObject& bone, const Part& part)
{
    if (part.sphere) {
        auto& sphere = bone.AddComponent<SphereCollider>();
        sphere.center = part.center;
        sphere.radius = part.size.x;
        return;
    }
    auto& box = bone.AddComponent<BoxCollider>();
    box.center = part.center;
    box.size = part.size;
}

void AddJoint(GameObject& bone, const Part& part, Rigidbody& above)
{
    if (part.hinge) {
        auto& hinge = bone.AddComponent<HingeJoint>();
        hinge.axis = Vector3::right();
        hinge.useLimits = true;
        hinge.minAngle = part.hinge->min;
        hinge.maxAngle = part.hinge->max;
        hinge.connectedBody = above;
        return;
    }
    auto& socket = bone.AddComponent<BallSocketJoint>();
    socket.axis = part.socket->axis;
    socket.swingAxis = part.socket->swingAxis;
    socket.swing1Limit = part.socket->swing1;
    socket.swing2Limit = part.socket->swing2;
    socket.twistLimit = part.socket->twist;
    socket.connectedBody = above;
}
} // namespace

void HumanoidRagdoll::Build(const Animator& animator, Gaitwerk::Player::HumanoidCore& core)
{
    const int layer = LayerMask::NameToLayer("Ignore Raycast");
    core.boneRb.clear();
    // The core takes the first body for the hips; without them there is no ragdoll at all.
    Transform* hips = animator.GetBoneTransform(Bone::Hips);
    if (hips == nullptr) {
        Debug::LogError(Format("{0}: the figure has no Hips bone; it has no ragdoll", animator.name()));
        return;
    }
    core.hipsParent = hips->parent();
    std::vector<Part> parts;
    for (const Part& part : kParts) {
        parts.push_back(part);
        if (Mirror(part.bone) != part.bone)
            parts.push_back(Mirrored(part));
    }
    for (const Part& part : parts) {
        Transform* bone = animator.GetBoneTransform(part.bone);
        if (bone == nullptr) {
            Debug::LogError(Format("{0}: the figure has no {1} bone; the ragdoll leaves it out",
                                   animator.name(), std::string(HumanBoneName(part.bone))));
            continue;
        }
        GameObject& object = bone->gameObject();
        object.SetLayer(layer);
        AddCollider(object, part);
        auto& body = object.AddComponent<Rigidbody>();
        body.mass = part.mass;
        body.isKinematic = true;
        // Limbs settle instead of rocking for ever.
        body.drag = 0.5f;
        body.angularDrag = 5.0f;
        core.boneRb.push_back(body);
        if (!part.joinedTo)
            continue;
        Transform* above = animator.GetBoneTransform(*part.joinedTo);
        Rigidbody* aboveBody = above != nullptr ? above->GetComponent<Rigidbody>() : nullptr;
        if (aboveBody != nullptr)
            AddJoint(object, part, *aboveBody);
    }
}
