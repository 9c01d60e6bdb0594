#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/AnimationEvent.h"
#include "engine/anim/HumanBodyBones.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <string>
#include <vector>

struct Pose;

// Keyframed local rotations of humanoid bones (and the hips' local position), with curves and
// events. Key times are normalised: 0 is the clip's start, 1 its end, so states and blend trees
// can play clips of different lengths in step. Keys are kept in time order.
struct AnimationClip
{
    struct RotationKey
    {
        float time = 0.0f;
        Quaternion value{};
    };
    struct PositionKey
    {
        float time = 0.0f;
        Vector3 value{};
    };
    struct BoneTrack
    {
        HumanBodyBones bone = HumanBodyBones::Hips;
        std::vector<RotationKey> keys{};
    };

    std::string name{};
    // Seconds of one pass.
    float length = 1.0f;
    bool loop = false;
    std::vector<BoneTrack> tracks{};
    std::vector<PositionKey> hipsPosition{};
    std::vector<AnimationCurve> curves{};
    std::vector<AnimationEvent> events{};

    // Writes the clip's bones at `normalizedTime` (already wrapped into 0..1) into the pose with
    // full weight; bones without a track are left as they are. Spherical between rotation keys,
    // linear between position keys, flat outside the keys.
    void Sample(float normalizedTime, Pose& pose) const;
    Vector3 SampleHipsPosition(float normalizedTime) const;
    // The curve for that parameter, or none.
    const AnimationCurve* FindCurve(const std::string& parameter) const;
};
