#pragma once

#include "engine/anim/BlendTree.h"
#include "engine/anim/Motion.h"
#include "engine/math/Vector3.h"

#include <string>
#include <vector>

class Animator;
struct Pose;

// Reads what a state's motion gives at a normalised time: its length, its pose, its curves, its
// events and its hips position. Blend trees read their parameters from the animator. Nothing here
// allocates but the event list the caller owns.
class MotionSampler
{
public:
    using EventList = std::vector<const std::string*>;

    explicit MotionSampler(const Animator& animator) : _animator(animator) {}

    // Whether [previous, now) holds the point of the first pass, or of any pass when looping.
    static bool Passes(double previous, double now, double point, bool loop);

    // Seconds of one pass: a tree's children's lengths averaged by their weights.
    float Length(const Motion& motion) const;
    bool Loops(const Motion& motion) const;
    // Writes the motion's pose at `time` (in passes) into a cleared `pose`; with `additive`, each
    // clip's change from its first frame instead.
    void Sample(const Motion& motion, double time, bool additive, Pose& pose) const;
    // The motion's value of a curve; false when none of its clips has that curve. Tree children
    // without it count with `fallback`.
    bool Curve(const Motion& motion, double time, const std::string& parameter, float fallback,
               float& value) const;
    // A tree fires only the events of its heaviest child, so blended steps do not fire twice.
    void Events(const Motion& motion, double previous, double now, EventList& events) const;
    Vector3 HipsPosition(const Motion& motion, double time) const;
    // How far the hips moved from `previous` to `now`, passes of a looping motion included.
    Vector3 HipsDelta(const Motion& motion, double previous, double now) const;

private:
    BlendTree::Weights WeightsOf(const BlendTree& tree) const;
    // The hips at a time within one pass, 1 being the pass's end (not the next pass's start).
    Vector3 HipsWithinPass(const Motion& motion, float time) const;

    const Animator& _animator;
};
