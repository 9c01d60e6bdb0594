#pragma once

#include <optional>
#include <string_view>

// The bones of a humanoid rig that clips, IK and the game address by role rather than by path.
// Parents come before their children, so walking the list in order visits a chain top-down.
enum class HumanBodyBones
{
    Hips,
    Spine,
    Chest,
    Neck,
    Head,
    LeftShoulder,
    LeftUpperArm,
    LeftLowerArm,
    LeftHand,
    RightShoulder,
    RightUpperArm,
    RightLowerArm,
    RightHand,
    LeftUpperLeg,
    LeftLowerLeg,
    LeftFoot,
    LeftToes,
    RightUpperLeg,
    RightLowerLeg,
    RightFoot,
    RightToes,
    LastBone,
};

inline constexpr int kHumanBoneCount = static_cast<int>(HumanBodyBones::LastBone);

std::string_view HumanBoneName(HumanBodyBones bone);
// The bone of that name ("LeftUpperArm"), or none.
std::optional<HumanBodyBones> HumanBoneFromName(std::string_view name);
