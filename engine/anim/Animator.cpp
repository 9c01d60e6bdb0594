#include "engine/anim/Animator.h"

#include "engine/anim/AnimationSystem.h"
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

float SafeWeight(float weight)
{
    return std::isnan(weight) ? 0.0f : Mathf::Clamp01(weight);
}

double LengthOf(const State& state)
{
    const double length = NonNegative(state.length);
    return length > 0.0 ? length : 1.0;
}

// Where curves read a state: a looping state wraps into its pass, another runs on past its end.
double LocalTime(const State& state, double time)
{
    return state.loop ? time - std::floor(time) : time;
}

// Whether [previous, now) holds the point of the first pass, or of any pass of a looping state.
bool PassesPoint(double previous, double now, double point, bool loop)
{
    if (!loop)
        return previous <= point && point < now;
    const double pass = std::max(0.0, std::ceil(previous - point));
    return pass + point < now;
}

bool ExitTimeReached(const State& state, double previous, double now, float exitTime)
{
    if (!state.loop || !(exitTime < 1.0f))
        return now >= exitTime;
    const double point = std::floor(now - exitTime) + exitTime;
    return point >= 0.0 && previous < point;
}

int StateIndex(const Layer& layer, const std::string& name)
{
    for (size_t i = 0; i < layer.states.size(); ++i)
        if (layer.states[i].name == name)
            return static_cast<int>(i);
    return -1;
}

int DefaultState(const Layer& layer)
{
    if (layer.states.empty())
        return -1;
    return std::max(0, StateIndex(layer, layer.defaultState));
}

bool HasCurve(const State& state, const std::string& parameter)
{
    return std::any_of(state.curves.begin(), state.curves.end(),
                       [&](const AnimatorController::Curve& curve) { return curve.parameter == parameter; });
}

double Sample(const State& state, double time, const std::string& parameter, double fallback)
{
    for (const AnimatorController::Curve& curve : state.curves)
        if (curve.parameter == parameter)
            return curve.Evaluate(static_cast<float>(LocalTime(state, time)));
    return fallback;
}
} // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller) : _controller(std::move(controller))
{
    Rebind();
}

void Animator::Awake()
{
    AnimationSystem::Get();
}

void Animator::SetRuntimeAnimatorController(std::shared_ptr<const AnimatorController> controller)
{
    _controller = std::move(controller);
    Rebind();
}

void Animator::SetAvatar(std::shared_ptr<const Avatar> avatar)
{
    _avatar = std::move(avatar);
    BindBones();
}

void Animator::BindBones()
{
    _bones = {};
    if (!_avatar)
        return;
    const Transform& root = transform();
    for (int i = 0; i < kHumanBoneCount; ++i) {
        const std::string& path = _avatar->bonePaths[i];
        if (!path.empty())
            _bones[i] = root.Find(path);
    }
}

Transform* Animator::GetBoneTransform(HumanBodyBones bone) const
{
    const int index = static_cast<int>(bone);
    return index >= 0 && index < kHumanBoneCount ? _bones[index].get() : nullptr;
}

void Animator::Rebind()
{
    BindBones();
    _parameters.clear();
    _layers.clear();
    if (!_controller)
        return;
    for (const AnimatorController::Parameter& parameter : _controller->parameters) {
        const double value = InitialValue(parameter);
        _parameters.push_back({StringToHash(parameter.name), parameter.type, value, value});
    }
    for (const Layer& layer : _controller->layers) {
        LayerRun run;
        run.weight = SafeWeight(layer.weight);
        run.current.state = DefaultState(layer);
        _layers.push_back(run);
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

int Animator::FindParameter(int id, const std::string* name, ParameterType type) const
{
    const int index = IndexOf(id);
    const auto shown = [&] { return name != nullptr ? *name : ToText(id); };
    if (index < 0) {
        Debug::LogWarning(Format("Parameter '{0}' does not exist.", shown()));
        return -1;
    }
    const ParameterType actual = _parameters[index].type;
    if (actual != type && !(type == ParameterType::Bool && actual == ParameterType::Trigger)) {
        Debug::LogWarning(Format("Parameter '{0}' is not of type {1}.", shown(), TypeText(type)));
        return -1;
    }
    return index;
}

double Animator::ReadParameter(int id, const std::string* name, ParameterType type) const
{
    const int index = FindParameter(id, name, type);
    return index < 0 ? 0.0 : _parameters[index].value;
}

void Animator::WriteParameter(int id, const std::string* name, ParameterType type, double value)
{
    const int index = FindParameter(id, name, type);
    if (index >= 0)
        _parameters[index].value = value;
}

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
    if (layer < 0 || layer >= layerCount()) {
        Debug::LogWarning(Format("Invalid Layer Index '{0}'", layer));
        return nullptr;
    }
    return &_layers[layer];
}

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

void Animator::Play(const std::string& stateName, int layer, float normalizedTime)
{
    int state = -1;
    if (!FindState(stateName, layer, state, "Play"))
        return;
    LayerRun& run = _layers[layer];
    run.current = {state, NonNegative(normalizedTime)};
    run.next = {};
}

void Animator::CrossFade(const std::string& stateName, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset)
{
    int state = -1;
    if (!FindState(stateName, layer, state, "CrossFade"))
        return;
    const double length = LengthOf(_controller->layers[layer].states[state]);
    StartFade(layer, state, NonNegative(normalizedTransitionDuration) * length,
              NonNegative(normalizedTimeOffset));
}

void Animator::CrossFadeInFixedTime(const std::string& stateName, float fixedTransitionDuration, int layer,
                                    float fixedTimeOffset)
{
    int state = -1;
    if (!FindState(stateName, layer, state, "CrossFadeInFixedTime"))
        return;
    const double length = LengthOf(_controller->layers[layer].states[state]);
    StartFade(layer, state, NonNegative(fixedTransitionDuration), NonNegative(fixedTimeOffset) / length);
}

void Animator::StartFade(int layer, int state, double seconds, double offset)
{
    LayerRun& run = _layers[layer];
    if (run.next.state == state)
        return;
    if (run.next.state >= 0)
        run.current = run.next;
    run.next = {};
    if (!(seconds > 0.0)) {
        run.current = {state, offset};
        return;
    }
    run.next = {state, offset};
    run.fadeSeconds = seconds;
    run.fadeElapsed = 0.0;
}

AnimatorStateInfo Animator::InfoOf(int layer, const PlayingState& playing) const
{
    if (playing.state < 0)
        return {};
    const Layer& data = _controller->layers[layer];
    const State& state = data.states[playing.state];
    AnimatorStateInfo info;
    info.shortNameHash = StringToHash(state.name);
    info.fullPathHash = StringToHash(data.name + "." + state.name);
    info.normalizedTime = static_cast<float>(playing.time);
    info.length = static_cast<float>(LengthOf(state));
    info.speed = state.speed;
    info.loop = state.loop;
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
    const double seconds = NonNegative(static_cast<double>(deltaSeconds) * _speed);
    EventList events;
    for (int layer = 0; layer < layerCount(); ++layer) {
        AdvanceLayer(layer, seconds, events);
        WriteCurves(layer);
    }
    FireEvents(events);
    RunIKPass();
}

double Animator::AdvanceState(const Layer& layer, PlayingState& playing, double seconds,
                              EventList& events) const
{
    const State& state = layer.states[playing.state];
    const double previous = playing.time;
    playing.time += seconds * NonNegative(state.speed) / LengthOf(state);
    for (const AnimatorController::Event& event : state.events)
        if (PassesPoint(previous, playing.time, event.normalizedTime, state.loop))
            events.push_back(&event.functionName);
    return previous;
}

void Animator::AdvanceLayer(int layer, double seconds, EventList& events)
{
    const Layer& data = _controller->layers[layer];
    LayerRun& run = _layers[layer];
    if (run.current.state < 0)
        return;
    double previous = AdvanceState(data, run.current, seconds, events);
    if (run.next.state >= 0) {
        const double nextPrevious = AdvanceState(data, run.next, seconds, events);
        run.fadeElapsed += seconds;
        if (run.fadeElapsed < run.fadeSeconds)
            return;
        run.current = std::exchange(run.next, {});
        previous = nextPrevious;
    }
    const Transition* transition = ChooseTransition(layer, previous);
    if (transition == nullptr)
        return;
    ConsumeTriggers(*transition);
    const double sourceLength = LengthOf(data.states[run.current.state]);
    StartFade(layer, StateIndex(data, transition->destination),
              NonNegative(transition->duration) * sourceLength, 0.0);
}

const Transition* Animator::ChooseTransition(int layer, double previousTime) const
{
    const Layer& data = _controller->layers[layer];
    const PlayingState& current = _layers[layer].current;
    const State& state = data.states[current.state];
    const auto open = [&](const Transition& transition) {
        if (StateIndex(data, transition.destination) < 0)
            return false;
        if (transition.hasExitTime &&
            !ExitTimeReached(state, previousTime, current.time, transition.exitTime))
            return false;
        return ConditionsHold(transition);
    };
    for (const Transition& transition : data.anyStateTransitions)
        if (StateIndex(data, transition.destination) != current.state && open(transition))
            return &transition;
    for (const Transition& transition : state.transitions)
        if (open(transition))
            return &transition;
    return nullptr;
}

bool Animator::ConditionsHold(const Transition& transition) const
{
    return std::all_of(transition.conditions.begin(), transition.conditions.end(),
                       [this](const AnimatorController::Condition& c) { return ConditionHolds(c); });
}

bool Animator::ConditionHolds(const AnimatorController::Condition& condition) const
{
    const int index = IndexOf(StringToHash(condition.parameter));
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
    case AnimatorConditionMode::Equals:
        return value == condition.threshold;
    case AnimatorConditionMode::NotEqual:
        return value != condition.threshold;
    }
    return false;
}

void Animator::ConsumeTriggers(const Transition& transition)
{
    for (const AnimatorController::Condition& condition : transition.conditions) {
        const int index = IndexOf(StringToHash(condition.parameter));
        if (index >= 0 && _parameters[index].type == ParameterType::Trigger)
            _parameters[index].value = 0.0;
    }
}

void Animator::WriteCurves(int layer)
{
    const Layer& data = _controller->layers[layer];
    const LayerRun& run = _layers[layer];
    if (run.current.state < 0)
        return;
    const State& current = data.states[run.current.state];
    for (const AnimatorController::Curve& curve : current.curves)
        WriteCurve(layer, curve.parameter);
    if (run.next.state < 0)
        return;
    for (const AnimatorController::Curve& curve : data.states[run.next.state].curves)
        if (!HasCurve(current, curve.parameter))
            WriteCurve(layer, curve.parameter);
}

// During a fade the two states' values blend by the fade's progress; a state without the curve
// gives the parameter's default.
void Animator::WriteCurve(int layer, const std::string& parameter)
{
    const int index = IndexOf(StringToHash(parameter));
    if (index < 0 || _parameters[index].type != ParameterType::Float)
        return;
    ParameterValue& target = _parameters[index];
    const Layer& data = _controller->layers[layer];
    const LayerRun& run = _layers[layer];
    const double from =
        Sample(data.states[run.current.state], run.current.time, parameter, target.defaultValue);
    if (run.next.state < 0) {
        target.value = from;
        return;
    }
    const double to = Sample(data.states[run.next.state], run.next.time, parameter, target.defaultValue);
    target.value = from + (to - from) * (run.fadeElapsed / run.fadeSeconds);
}

void Animator::FireEvents(const EventList& events)
{
    for (const std::string* functionName : events) {
        if (!isActiveAndEnabled())
            return;
        if (CallableRegistry::Deliver(gameObject(), *functionName) == 0)
            Debug::LogError(Format("'{0}' AnimationEvent '{1}' has no receiver! Are you missing a component?",
                                   gameObject().name(), *functionName));
    }
}

void Animator::RunIKPass()
{
    const std::shared_ptr<const AnimatorController> controller = _controller;
    if (!controller)
        return;
    for (int layer = 0; layer < static_cast<int>(controller->layers.size()); ++layer) {
        if (!controller->layers[layer].ikPass)
            continue;
        for (Component* component : gameObject().componentPointers()) {
            if (!isActiveAndEnabled())
                return;
            if (component->isActiveAndEnabled())
                Engine::SafeCall([&] { component->OnAnimatorIK(layer); });
        }
    }
}
