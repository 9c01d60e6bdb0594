/*
 * Blends poses whose bones may be only partly defined. A weight of 0 means the stored rotation or
 * position carries no meaning, so the blending steps weigh each value by it. A sum runs Clear,
 * then Accumulate per child, then Normalize; until Normalize the summed rotations need not be unit
 * quaternions.
 */
#include "engine/anim/Pose.h"

#include <cmath>

namespace {
Quaternion Scaled(const Quaternion& q, float s)
{
    return {q.x * s, q.y * s, q.z * s, q.w * s};
}

Quaternion Normalized(const Quaternion& q)
{
    const float length = std::sqrt(Quaternion::Dot(q, q));
    // A sum that cancels out to nothing has no direction; it becomes the identity instead of a
    // division by zero.
    return length > 1e-12f ? Scaled(q, 1.0f / length) : Quaternion::identity();
}

// The share of the other side once both sides' weights are counted.
float ShareOf(float other, float t, float combined)
{
    return combined > 0.0f ? t * other / combined : 0.0f;
}
} // namespace

void Pose::Clear()
{
    weights.fill(0.0f);
    hipsWeight = 0.0f;
}

void Pose::Set(HumanBodyBones bone, const Quaternion& rotation)
{
    const int index = static_cast<int>(bone);
    rotations[index] = rotation;
    weights[index] = 1.0f;
}

void Pose::SetHipsPosition(const Vector3& position)
{
    hipsPosition = position;
    hipsWeight = 1.0f;
}

void Pose::CrossFade(const Pose& other, float t)
{
    for (int i = 0; i < kHumanBoneCount; ++i) {
        const float combined = weights[i] * (1.0f - t) + other.weights[i] * t;
        // With weights 1 and 0.5 at t = 0.5, combined is 0.75 and share is 1/3. If this pose lacks
        // the bone, share is 1 and the other's rotation is taken whole.
        const float share = ShareOf(other.weights[i], t, combined);
        if (share > 0.0f)
            rotations[i] = Quaternion::Slerp(rotations[i], other.rotations[i], share);
        weights[i] = combined;
    }
    const float combined = hipsWeight * (1.0f - t) + other.hipsWeight * t;
    const float share = ShareOf(other.hipsWeight, t, combined);
    if (share > 0.0f)
        hipsPosition = Vector3::LerpUnclamped(hipsPosition, other.hipsPosition, share);
    hipsWeight = combined;
}

void Pose::Accumulate(const Pose& other, float weight)
{
    for (int i = 0; i < kHumanBoneCount; ++i) {
        const float w = other.weights[i] * weight;
        if (!(w > 0.0f))
            continue;
        Quaternion q = other.rotations[i];
        // q and -q are the same rotation but would cancel in a sum, so the sign is flipped to
        // match what is already there.
        if (weights[i] > 0.0f && Quaternion::Dot(rotations[i], q) < 0.0f)
            q = Scaled(q, -1.0f);
        const Quaternion sum = weights[i] > 0.0f ? rotations[i] : Quaternion{0, 0, 0, 0};
        rotations[i] = {sum.x + q.x * w, sum.y + q.y * w, sum.z + q.z * w, sum.w + q.w * w};
        weights[i] += w;
    }
    const float w = other.hipsWeight * weight;
    if (w > 0.0f) {
        hipsPosition = (hipsWeight > 0.0f ? hipsPosition : Vector3::zero()) + other.hipsPosition * w;
        hipsWeight += w;
    }
}

void Pose::Normalize()
{
    for (int i = 0; i < kHumanBoneCount; ++i)
        if (weights[i] > 0.0f)
            rotations[i] = Normalized(rotations[i]);
    // Must come before the cap below, as the division needs the full sum of weights.
    if (hipsWeight > 0.0f)
        hipsPosition = hipsPosition / hipsWeight;
    // A sum over weights that add to 1 defines each value as much as its children did on average.
    for (float& weight : weights)
        weight = weight > 1.0f ? 1.0f : weight;
    hipsWeight = hipsWeight > 1.0f ? 1.0f : hipsWeight;
}

void Pose::MakeRelativeTo(const Pose& reference)
{
    // Bones missing from the reference keep their full rotation.
    for (int i = 0; i < kHumanBoneCount; ++i)
        if (weights[i] > 0.0f && reference.weights[i] > 0.0f)
            rotations[i] = Quaternion::Inverse(reference.rotations[i]) * rotations[i];
    if (hipsWeight > 0.0f && reference.hipsWeight > 0.0f)
        hipsPosition = hipsPosition - reference.hipsPosition;
}
