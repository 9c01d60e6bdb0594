/*
 * Plays an animator controller on a hierarchy of bones. Rebind turns the controller into run
 * state: a parameter table and one LayerRun per layer. Advance then steps the layers, takes
 * transitions and writes curves into parameters, fires the collected events, and after that poses
 * the bones and runs the IK pass. The layers share the parameter table, so a trigger used up or a
 * curve written by one layer is seen by the later ones in the same frame. A layer's current state
 * is the one playing or fading out; its next state, if set, is fading in.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/MotionSampler.h"
#include "engine/anim/TwoBoneIK.h"
#include "engine/core/CallableRegistry.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
using ParameterType = AnimatorControllerParameterType;
using Layer = AnimatorController::Layer;
using State = AnimatorController::State;
using Transition = AnimatorController::Transition;

const char* TypeText(ParameterType type)
{
    switch (type) {
    case ParameterType::Float:
        return "Float";
    case ParameterType::Int:
        return "Int";
    case ParameterType::Bool:
        return "Bool";
    case ParameterType::Trigger:
        return "Trigger";
    }
    return "";
}

// Parameters of all types are stored as a double: an Int default of 2.7 starts as 2, and a Bool or
// Trigger starts as 1 for any default but 0.
double InitialValue(const AnimatorController::Parameter& parameter)
{
    switch (parameter.type) {
    case ParameterType::Float:
        return parameter.defaultValue;
    case ParameterType::Int:
        return Mathf::TruncateToInt(parameter.defaultValue);
    case ParameterType::Bool:
    case ParameterType::Trigger:
        return parameter.defaultValue != 0.0f ? 1.0 : 0.0;
    }
    return 0.0;
}

// Times, durations and rates from callers and content: negative, NaN and infinite count as 0, so
// state times stay finite and only move forward.
double NonNegative(double value)
{
    return std::isfinite(value) && value > 0.0 ? value : 0.0;
}

// NaN becomes 0 here, so the blends further on work with weights in 0..1.
float SafeWeight(float weight)
{
    return std::isnan(weight) ? 0.0f : Mathf::Clamp01(weight);
}

// Where curves read a state: a looping state wraps into its pass, another runs on past its end.
double LocalTime(bool loop, double time)
{
    // 2.25 passes of a loop read at 0.25, and exactly 1 reads at 0, the start of the next pass.
    return loop ? time - std::floor(time) : time;
}

// Without a loop, or with an exit time of 1 or more, the total time is compared, so the answer
// stays true once reached. A looping state with an earlier exit time gets one chance per pass, in
// the step that crosses the point.
bool ExitTimeReached(bool loop, double previous, double now, float exitTime)
{
    if (!loop || !(exitTime < 1.0f))
        return now >= exitTime;
    // The latest exit point at or before now. With exitTime 0.75, a step from 1.7 to 1.8 gives
    // floor(1.05) + 0.75 = 1.75 and counts; the step from 1.8 to 1.9 gives 1.75 again, which is
    // already behind it.
    const double point = std::floor(now - exitTime) + exitTime;
    // Before the first pass gets there the point is negative: now 0.5 with exitTime 0.75 gives
    // -0.25.
    return point >= 0.0 && previous < point;
}

// The first state of that name wins; -1 means there is none.
int StateIndex(const Layer& layer, const std::string& name)
{
    for (size_t i = 0; i < layer.states.size(); ++i)
        if (layer.states[i].name == name)
            return static_cast<int>(i);
    return -1;
}

// A default name that matches no state falls back to the first one, as max turns -1 into 0. Only a
// layer without states gives -1.
int DefaultState(const Layer& layer)
{
    if (layer.states.empty())
        return -1;
    return std::max(0, StateIndex(layer, layer.defaultState));
}

// The result points into the state, so it lives no longer than the controller's data.
const AnimatorController::Curve* OwnCurve(const State& state, const std::string& parameter)
{
    for (const AnimatorController::Curve& curve : state.curves)
        if (curve.parameter == parameter)
            return &curve;
    return nullptr;
}

// Every curve parameter that a motion's clips name, once each.
void CollectCurveNames(const Motion& motion, std::vector<const std::string*>& names)
{
    // Names are compared by text, since two clips hold separate strings. The list keeps pointers
    // into the clips, which must outlive it.
    const auto add = [&](const std::string& name) {
        if (std::none_of(names.begin(), names.end(),
                         [&](const std::string* known) { return *known == name; }))
            names.push_back(&name);
    };
    if (motion.clip)
        for (const AnimationCurve& curve : motion.clip->curves)
            add(curve.parameter);
    // A child's motion may be a tree again, hence the recursion.
    if (motion.tree)
        for (const BlendTree::Child& child : motion.tree->children)
            CollectCurveNames(child.motion, names);
}

// SolveLookAt pairs entry i with its reached[i], so the two lists must agree in order and length.
constexpr HumanBodyBones kLookAtChain[] = {HumanBodyBones::Spine, HumanBodyBones::Chest, HumanBodyBones::Neck,
                                           HumanBodyBones::Head};

struct Limb
{
    HumanBodyBones upper;
    HumanBodyBones middle;
    HumanBodyBones end;
    // Which way the middle joint bends along the model's forward without a hint: knees forward,
    // elbows back.
    float bend;
};

// StartIKGoals pairs row i with _ikGoals[i], and SolveLimb picks the row by AvatarIKGoal, so the
// rows must follow that enum's order.
constexpr Limb kLimbs[] = {
    {HumanBodyBones::LeftUpperLeg, HumanBodyBones::LeftLowerLeg, HumanBodyBones::LeftFoot, 1.0f},
    {HumanBodyBones::RightUpperLeg, HumanBodyBones::RightLowerLeg, HumanBodyBones::RightFoot, 1.0f},
    {HumanBodyBones::LeftUpperArm, HumanBodyBones::LeftLowerArm, HumanBodyBones::LeftHand, -1.0f},
    {HumanBodyBones::RightUpperArm, HumanBodyBones::RightLowerArm, HumanBodyBones::RightHand, -1.0f},
};
} // namespace

// No avatar is set at this point, so BindBones stops before it needs the transform; parameters and
// layers are usable from here on.
Animator::Animator(std::shared_ptr<const AnimatorController> controller) : _controller(std::move(controller))
{
    Rebind();
}

void Animator::Awake()
{
    // Called for its effect: the system it installs is what calls Advance.
    AnimationSystem::Get();
}

// Starts over: parameters return to their defaults and layers to their default states, even if the
// same controller is given again.
void Animator::SetRuntimeAnimatorController(std::shared_ptr<const AnimatorController> controller)
{
    _controller = std::move(controller);
    Rebind();
}

// Parameters and playing states carry on; only the bones and the bind pose are looked up again.
void Animator::SetAvatar(std::shared_ptr<const Avatar> avatar)
{
    _avatar = std::move(avatar);
    BindBones();
}

// Finds the bones by their avatar paths and records the bind pose from the hierarchy as it stands
// at the call. A bone that is not found stays null and gets an identity rotation.
void Animator::BindBones()
{
    _bones = {};
    _bindPose.Clear();
    if (!_avatar)
        return;
    const Transform& root = transform();
    for (int i = 0; i < kHumanBoneCount; ++i) {
        const std::string& path = _avatar->bonePaths[i];
        Transform* bone = path.empty() ? nullptr : root.Find(path);
        _bones[i] = bone;
        _bindPose.Set(static_cast<HumanBodyBones>(i),
                      bone != nullptr ? bone->localRotation() : Quaternion::identity());
    }
    const Transform* hips = Bone(HumanBodyBones::Hips);
    // The hips are the one bone whose position is animated, so theirs is recorded too.
    _bindPose.SetHipsPosition(hips != nullptr ? hips->localPosition() : Vector3::zero());
    // The object's forward in the head bone's own axes. Multiplied by the head's later rotation,
    // it tells where the face points, however the bone's axes lie.
    if (const Transform* head = Bone(HumanBodyBones::Head))
        _headForward = Quaternion::Inverse(head->rotation()) * root.forward();
}

// Null stands both for a value outside the bone range and for a bone that binding did not find, so
// callers need a single test.
Transform* Animator::GetBoneTransform(HumanBodyBones bone) const
{
    const int index = static_cast<int>(bone);
    return index >= 0 && index < kHumanBoneCount ? _bones[index].get() : nullptr;
}

// Rebuilds the run state in the controller's order, so that one index serves both _parameters and
// the controller's parameters, and likewise for the layers.
void Animator::Rebind()
{
    BindBones();
    _parameters.clear();
    _layers.clear();
    if (!_controller)
        return;
    for (const AnimatorController::Parameter& parameter : _controller->parameters) {
        const double value = InitialValue(parameter);
        // The same number goes in twice: as the current value, and as the default that SampleCurve
        // falls back on.
        _parameters.push_back({StringToHash(parameter.name), parameter.type, value, value});
    }
    // The parameters must be in place by now, because CurveParametersOf looks up their indices.
    for (const Layer& layer : _controller->layers) {
        LayerRun run;
        run.weight = SafeWeight(layer.weight);
        run.current.state = DefaultState(layer);
        // An empty mask stands for the whole body.
        if (layer.mask.empty())
            run.mask.set();
        // Entries outside the bone range are dropped; a mask made up of nothing else leaves the
        // layer without bones.
        for (const HumanBodyBones bone : layer.mask)
            if (static_cast<int>(bone) >= 0 && static_cast<int>(bone) < kHumanBoneCount)
                run.mask.set(static_cast<int>(bone));
        // Collected once here instead of in each frame; entry i belongs to state i.
        for (const State& state : layer.states)
            run.curveParameters.push_back(CurveParametersOf(state));
        _layers.push_back(std::move(run));
    }
}

// Parameters.

int Animator::IndexOf(int id) const
{
    for (size_t i = 0; i < _parameters.size(); ++i)
        if (_parameters[i].id == id)
            return static_cast<int>(i);
    return -1;
}

// The check behind the typed getters and setters: gives the parameter's index, or -1 for an
// unknown parameter or a wrong type.
int Animator::FindParameter(int id, const std::string* name, ParameterType type) const
{
    // Without a controller (one that could not be loaded was reported then) there is nothing to name.
    if (!_controller)
        return -1;
    const int index = IndexOf(id);
    // A call by id has no name to show, so the warning prints the number.
    const auto shown = [&] { return name != nullptr ? *name : ToText(id); };
    if (index < 0) {
        Debug::LogWarning(Format("Parameter '{0}' does not exist.", shown()));
        return -1;
    }
    const ParameterType actual = _parameters[index].type;
    // Bool calls also work on a Trigger, so GetBool can tell whether one is pending. The reverse,
    // a trigger call on a Bool, is refused.
    if (actual != type && !(type == ParameterType::Bool && actual == ParameterType::Trigger)) {
        Debug::LogWarning(Format("Parameter '{0}' is not of type {1}.", shown(), TypeText(type)));
        return -1;
    }
    return index;
}

// A failed lookup reads as 0, which the typed getters return as 0 or false.
double Animator::ReadParameter(int id, const std::string* name, ParameterType type) const
{
    const int index = FindParameter(id, name, type);
    return index < 0 ? 0.0 : _parameters[index].value;
}

// Only stores the value: no state changes until Advance tests the transitions. A Float that a
// playing state's curve also drives is overwritten there.
void Animator::WriteParameter(int id, const std::string* name, ParameterType type, double value)
{
    const int index = FindParameter(id, name, type);
    if (index >= 0)
        _parameters[index].value = value;
}

// In this and the following pairs, the name form hashes its name on each call and passes it on for
// warnings; the id form expects a StringToHash result.
float Animator::GetFloat(const std::string& name) const
{
    return static_cast<float>(ReadParameter(StringToHash(name), &name, ParameterType::Float));
}

float Animator::GetFloat(int id) const
{
    return static_cast<float>(ReadParameter(id, nullptr, ParameterType::Float));
}

void Animator::SetFloat(const std::string& name, float value)
{
    WriteParameter(StringToHash(name), &name, ParameterType::Float, value);
}

void Animator::SetFloat(int id, float value)
{
    WriteParameter(id, nullptr, ParameterType::Float, value);
}

// A double holds a 32-bit integer exactly, so the round trip through the table loses nothing.
int Animator::GetInteger(const std::string& name) const
{
    return static_cast<int>(ReadParameter(StringToHash(name), &name, ParameterType::Int));
}

int Animator::GetInteger(int id) const
{
    return static_cast<int>(ReadParameter(id, nullptr, ParameterType::Int));
}

void Animator::SetInteger(const std::string& name, int value)
{
    WriteParameter(StringToHash(name), &name, ParameterType::Int, value);
}

void Animator::SetInteger(int id, int value)
{
    WriteParameter(id, nullptr, ParameterType::Int, value);
}

bool Animator::GetBool(const std::string& name) const
{
    return ReadParameter(StringToHash(name), &name, ParameterType::Bool) != 0.0;
}

bool Animator::GetBool(int id) const
{
    return ReadParameter(id, nullptr, ParameterType::Bool) != 0.0;
}

void Animator::SetBool(const std::string& name, bool value)
{
    WriteParameter(StringToHash(name), &name, ParameterType::Bool, value ? 1.0 : 0.0);
}

void Animator::SetBool(int id, bool value)
{
    WriteParameter(id, nullptr, ParameterType::Bool, value ? 1.0 : 0.0);
}

// The trigger stays set from frame to frame until a transition with a condition on it is taken or
// a call clears it; setting it twice still counts once.
void Animator::SetTrigger(const std::string& name)
{
    WriteParameter(StringToHash(name), &name, ParameterType::Trigger, 1.0);
}

void Animator::SetTrigger(int id)
{
    WriteParameter(id, nullptr, ParameterType::Trigger, 1.0);
}

void Animator::ResetTrigger(const std::string& name)
{
    WriteParameter(StringToHash(name), &name, ParameterType::Trigger, 0.0);
}

void Animator::ResetTrigger(int id)
{
    WriteParameter(id, nullptr, ParameterType::Trigger, 0.0);
}

// States and layers.

const Animator::LayerRun* Animator::ValidLayer(int layer) const
{
    // The warning is given here, so callers only test for null and return an empty answer.
    if (layer < 0 || layer >= layerCount()) {
        Debug::LogWarning(Format("Invalid Layer Index '{0}'", layer));
        return nullptr;
    }
    return &_layers[layer];
}

// Resolves a state name to indices. Layer -1 searches the layers in order and sets layer to the
// first that has the state. After true both indices are valid; after false a warning has been
// logged.
bool Animator::FindState(const std::string& stateName, int& layer, int& state, std::string_view caller) const
{
    state = -1;
    if (layer != -1) {
        if (ValidLayer(layer) == nullptr)
            return false;
        state = StateIndex(_controller->layers[layer], stateName);
    } else {
        for (int i = 0; i < layerCount() && state < 0; ++i) {
            state = StateIndex(_controller->layers[i], stateName);
            layer = i;
        }
    }
    if (state < 0) {
        Debug::LogWarning(Format("Animator.{0}: State '{1}' could not be found", caller, stateName));
        return false;
    }
    return true;
}

// Jumps to the state at once and drops a running fade. A state that is already playing starts
// again.
void Animator::Play(const std::string& stateName, int layer, float normalizedTime)
{
    int state = -1;
    if (!FindState(stateName, layer, state, "Play"))
        return;
    LayerRun& run = _layers[layer];
    run.current = {state, NonNegative(normalizedTime)};
    // An event receiver may call Play between the layer's step and ApplyPose; equal times then
    // give root motion an empty step instead of a leap from the old time.
    run.currentPrevious = run.current.time;
    run.next = {};
}

void Animator::CrossFade(const std::string& stateName, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset)
{
    int state = -1;
    if (!FindState(stateName, layer, state, "CrossFade"))
        return;
    const double length = StateLength(_controller->layers[layer].states[state]);
    StartFade(layer, state, NonNegative(normalizedTransitionDuration) * length,
              NonNegative(normalizedTimeOffset));
}

// Here the duration is in seconds, and so is the offset, which the length turns into normalised
// time: 0.5 seconds into a 2-second state is 0.25. StateLength is above 0, so the division holds.
void Animator::CrossFadeInFixedTime(const std::string& stateName, float fixedTransitionDuration, int layer,
                                    float fixedTimeOffset)
{
    int state = -1;
    if (!FindState(stateName, layer, state, "CrossFadeInFixedTime"))
        return;
    const double length = StateLength(_controller->layers[layer].states[state]);
    StartFade(layer, state, NonNegative(fixedTransitionDuration), NonNegative(fixedTimeOffset) / length);
}

// Starts a fade into the state at the normalised offset, for CrossFade calls and transitions
// alike.
void Animator::StartFade(int layer, int state, double seconds, double offset)
{
    LayerRun& run = _layers[layer];
    // Already fading into this state: carry on, so that repeated calls during the fade do not
    // restart it.
    if (run.next.state == state)
        return;
    // Only two states are tracked, so a new fade cuts the old one short: the state that was fading
    // in becomes the source at full weight.
    if (run.next.state >= 0) {
        run.current = run.next;
        run.currentPrevious = run.nextPrevious;
    }
    run.next = {};
    // No time to fade: switch at once and leave next empty, so the layer does not count as in
    // transition.
    if (!(seconds > 0.0)) {
        run.current = {state, offset};
        run.currentPrevious = offset;
        return;
    }
    run.next = {state, offset};
    run.nextPrevious = offset;
    run.fadeSeconds = seconds;
    run.fadeElapsed = 0.0;
}

// An empty slot gives a default info, which is also what GetNextAnimatorStateInfo returns outside
// a fade.
AnimatorStateInfo Animator::InfoOf(int layer, const PlayingState& playing) const
{
    if (playing.state < 0)
        return {};
    const Layer& data = _controller->layers[layer];
    const State& state = data.states[playing.state];
    AnimatorStateInfo info;
    info.shortNameHash = StringToHash(state.name);
    // Layer and state joined by a dot, as in "Base.Walk".
    info.fullPathHash = StringToHash(data.name + "." + state.name);
    // Whole passes are counted in: 2.25 is a quarter into the third pass.
    info.normalizedTime = static_cast<float>(playing.time);
    info.length = static_cast<float>(StateLength(state));
    info.speed = state.speed;
    info.loop = StateLoops(state);
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const
{
    const LayerRun* run = ValidLayer(layer);
    return run != nullptr ? InfoOf(layer, run->current) : AnimatorStateInfo{};
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const
{
    const LayerRun* run = ValidLayer(layer);
    return run != nullptr ? InfoOf(layer, run->next) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) const
{
    const LayerRun* run = ValidLayer(layer);
    return run != nullptr && run->next.state >= 0;
}

// Unlike a state lookup, an unknown name gives -1 without a warning.
int Animator::GetLayerIndex(const std::string& name) const
{
    if (!_controller)
        return -1;
    for (int i = 0; i < layerCount(); ++i)
        if (_controller->layers[i].name == name)
            return i;
    return -1;
}

float Animator::GetLayerWeight(int layer) const
{
    const LayerRun* run = ValidLayer(layer);
    return run != nullptr ? run->weight : 0.0f;
}

// At weight 0 a layer still plays, takes transitions, fires events and writes curves; only its
// pose is left out.
void Animator::SetLayerWeight(int layer, float weight)
{
    if (ValidLayer(layer) != nullptr)
        _layers[layer].weight = SafeWeight(weight);
}

// One frame.

void Animator::Advance(float deltaSeconds)
{
    if (!_controller)
        return;
    // Event receivers may swap the controller; the names collected below live in this one.
    const std::shared_ptr<const AnimatorController> controller = _controller;
    // A negative speed gives a negative product and so stops the animator instead of playing
    // backward.
    const double seconds = NonNegative(static_cast<double>(deltaSeconds) * _speed);
    EventList events;
    // A layer's curves are written before the next layer tests its conditions, which may read
    // them.
    for (int layer = 0; layer < layerCount(); ++layer) {
        AdvanceLayer(layer, seconds, events);
        WriteCurves(layer);
    }
    // Fired after the loop, so a receiver that calls Play or swaps the controller does not disturb
    // layers that are still to be stepped.
    FireEvents(events);
    // A receiver may have disabled the animator; the bones then stay as they are.
    if (!isActiveAndEnabled())
        return;
    // The pose comes first, because the IK goals start from where the animation has put the limbs.
    ApplyPose();
    RunIKPass();
}

// Moves one state on, collects the events it passes and returns the time before the step, which
// exit times and root motion need. Seconds become normalised time: 0.1 seconds at speed 2 in a
// 4-second state add 0.05.
double Animator::AdvanceState(const Layer& layer, PlayingState& playing, double seconds,
                              EventList& events) const
{
    const State& state = layer.states[playing.state];
    const double previous = playing.time;
    const bool loop = StateLoops(state);
    playing.time += seconds * NonNegative(state.speed) / StateLength(state);
    // Names are collected in list order, the state's own before its motion's, and FireEvents keeps
    // that order.
    for (const AnimatorController::Event& event : state.events)
        if (MotionSampler::Passes(previous, playing.time, event.normalizedTime, loop))
            events.push_back(&event.functionName);
    MotionSampler(*this).Events(state.motion, previous, playing.time, events);
    return previous;
}

// Steps the current state and, during a fade, the incoming one, then looks for a transition.
// Transitions wait for the end of a fade, so a layer takes at most one per frame.
void Animator::AdvanceLayer(int layer, double seconds, EventList& events)
{
    const Layer& data = _controller->layers[layer];
    LayerRun& run = _layers[layer];
    if (run.current.state < 0)
        return;
    double previous = AdvanceState(data, run.current, seconds, events);
    run.currentPrevious = previous;
    if (run.next.state >= 0) {
        const double nextPrevious = AdvanceState(data, run.next, seconds, events);
        run.nextPrevious = nextPrevious;
        run.fadeElapsed += seconds;
        if (run.fadeElapsed < run.fadeSeconds)
            return;
        // The fade is over. The incoming state takes over together with its own previous time, so
        // the exit times below are judged by its step and not by the old state's.
        run.current = std::exchange(run.next, {});
        run.currentPrevious = nextPrevious;
        previous = nextPrevious;
    }
    const Transition* transition = ChooseTransition(layer, previous);
    if (transition == nullptr)
        return;
    // Only the transition taken uses up its triggers; those passed over leave theirs set.
    ConsumeTriggers(*transition);
    // A transition's duration counts in lengths of the state being left, while CrossFade uses the
    // destination's.
    const double sourceLength = StateLength(data.states[run.current.state]);
    // The destination exists, because ChooseTransition passes over unknown ones.
    StartFade(layer, StateIndex(data, transition->destination),
              NonNegative(transition->duration) * sourceLength, 0.0);
}

// Gives the first open transition, or null. Any-state transitions come before the state's own, and
// within a list the order is the priority.
const Transition* Animator::ChooseTransition(int layer, double previousTime) const
{
    const Layer& data = _controller->layers[layer];
    const PlayingState& current = _layers[layer].current;
    const State& state = data.states[current.state];
    const auto open = [&](const Transition& transition) {
        if (StateIndex(data, transition.destination) < 0)
            return false;
        // The exit time is a further demand on top of the conditions, not a replacement for them.
        if (transition.hasExitTime &&
            !ExitTimeReached(StateLoops(state), previousTime, current.time, transition.exitTime))
            return false;
        return ConditionsHold(transition);
    };
    // A transition to the state already playing is skipped here, or it would restart that state
    // for as long as its conditions hold.
    for (const Transition& transition : data.anyStateTransitions)
        if (StateIndex(data, transition.destination) != current.state && open(transition))
            return &transition;
    for (const Transition& transition : state.transitions)
        if (open(transition))
            return &transition;
    return nullptr;
}

// An empty list holds, which leaves the decision to the exit time, if there is one.
bool Animator::ConditionsHold(const Transition& transition) const
{
    return std::all_of(transition.conditions.begin(), transition.conditions.end(),
                       [this](const AnimatorController::Condition& c) { return ConditionHolds(c); });
}

bool Animator::ConditionHolds(const AnimatorController::Condition& condition) const
{
    const int index = IndexOf(StringToHash(condition.parameter));
    // An unknown parameter fails the condition in each mode, even IfNot and NotEqual.
    if (index < 0)
        return false;
    const double value = _parameters[index].value;
    switch (condition.mode) {
    case AnimatorConditionMode::If:
        return value != 0.0;
    case AnimatorConditionMode::IfNot:
        return value == 0.0;
    case AnimatorConditionMode::Greater:
        return value > condition.threshold;
    case AnimatorConditionMode::Less:
        return value < condition.threshold;
    // Compared exactly, which suits whole numbers.
    case AnimatorConditionMode::Equals:
        return value == condition.threshold;
    case AnimatorConditionMode::NotEqual:
        return value != condition.threshold;
    }
    return false;
}

// Clears the triggers that the transition's conditions name, whatever their mode; layers stepped
// later in this frame no longer see them. Other parameter types keep their values.
void Animator::ConsumeTriggers(const Transition& transition)
{
    for (const AnimatorController::Condition& condition : transition.conditions) {
        const int index = IndexOf(StringToHash(condition.parameter));
        if (index >= 0 && _parameters[index].type == ParameterType::Trigger)
            _parameters[index].value = 0.0;
    }
}

// Lists the Float parameters that a state can write, through its own curves or its clips'. Names
// that match no Float parameter are dropped.
std::vector<int> Animator::CurveParametersOf(const State& state) const
{
    std::vector<const std::string*> names;
    for (const AnimatorController::Curve& curve : state.curves)
        names.push_back(&curve.parameter);
    CollectCurveNames(state.motion, names);
    std::vector<int> parameters;
    for (const std::string* name : names) {
        const int index = IndexOf(StringToHash(*name));
        // The state's own names went in without a check for doubles, hence the search: a parameter
        // is listed once.
        if (index >= 0 && _parameters[index].type == ParameterType::Float &&
            std::find(parameters.begin(), parameters.end(), index) == parameters.end())
            parameters.push_back(index);
    }
    return parameters;
}

// Writes the parameters that the current or the incoming state animates; others keep their last
// value. If two layers drive the same parameter, the later layer's value stands, whatever the
// weights.
void Animator::WriteCurves(int layer)
{
    const LayerRun& run = _layers[layer];
    if (run.current.state < 0)
        return;
    for (const int parameter : run.curveParameters[run.current.state])
        WriteCurve(layer, parameter);
    if (run.next.state < 0)
        return;
    // Parameters that both states share were blended in the loop above, so only those of the
    // incoming state alone are left.
    const std::vector<int>& current = run.curveParameters[run.current.state];
    for (const int parameter : run.curveParameters[run.next.state])
        if (std::find(current.begin(), current.end(), parameter) == current.end())
            WriteCurve(layer, parameter);
}

// The state's own curve, else its motion's; a state without the curve gives the parameter's default.
float Animator::SampleCurve(const State& state, double time, int parameter) const
{
    const std::string& name = _controller->parameters[parameter].name;
    const float fallback = static_cast<float>(_parameters[parameter].defaultValue);
    if (const AnimatorController::Curve* curve = OwnCurve(state, name))
        return curve->Evaluate(static_cast<float>(LocalTime(StateLoops(state), time)));
    // Preset with the default, which stands if the motion does not write a value.
    float value = fallback;
    MotionSampler(*this).Curve(state.motion, time, name, fallback, value);
    return value;
}

// During a fade the two states' values blend by the fade's progress.
void Animator::WriteCurve(int layer, int parameter)
{
    const Layer& data = _controller->layers[layer];
    const LayerRun& run = _layers[layer];
    const float from = SampleCurve(data.states[run.current.state], run.current.time, parameter);
    if (run.next.state < 0) {
        _parameters[parameter].value = from;
        return;
    }
    // A curve that only one of the states has fades against the default: from 1 toward a default
    // of 0, a quarter of the way gives 0.75.
    const float to = SampleCurve(data.states[run.next.state], run.next.time, parameter);
    _parameters[parameter].value = from + (to - from) * FadeProgress(run);
}

// Delivers the names in the order collected. A receiver that disables the animator thereby drops
// the events still to come.
void Animator::FireEvents(const EventList& events)
{
    for (const std::string* functionName : events) {
        if (!isActiveAndEnabled())
            return;
        // A result of 0 is taken as no receiver: it is logged, and the remaining events still
        // fire.
        if (CallableRegistry::Deliver(gameObject(), *functionName) == 0)
            Debug::LogError(Format("'{0}' AnimationEvent '{1}' has no receiver! Are you missing a component?",
                                   gameObject().name(), *functionName));
    }
}

// The seconds in one pass, from the motion if there is one, else from the state. A length of 0 or
// one that is not finite counts as 1, so callers can divide by the result.
double Animator::StateLength(const State& state) const
{
    const double length = state.motion.empty() ? NonNegative(state.length)
                                               : NonNegative(MotionSampler(*this).Length(state.motion));
    return length > 0.0 ? length : 1.0;
}

// The state's own loop flag counts only if it has no motion.
bool Animator::StateLoops(const State& state) const
{
    return state.motion.empty() ? state.loop : MotionSampler(*this).Loops(state.motion);
}

// 0.1 seconds into a fade of 0.4 gives 0.25. A fade without duration counts as done, which also
// avoids dividing by 0.
float Animator::FadeProgress(const LayerRun& run) const
{
    return run.fadeSeconds > 0.0 ? static_cast<float>(std::min(1.0, run.fadeElapsed / run.fadeSeconds))
                                 : 1.0f;
}

// Skips the type check and the warnings of GetFloat: a parameter of any type serves, and an
// unknown name reads as 0.
float Animator::BlendParameter(const std::string& name) const
{
    const int index = IndexOf(StringToHash(name));
    return index < 0 ? 0.0f : static_cast<float>(_parameters[index].value);
}

// The pose.

void Animator::ApplyPose()
{
    if (!isHuman())
        return;
    // Starting from the bind pose in each frame returns a bone that no layer drives to that pose,
    // instead of keeping last frame's rotation with its IK turn.
    Pose body = _bindPose;
    // Layers stack in order, each applied over the result of those before it.
    for (int layer = 0; layer < layerCount(); ++layer) {
        if (!(_layers[layer].weight > 0.0f))
            continue;
        Pose layerPose;
        layerPose.Clear();
        SampleLayer(layer, layerPose);
        ApplyLayer(layer, layerPose, body);
    }
    // Only the first layer moves the object. Its travel along x and z is turned by the object's
    // rotation and added to its position; the height stays with the hips.
    if (hasRootMotion() && !_layers.empty()) {
        const Vector3 delta = RootMotionOf(_layers[0]);
        transform().SetPosition(transform().position() +
                                transform().rotation() * Vector3{delta.x, 0.0f, delta.z});
        // The same travel is taken out of the hips, or the body would move twice: with the object
        // and again inside it.
        body.hipsPosition.x = _bindPose.hipsPosition.x;
        body.hipsPosition.z = _bindPose.hipsPosition.z;
    }
    WriteBones(body);
}

// Gives the layer's pose before mask and layer weight, which ApplyLayer brings in. During a fade
// both states are sampled and then blended.
void Animator::SampleLayer(int layer, Pose& pose) const
{
    const Layer& data = _controller->layers[layer];
    const LayerRun& run = _layers[layer];
    if (run.current.state < 0)
        return;
    const bool additive = data.blending == AnimatorController::Blending::Additive;
    const MotionSampler sampler(*this);
    sampler.Sample(data.states[run.current.state].motion, run.current.time, additive, pose);
    if (run.next.state < 0)
        return;
    Pose next;
    next.Clear();
    sampler.Sample(data.states[run.next.state].motion, run.next.time, additive, next);
    pose.CrossFade(next, FadeProgress(run));
}

// Lays a layer's pose over the body built so far. A bone's strength is the layer's weight times
// the pose's weight for that bone: 0.5 times 0.5 turns it a quarter of the way.
void Animator::ApplyLayer(int layer, const Pose& layerPose, Pose& body) const
{
    const LayerRun& run = _layers[layer];
    const bool additive = _controller->layers[layer].blending == AnimatorController::Blending::Additive;
    for (int i = 0; i < kHumanBoneCount; ++i) {
        const float weight = run.weight * layerPose.weights[i];
        if (!run.mask.test(i) || !(weight > 0.0f))
            continue;
        const Quaternion& value = layerPose.rotations[i];
        // Additive turns the bone further by a weighted part of the offset, in the bone's own
        // axes; otherwise the bone moves toward the layer's rotation.
        body.rotations[i] = additive
                                ? body.rotations[i] * Quaternion::Slerp(Quaternion::identity(), value, weight)
                                : Quaternion::Slerp(body.rotations[i], value, weight);
    }
    // The hips' position has a weight of its own in the pose, but shares the mask bit of the hips'
    // rotation.
    const float weight = run.weight * layerPose.hipsWeight;
    if (!run.mask.test(static_cast<int>(HumanBodyBones::Hips)) || !(weight > 0.0f))
        return;
    body.hipsPosition = additive ? body.hipsPosition + layerPose.hipsPosition * weight
                                 : Vector3::LerpUnclamped(body.hipsPosition, layerPose.hipsPosition, weight);
}

// How far this frame's step moved the hips of the layer's states, blended as the fade blends them.
Vector3 Animator::RootMotionOf(const LayerRun& run) const
{
    if (run.current.state < 0)
        return Vector3::zero();
    // The run passed in must be that of layer 0, since its state indices are looked up there.
    const Layer& data = _controller->layers[0];
    const MotionSampler sampler(*this);
    const Vector3 current =
        sampler.HipsDelta(data.states[run.current.state].motion, run.currentPrevious, run.current.time);
    if (run.next.state < 0)
        return current;
    const Vector3 next =
        sampler.HipsDelta(data.states[run.next.state].motion, run.nextPrevious, run.next.time);
    // A quarter into a fade from a step of 4 cm to one of 8 cm, the object moves 5 cm.
    return Vector3::LerpUnclamped(current, next, FadeProgress(run));
}

// Bones that were not found are skipped. Only the hips get a position; the others keep theirs, and
// with it the length of the limbs.
void Animator::WriteBones(const Pose& body)
{
    for (int i = 0; i < kHumanBoneCount; ++i)
        if (Transform* bone = _bones[i].get())
            bone->SetLocalRotation(body.rotations[i]);
    if (Transform* hips = Bone(HumanBodyBones::Hips))
        hips->SetLocalPosition(body.hipsPosition);
}

// The IK pass.

void Animator::RunIKPass()
{
    // Read anew, because an event receiver may have changed or removed the controller; held,
    // because a callback below may do the same.
    const std::shared_ptr<const AnimatorController> controller = _controller;
    if (!controller)
        return;
    StartIKGoals();
    for (int layer = 0; layer < static_cast<int>(controller->layers.size()); ++layer) {
        if (!controller->layers[layer].ikPass)
            continue;
        for (Component* component : gameObject().componentPointers()) {
            // Tested before each call, since a callback may disable the animator; the solving is
            // then skipped as well.
            if (!isActiveAndEnabled())
                return;
            if (component->isActiveAndEnabled())
                Engine::SafeCall([&] { component->OnAnimatorIK(layer); });
        }
    }
    // The callbacks of all layers write to the same goals, so solving happens once, after the last
    // of them.
    SolveIK();
}

// Clears the weights and loads each goal with the animated place of its limb's end, so a weight
// without a goal pulls toward the animation itself. Weights must therefore be set again in each
// frame's OnAnimatorIK.
void Animator::StartIKGoals()
{
    _lookAt.weight = 0.0f;
    for (size_t i = 0; i < _ikGoals.size(); ++i) {
        IKGoalRun& goal = _ikGoals[i];
        goal.positionWeight = 0.0f;
        goal.rotationWeight = 0.0f;
        goal.hintWeight = 0.0f;
        if (const Transform* end = Bone(kLimbs[i].end)) {
            goal.position = end->position();
            goal.rotation = end->rotation();
            // Kept apart from the goal, because the look-at and the limb's bend turn the end bone
            // before SolveLimb blends its rotation.
            goal.animatedRotation = goal.rotation;
        }
    }
}

void Animator::SolveIK()
{
    if (!isHuman())
        return;
    // Look-at goes first: turning spine and chest moves the arms, and the hands are brought to
    // their goals afterwards.
    if (_lookAt.weight > 0.0f)
        SolveLookAt();
    for (size_t i = 0; i < _ikGoals.size(); ++i)
        SolveLimb(static_cast<AvatarIKGoal>(i));
}

// Spine and chest take the body's part of the turn that would face the head toward the point,
// neck and head the rest of the head's part; each bone turns by its share of what is left.
void Animator::SolveLookAt()
{
    const Transform* head = Bone(HumanBodyBones::Head);
    if (head == nullptr)
        return;
    const float body = _lookAt.bodyWeight;
    // The head's weight applies to what the body leaves over, so the sum does not pass 1.
    const float rest = (1.0f - body) * _lookAt.headWeight;
    // The part of the whole turn done after each bone. Body 0.5 and head 1 leave a rest of 0.5 and
    // give 0.25, 0.5, 0.7 and 1.
    const float reached[] = {body * 0.5f, body, body + rest * 0.4f, body + rest};
    // The clamp limits the whole turn, measured from where the head faces now.
    const Vector3 facing = head->rotation() * _headForward;
    const Quaternion full = Quaternion::FromToRotation(facing, _lookAt.position - head->position());
    // Clamp weight 0 allows 180 degrees, so any turn; 0.5 allows 90, and 1 none.
    const float limit = 180.0f * (1.0f - _lookAt.clampWeight);
    const Vector3 goal = Quaternion::RotateTowards(Quaternion::identity(), full, limit) * facing;
    float before = 0.0f;
    for (size_t i = 0; i < std::size(kLookAtChain); ++i) {
        const float after = _lookAt.weight * reached[i];
        Transform* bone = Bone(kLookAtChain[i]);
        // A missing bone leaves before unchanged, so the next one makes up for it. The last test
        // keeps the division below away from 0.
        if (bone == nullptr || !(after > before) || !(before < 1.0f))
            continue;
        // Going from 0.25 to 0.5 of the whole takes 0.25 / 0.75, a third of what is left.
        const float share = (after - before) / (1.0f - before);
        before = after;
        // Measured again for each bone, because those already turned have carried the head along;
        // goal stays fixed.
        const Quaternion left = Quaternion::FromToRotation(head->rotation() * _headForward, goal);
        // Multiplied from the left, so the turn happens in world axes.
        bone->SetRotation(Quaternion::Slerp(Quaternion::identity(), left, share) * bone->rotation());
    }
}

// Bends one limb toward its goal, then turns its end bone. If any of the three joints is missing,
// the limb stays as it is.
void Animator::SolveLimb(AvatarIKGoal goalId)
{
    const int index = static_cast<int>(goalId);
    const IKGoalRun& goal = _ikGoals[index];
    const Limb& limb = kLimbs[index];
    Transform* upper = Bone(limb.upper);
    Transform* middle = Bone(limb.middle);
    Transform* end = Bone(limb.end);
    if (upper == nullptr || middle == nullptr || end == nullptr)
        return;
    if (goal.positionWeight > 0.0f) {
        // The weight moves the target, not the result: at 0.5 the limb reaches for the point
        // midway between its present end and the goal.
        const Vector3 target = Vector3::Lerp(end->position(), goal.position, goal.positionWeight);
        // Far ahead of (or behind) the limb, so that the bend follows the body's forward.
        const Vector3 naturalPole = upper->position() + transform().forward() * (10.0f * limb.bend);
        // Without a hint weight the natural pole stands; a weight of 1 puts the pole at the hint.
        const Vector3 pole = Vector3::Lerp(naturalPole, goal.hint, goal.hintWeight);
        TwoBoneIK::Solve(*upper, *middle, *end, target, pole);
    }
    // Done after the bend, which turns the end bone along with its parents. The blend starts from
    // the animated rotation, so that side effect is gone once a rotation weight is set.
    if (goal.rotationWeight > 0.0f)
        end->SetRotation(Quaternion::Slerp(goal.animatedRotation, goal.rotation, goal.rotationWeight));
}

// Until a callback sets it, this is the animated position that StartIKGoals stored. The index is
// not tested, so the goal must be one of the enum's limbs.
Vector3 Animator::GetIKPosition(AvatarIKGoal goal) const
{
    return _ikGoals[static_cast<int>(goal)].position;
}

// Counts when set during OnAnimatorIK with a position weight above 0; StartIKGoals overwrites what
// was set before the pass.
void Animator::SetIKPosition(AvatarIKGoal goal, const Vector3& position)
{
    _ikGoals[static_cast<int>(goal)].position = position;
}

float Animator::GetIKPositionWeight(AvatarIKGoal goal) const
{
    return _ikGoals[static_cast<int>(goal)].positionWeight;
}

void Animator::SetIKPositionWeight(AvatarIKGoal goal, float weight)
{
    _ikGoals[static_cast<int>(goal)].positionWeight = SafeWeight(weight);
}

Quaternion Animator::GetIKRotation(AvatarIKGoal goal) const
{
    return _ikGoals[static_cast<int>(goal)].rotation;
}

void Animator::SetIKRotation(AvatarIKGoal goal, const Quaternion& rotation)
{
    _ikGoals[static_cast<int>(goal)].rotation = rotation;
}

float Animator::GetIKRotationWeight(AvatarIKGoal goal) const
{
    return _ikGoals[static_cast<int>(goal)].rotationWeight;
}

void Animator::SetIKRotationWeight(AvatarIKGoal goal, float weight)
{
    _ikGoals[static_cast<int>(goal)].rotationWeight = SafeWeight(weight);
}

// Hints are stored in the goals' records, so AvatarIKHint must number the limbs as kLimbs does.
// The position is kept between frames; only its weight is cleared.
void Animator::SetIKHintPosition(AvatarIKHint hint, const Vector3& position)
{
    _ikGoals[static_cast<int>(hint)].hint = position;
}

void Animator::SetIKHintPositionWeight(AvatarIKHint hint, float weight)
{
    _ikGoals[static_cast<int>(hint)].hintWeight = SafeWeight(weight);
}

void Animator::SetLookAtPosition(const Vector3& position)
{
    _lookAt.position = position;
}

// The first weight scales the whole turn, the others share it out and limit it. StartIKGoals
// clears just the first, which is enough to switch the look-at off until the next call.
void Animator::SetLookAtWeight(float weight, float bodyWeight, float headWeight, float clampWeight)
{
    _lookAt.weight = SafeWeight(weight);
    _lookAt.bodyWeight = SafeWeight(bodyWeight);
    _lookAt.headWeight = SafeWeight(headWeight);
    _lookAt.clampWeight = SafeWeight(clampWeight);
}

// The hips' world position, or the object's own if no hips are bound.
Vector3 Animator::bodyPosition() const
{
    const Transform* hips = Bone(HumanBodyBones::Hips);
    return hips != nullptr ? hips->position() : transform().position();
}

// Called from OnAnimatorIK, this moves the body before SolveIK, so the limbs are solved from the
// new place. The next pose overwrites it; without hips nothing happens.
void Animator::SetBodyPosition(const Vector3& position)
{
    if (Transform* hips = Bone(HumanBodyBones::Hips))
        hips->SetPosition(position);
}

// Holds until the next pose is written; set during OnAnimatorIK, the bone may still be turned
// further by SolveIK.
void Animator::SetBoneLocalRotation(HumanBodyBones bone, const Quaternion& rotation)
{
    if (Transform* transform = GetBoneTransform(bone))
        transform->SetLocalRotation(rotation);
}
