/*
 * Builds a humanoid skeleton of plain objects under the fixture's model and records the path of
 * each bone in an Avatar. A test passes its controller to Rig, ticks, and then reads the pose back
 * through BoneOf or PitchOf. Swing and Hold make one-bone clips whose turns about X are in the
 * same degrees that PitchOf returns.
 */
#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/anim/BlendTree.h"
#include "tests/engine_anim/AnimatorFixture.h"

#include <gmock/gmock.h>

#include <cmath>
#include <memory>
#include <string>

// A stick figure 1.8 high on the model object, every bone mapped, bind rotations all identity:
// the legs hang straight down, the arms too, the head looks along +Z.
class SkeletonFixture : public AnimatorFixture
{
protected:
    // Bones are made parents first, because Bone looks the parent up by path among the objects
    // already there. Offsets are local to the parent: a foot ends at 1.0 - 0.45 - 0.45 = 0.1 above
    // the model's origin. The left side lies at negative X.
    SkeletonFixture()
    {
        auto avatar = std::make_shared<Avatar>();
        Bone(*avatar, HumanBodyBones::Hips, "Hips", nullptr, {0, 1.0f, 0});
        Bone(*avatar, HumanBodyBones::Spine, "Spine", "Hips", {0, 0.1f, 0});
        Bone(*avatar, HumanBodyBones::Chest, "Chest", "Hips/Spine", {0, 0.2f, 0});
        Bone(*avatar, HumanBodyBones::Neck, "Neck", "Hips/Spine/Chest", {0, 0.3f, 0});
        Bone(*avatar, HumanBodyBones::Head, "Head", "Hips/Spine/Chest/Neck", {0, 0.1f, 0});
        for (const auto& [side, x] : {std::pair<std::string, float>{"Left", -1.0f}, {"Right", 1.0f}}) {
            const std::string chest = "Hips/Spine/Chest";
            Bone(*avatar, Human(side + "UpperArm"), side + "UpperArm", chest.c_str(), {0.2f * x, 0.25f, 0});
            Bone(*avatar, Human(side + "LowerArm"), side + "LowerArm",
                 (chest + "/" + side + "UpperArm").c_str(), {0, -0.3f, 0});
            Bone(*avatar, Human(side + "Hand"), side + "Hand",
                 (chest + "/" + side + "UpperArm/" + side + "LowerArm").c_str(), {0, -0.3f, 0});
            Bone(*avatar, Human(side + "UpperLeg"), side + "UpperLeg", "Hips", {0.1f * x, 0, 0});
            Bone(*avatar, Human(side + "LowerLeg"), side + "LowerLeg", ("Hips/" + side + "UpperLeg").c_str(),
                 {0, -0.45f, 0});
            Bone(*avatar, Human(side + "Foot"), side + "Foot",
                 ("Hips/" + side + "UpperLeg/" + side + "LowerLeg").c_str(), {0, -0.45f, 0});
        }
        // The map is filled through the local pointer and from here on shared as const.
        this->avatar = avatar;
    }

    // Makes the animator with the skeleton's bone map.
    Animator& Rig(AnimatorController controller)
    {
        Animator& animator = Make(std::move(controller));
        animator.SetAvatar(avatar);
        return animator;
    }

    // The bone must be mapped and its object still in place, since the result of Find is
    // dereferenced unchecked.
    Transform& BoneOf(HumanBodyBones bone) const { return *model.transform().Find(avatar->PathOf(bone)); }

    // A clip turning one bone about X from `from` to `to` degrees over its pass.
    static std::shared_ptr<const AnimationClip> Swing(HumanBodyBones bone, float from, float to,
                                                      float length = 1.0f, bool loop = true)
    {
        auto clip = std::make_shared<AnimationClip>();
        clip->length = length;
        clip->loop = loop;
        // The keys stand at 0 and 1 whatever the length, so a longer clip turns more slowly
        // through the same angles.
        clip->tracks.push_back(
            {bone, {{0.0f, Quaternion::Euler(from, 0, 0)}, {1.0f, Quaternion::Euler(to, 0, 0)}}});
        return clip;
    }
    static std::shared_ptr<const AnimationClip> Hold(HumanBodyBones bone, float degrees)
    {
        // Equal keys give the same angle at any time in the pass.
        return Swing(bone, degrees, degrees);
    }

    // The bone's local turn about X in degrees (for poses that only turn about X).
    float PitchOf(HumanBodyBones bone) const
    {
        const Quaternion q = BoneOf(bone).localRotation();
        // A turn by t about X has x = sin(t/2) and w = cos(t/2), so atan2 yields half the angle in
        // radians. For 90 degrees both are 0.7071, atan2 gives 0.7854, and doubling and converting
        // gives 90. A negated quaternion is the same rotation but reads 360 degrees away.
        return 2.0f * std::atan2(q.x, q.w) * 57.29578f;
    }

    std::shared_ptr<const Avatar> avatar;

private:
    // The name has to be a known bone name, as the result is dereferenced without a check.
    static HumanBodyBones Human(const std::string& name) { return *HumanBoneFromName(name); }

    void Bone(Avatar& map, HumanBodyBones bone, const std::string& name, const char* parentPath,
              const Vector3& localPosition)
    {
        Transform* parent = parentPath == nullptr ? &model.transform() : model.transform().Find(parentPath);
        GameObject& object = GameObject::Create(name, parent);
        object.transform().SetLocalPosition(localPosition);
        // The stored path is relative to the model, for example "Hips/Spine", the form that Find
        // takes in BoneOf.
        map.Map(bone, parentPath == nullptr ? name : std::string(parentPath) + "/" + name);
    }
};
