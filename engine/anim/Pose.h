#pragma once

#include "engine/anim/HumanBodyBones.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <array>

// Local rotations of the humanoid bones and the hips' local position, each with the weight (0..1)
// with which this pose defines it: a clip defines only the bones it has tracks for, a blend or a
// fade may define a bone partly. Fixed size, so poses live on the stack and sampling allocates
// nothing.
struct Pose
{
    std::array<Quaternion, kHumanBoneCount> rotations{};
    std::array<float, kHumanBoneCount> weights{};
    Vector3 hipsPosition{};
    float hipsWeight = 0.0f;

    // Defines nothing.
    void Clear();
    void Set(HumanBodyBones bone, const Quaternion& rotation);
    void SetHipsPosition(const Vector3& position);

    // Each value becomes the blend from this pose toward `other` by t (0..1), weighted by how much
    // each side defines it; the weights blend linearly.
    void CrossFade(const Pose& other, float t);
    // Adds `other` with `weight` to a weighted sum; Normalize ends the sum. Rotations are summed in
    // one hemisphere, which blends the few close rotations of a blend tree well.
    void Accumulate(const Pose& other, float weight);
    void Normalize();
    // Each value becomes the change from `reference` to it (the reference's inverse first).
    void MakeRelativeTo(const Pose& reference);
};
