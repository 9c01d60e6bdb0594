#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/AnimationEvent.h"
#include "engine/anim/AnimatorConditionMode.h"
#include "engine/anim/AnimatorControllerParameterType.h"
#include "engine/anim/HumanBodyBones.h"
#include "engine/anim/Motion.h"

#include <string>
#include <vector>

// An animator's state machine as plain data, authored in content and shared by the animators that
// use it. Times inside a state are normalised: 0 is the state's start, 1 one pass of its clip.
//
// Every member has a default so that content can name only what it sets.
struct AnimatorController
{
    struct Parameter
    {
        std::string name{};
        AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
        // The start value of any type: a bool or trigger is set when it is not 0.
        float defaultValue = 0.0f;
    };

    struct Condition
    {
        AnimatorConditionMode mode = AnimatorConditionMode::If;
        std::string parameter{};
        float threshold = 0.0f;
    };

    // Taken when every condition holds and, with an exit time, when the source state reaches it: a
    // looping state offers an exit time below 1 once in every pass, otherwise the transition stays
    // open from the exit time on.
    struct Transition
    {
        std::string destination{};
        std::vector<Condition> conditions{};
        bool hasExitTime = false;
        float exitTime = 0.75f;
        // The cross-fade, in passes of the source state.
        float duration = 0.25f;
    };

    using Event = AnimationEvent;
    using CurveKey = AnimationCurveKey;
    using Curve = AnimationCurve;

    struct State
    {
        std::string name{};
        // The pose it plays; with a motion, the motion's length and looping replace the two below.
        Motion motion{};
        // Seconds of one pass at speed 1; a state without a clip (length 0) lasts 1 s.
        float length = 1.0f;
        float speed = 1.0f;
        bool loop = false;
        // Besides the motion's own; a curve here takes the place of the motion's for its parameter.
        std::vector<Event> events{};
        std::vector<Curve> curves{};
        std::vector<Transition> transitions{};
    };

    enum class Blending
    {
        // The layer's pose replaces the pose below it by the layer's weight.
        Override,
        // The layer adds its clips' change from their first frame to the pose below it.
        Additive,
    };

    struct Layer
    {
        std::string name{};
        // Empty or unknown: the first state.
        std::string defaultState{};
        float weight = 1.0f;
        Blending blending = Blending::Override;
        // The bones the layer animates; empty means all of them.
        std::vector<HumanBodyBones> mask{};
        // The animator's object gets OnAnimatorIK(layer) every frame.
        bool ikPass = false;
        std::vector<State> states{};
        // Checked before the current state's own; never taken to the state already playing.
        std::vector<Transition> anyStateTransitions{};
    };

    std::vector<Parameter> parameters{};
    std::vector<Layer> layers{};
    // The clips' horizontal hips motion moves the animator's object.
    bool rootMotion = false;
};
