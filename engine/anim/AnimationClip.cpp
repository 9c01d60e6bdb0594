/*
 * Evaluates a clip at a normalised time. Sample and SampleHipsPosition ask Bracket for a start key
 * and a blend factor, and touch the following key only when the factor is above 0. Bracket needs
 * at least one key, so both rule out empty lists first.
 */
#include "engine/anim/AnimationClip.h"

#include "engine/anim/Pose.h"

#include <algorithm>

namespace {
// The pair of keys around `time` and the blend factor between them.
template <typename Key>
std::pair<const Key*, float> Bracket(const std::vector<Key>& keys, float time)
{
    // Negated so that a NaN time also lands on the first key. Past this test `next` cannot be the
    // first key, so `next - 1` is valid.
    if (!(time > keys.front().time))
        return {&keys.front(), 0.0f};
    const auto next =
        std::find_if(keys.begin(), keys.end(), [time](const Key& key) { return key.time >= time; });
    if (next == keys.end())
        return {&keys.back(), 0.0f};
    const Key& from = *(next - 1);
    const float span = next->time - from.time;
    // Keys at 0.2 and 0.6 with time 0.3 give 0.25. Two keys at one time make a step: that time
    // still gives the first, anything later starts from the second.
    return {&from, span > 0.0f ? (time - from.time) / span : 1.0f};
}
} // namespace

void AnimationClip::Sample(float normalizedTime, Pose& pose) const
{
    for (const BoneTrack& track : tracks) {
        if (track.keys.empty())
            continue;
        const auto [from, t] = Bracket(track.keys, normalizedTime);
        const Quaternion value =
            t > 0.0f ? Quaternion::Slerp(from->value, (from + 1)->value, t) : from->value;
        pose.Set(track.bone, value);
    }
    if (!hipsPosition.empty())
        pose.SetHipsPosition(SampleHipsPosition(normalizedTime));
}

Vector3 AnimationClip::SampleHipsPosition(float normalizedTime) const
{
    if (hipsPosition.empty())
        return Vector3::zero();
    const auto [from, t] = Bracket(hipsPosition, normalizedTime);
    return t > 0.0f ? Vector3::LerpUnclamped(from->value, (from + 1)->value, t) : from->value;
}

const AnimationCurve* AnimationClip::FindCurve(const std::string& parameter) const
{
    for (const AnimationCurve& curve : curves)
        if (curve.parameter == parameter)
            return &curve;
    return nullptr;
}
