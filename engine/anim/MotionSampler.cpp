/*
 * Evaluates a motion by recursion: a clip answers directly, a tree asks its children and combines
 * or picks among their answers by weight, and an empty motion yields zero, false or nothing.
 * Weights are computed anew from the animator's present parameters wherever they are needed, so
 * the calls for one frame agree only while those parameters stay unchanged. Times count passes
 * from the state's start and are brought into one pass only where a clip or the hips are read.
 */
#include "engine/anim/MotionSampler.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Pose.h"

#include <algorithm>
#include <cmath>

namespace {
// Where a clip is read at a state time: a looping clip wraps into its pass, another holds its end.
float ClipTime(const AnimationClip& clip, double time)
{
    // 2.25 reads at 0.25, and a whole number reads at 0, the start of the next pass.
    if (clip.loop)
        return static_cast<float>(time - std::floor(time));
    return static_cast<float>(std::clamp(time, 0.0, 1.0));
}

int ChildCount(const BlendTree& tree)
{
    return std::min(static_cast<int>(tree.children.size()), BlendTree::kMaxChildren);
}
} // namespace

bool MotionSampler::Passes(double previous, double now, double point, bool loop)
{
    // The end is left out so that a point on the border of two consecutive ranges passes once, in
    // the later one.
    if (!loop)
        return previous <= point && point < now;
    // The first pass whose point is not before `previous`: from 1.9 to 2.2 with point 0.1, pass is
    // 2 and 2.1 lies inside. The lower limit of 0 keeps out passes before the start.
    const double pass = std::max(0.0, std::ceil(previous - point));
    return pass + point < now;
}

BlendTree::Weights MotionSampler::WeightsOf(const BlendTree& tree) const
{
    return tree.ComputeWeights(_animator.BlendParameter(tree.parameter),
                               _animator.BlendParameter(tree.parameterY));
}

float MotionSampler::Length(const Motion& motion) const
{
    if (motion.clip)
        return motion.clip->length;
    if (!motion.tree)
        return 0.0f;
    const BlendTree::Weights weights = WeightsOf(*motion.tree);
    float length = 0.0f;
    for (int i = 0; i < ChildCount(*motion.tree); ++i) {
        const BlendTree::Child& child = motion.tree->children[i];
        if (weights[i] > 0.0f)
            length += weights[i] * Length(child.motion) * child.timeScale;
    }
    return length;
}

bool MotionSampler::Loops(const Motion& motion) const
{
    if (motion.clip)
        return motion.clip->loop;
    if (!motion.tree)
        return false;
    // One looping child is enough, whatever its weight at the moment.
    return std::any_of(motion.tree->children.begin(), motion.tree->children.end(),
                       [this](const BlendTree::Child& child) { return Loops(child.motion); });
}

void MotionSampler::Sample(const Motion& motion, double time, bool additive, Pose& pose) const
{
    if (motion.clip) {
        motion.clip->Sample(ClipTime(*motion.clip, time), pose);
        if (additive) {
            Pose reference;
            reference.Clear();
            motion.clip->Sample(0.0f, reference);
            pose.MakeRelativeTo(reference);
        }
        return;
    }
    if (!motion.tree)
        return;
    const BlendTree::Weights weights = WeightsOf(*motion.tree);
    Pose sum;
    sum.Clear();
    for (int i = 0; i < ChildCount(*motion.tree); ++i) {
        if (!(weights[i] > 0.0f))
            continue;
        Pose child;
        child.Clear();
        // The children share one time, and each clip below wraps or clamps it by its own loop
        // flag.
        Sample(motion.tree->children[i].motion, time, additive, child);
        sum.Accumulate(child, weights[i]);
    }
    sum.Normalize();
    pose = sum;
}

bool MotionSampler::Curve(const Motion& motion, double time, const std::string& parameter, float fallback,
                          float& value) const
{
    if (motion.clip) {
        const AnimationCurve* curve = motion.clip->FindCurve(parameter);
        if (curve == nullptr)
            return false;
        value = curve->Evaluate(ClipTime(*motion.clip, time));
        return true;
    }
    if (!motion.tree)
        return false;
    const BlendTree::Weights weights = WeightsOf(*motion.tree);
    bool found = false;
    float sum = 0.0f;
    for (int i = 0; i < ChildCount(*motion.tree); ++i) {
        float childValue = fallback;
        // Children of zero weight are asked too, so whether the curve is found does not depend on
        // the parameters.
        found |= Curve(motion.tree->children[i].motion, time, parameter, fallback, childValue);
        sum += weights[i] * childValue;
    }
    if (found)
        value = sum;
    return found;
}

void MotionSampler::Events(const Motion& motion, double previous, double now, EventList& events) const
{
    if (motion.clip) {
        // The list receives pointers to names held by the clip, so they are valid only while the
        // clip lives.
        for (const AnimationEvent& event : motion.clip->events)
            if (Passes(previous, now, event.normalizedTime, motion.clip->loop))
                events.push_back(&event.functionName);
        return;
    }
    if (!motion.tree || motion.tree->children.empty())
        return;
    const BlendTree::Weights weights = WeightsOf(*motion.tree);
    // On a tie the earlier child wins.
    const int heaviest = static_cast<int>(
        std::max_element(weights.begin(), weights.begin() + ChildCount(*motion.tree)) - weights.begin());
    Events(motion.tree->children[heaviest].motion, previous, now, events);
}

Vector3 MotionSampler::HipsPosition(const Motion& motion, double time) const
{
    return HipsWithinPass(motion, Loops(motion) ? static_cast<float>(time - std::floor(time))
                                                : static_cast<float>(std::clamp(time, 0.0, 1.0)));
}

Vector3 MotionSampler::HipsWithinPass(const Motion& motion, float time) const
{
    if (motion.clip)
        return motion.clip->SampleHipsPosition(time);
    if (!motion.tree)
        return Vector3::zero();
    const BlendTree::Weights weights = WeightsOf(*motion.tree);
    Vector3 sum = Vector3::zero();
    for (int i = 0; i < ChildCount(*motion.tree); ++i)
        if (weights[i] > 0.0f)
            sum = sum + HipsWithinPass(motion.tree->children[i].motion, time) * weights[i];
    return sum;
}

Vector3 MotionSampler::HipsDelta(const Motion& motion, double previous, double now) const
{
    if (!Loops(motion) || std::floor(now) == std::floor(previous))
        return HipsPosition(motion, now) - HipsPosition(motion, previous);
    const double passes = std::floor(now) - std::floor(previous);
    const Vector3 start = HipsWithinPass(motion, 0.0f);
    const Vector3 end = HipsWithinPass(motion, 1.0f);
    // The rest of the first pass, the whole passes between, then the begun part of the last: 0.75
    // to 2.25 covers 0.25, 1 and 0.25 of a pass. Subtracting the two positions alone would lose
    // the distance of every wrap.
    return (end - HipsPosition(motion, previous)) + (end - start) * static_cast<float>(passes - 1.0) +
           (HipsPosition(motion, now) - start);
}
