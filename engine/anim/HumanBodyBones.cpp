/*
 * Converts between bones and their names through one table, by index one way and by linear search
 * the other.
 */
#include "engine/anim/HumanBodyBones.h"

#include <array>

namespace {
// The order must match the enum, as a bone's value is its index here.
constexpr std::array<std::string_view, kHumanBoneCount> kNames = {
    "Hips",          "Spine",        "Chest",        "Neck",          "Head",          "LeftShoulder",
    "LeftUpperArm",  "LeftLowerArm", "LeftHand",     "RightShoulder", "RightUpperArm", "RightLowerArm",
    "RightHand",     "LeftUpperLeg", "LeftLowerLeg", "LeftFoot",      "LeftToes",      "RightUpperLeg",
    "RightLowerLeg", "RightFoot",    "RightToes",
};
} // namespace

std::string_view HumanBoneName(HumanBodyBones bone)
{
    const int index = static_cast<int>(bone);
    // LastBone and values outside the enum give an empty name.
    return index >= 0 && index < kHumanBoneCount ? kNames[index] : std::string_view{};
}

std::optional<HumanBodyBones> HumanBoneFromName(std::string_view name)
{
    for (int i = 0; i < kHumanBoneCount; ++i)
        if (kNames[i] == name)
            return static_cast<HumanBodyBones>(i);
    return std::nullopt;
}
