/*
 * Turns a controller's JSON into an AnimatorController and refuses content the animator could not
 * play, such as an unknown destination or a blend tree driven by a non-Float parameter. Parameters
 * are read first, because conditions and blend trees look their names up in the half-built
 * controller. Each layer then reads its states and afterwards checks the names that point at them.
 * Errors in the controller's own structure go through Place::Fail, which does not return, while a
 * clip that cannot be read is logged and leaves its motion without a clip. One clip library serves
 * the whole read, so states and layers naming the same clip share it.
 */
#include "engine/anim/AnimatorControllerReader.h"

#include "engine/anim/AnimationClipReader.h"
#include "engine/anim/BlendTree.h"
#include "engine/core/Debug.h"
#include "engine/storage/JsonFile.h"

#include <algorithm>

namespace {
using Place = JsonFile::Place;
using Controller = AnimatorController;

// Lives for one Read call: clips are shared within a controller, not between two controllers.
// `base` is kept apart from `folder` so that messages can show the path without it.
struct ClipLibrary
{
    std::filesystem::path base;
    std::filesystem::path folder;
    std::map<std::string, std::shared_ptr<const AnimationClip>> clips;

    // Each clip is read once; an unreadable one is logged once and gives none.
    std::shared_ptr<const AnimationClip> Get(const std::string& name)
    {
        // Tests for the entry, not for a clip: a null stored after a failed read counts as found,
        // which keeps the same error from being logged again.
        if (const auto found = clips.find(name); found != clips.end())
            return found->second;
        // The extension is appended as text, so a name with a dot keeps all of it: run.fast
        // becomes run.fast.json.
        const std::filesystem::path relative = folder / (name + ".json");
        std::shared_ptr<const AnimationClip> clip;
        // Only JsonFileError is absorbed here; any other exception leaves Get before an entry is
        // stored.
        try {
            clip = AnimationClipReader::Read(base / relative, relative.generic_string());
        } catch (const JsonFileError& error) {
            Debug::LogError(error.what());
        }
        return clips[name] = clip;
    }
};

// The match is exact, including case: "float" is refused.
AnimatorControllerParameterType ParameterType(const Place& place)
{
    const std::string text = place.String();
    if (text == "Float")
        return AnimatorControllerParameterType::Float;
    if (text == "Int")
        return AnimatorControllerParameterType::Int;
    if (text == "Bool")
        return AnimatorControllerParameterType::Bool;
    if (text == "Trigger")
        return AnimatorControllerParameterType::Trigger;
    // No value follows, which relies on Fail not returning.
    place.Fail("the type is Float, Int, Bool or Trigger");
}

AnimatorConditionMode ConditionMode(const Place& place)
{
    static const std::pair<const char*, AnimatorConditionMode> kModes[] = {
        {"If", AnimatorConditionMode::If},           {"IfNot", AnimatorConditionMode::IfNot},
        {"Greater", AnimatorConditionMode::Greater}, {"Less", AnimatorConditionMode::Less},
        {"Equals", AnimatorConditionMode::Equals},   {"NotEqual", AnimatorConditionMode::NotEqual},
    };
    const std::string text = place.String();
    for (const auto& [name, mode] : kModes)
        if (text == name)
            return mode;
    place.Fail("the mode is If, IfNot, Greater, Less, Equals or NotEqual");
}

// Holds references only, so the library and the controller must outlive it. Parameters must run
// before Layer: until then Find knows no names, and every condition and blend tree would be
// refused.
class Reading
{
public:
    Reading(ClipLibrary& clips, Controller& controller) : _clips(clips), _controller(controller) {}

    void Parameters(const Place& list)
    {
        list.ExpectArray();
        for (size_t i = 0; i < list.size(); ++i) {
            const Place entry = list[i];
            entry.ExpectSize(2, 3, "a parameter is a name, a type and maybe a default");
            const std::string name = entry[0].String();
            // Each parameter is stored at the end of its turn, so the search covers all earlier
            // entries and the failure lands on the later of two equal names.
            if (Find(name) != nullptr)
                entry[0].Fail("the parameter is named twice");
            // The default is read as a number whatever the type; for a Bool or Trigger, 1 starts
            // it set and a missing third element starts it unset.
            _controller.parameters.push_back(
                {name, ParameterType(entry[1]), entry.size() == 3 ? entry[2].Number() : 0.0f});
        }
    }

    Controller::Layer Layer(const Place& place)
    {
        place.ExpectObject();
        Controller::Layer layer;
        layer.name = place["name"].String();
        layer.weight = place.Number("weight", 1.0f);
        layer.ikPass = place.Bool("ikPass", false);
        const std::string blending = place.String("blending", "Override");
        // The layer already starts as Override, so the other branch only has to reject unknown
        // words.
        if (blending == "Additive")
            layer.blending = Controller::Blending::Additive;
        else if (blending != "Override")
            place["blending"].Fail("the blending is Override or Additive");
        if (place.Has("mask"))
            layer.mask = Mask(place["mask"]);
        const Place states = place["states"].ExpectArray();
        // Besides being a rule of the format, this makes the `front()` below valid.
        if (states.size() == 0)
            states.Fail("a layer needs a state");
        for (size_t i = 0; i < states.size(); ++i)
            layer.states.push_back(State(states[i]));
        layer.defaultState = place.String("default", layer.states.front().name);
        // Without a "default" key the name is the first state's own and is found, so this failure
        // is reached only when the key exists to point at.
        if (Index(layer, layer.defaultState) < 0)
            place["default"].Fail("no state has that name");
        if (place.Has("anyState"))
            layer.anyStateTransitions = Transitions(place["anyState"]);
        // Has to wait until every state is read, since a transition may lead to a state further
        // down the list.
        CheckDestinations(layer, place);
        return layer;
    }

private:
    // The pointer goes into the parameter vector and would dangle once another parameter is added;
    // callers use it at once.
    const Controller::Parameter* Find(const std::string& name) const
    {
        for (const Controller::Parameter& parameter : _controller.parameters)
            if (parameter.name == name)
                return &parameter;
        return nullptr;
    }

    // With equal names the first state wins; -1 means none.
    static int Index(const Controller::Layer& layer, const std::string& name)
    {
        for (size_t i = 0; i < layer.states.size(); ++i)
            if (layer.states[i].name == name)
                return static_cast<int>(i);
        return -1;
    }

    // An empty list gives an empty mask, which means all bones, the same as leaving "mask" out.
    static std::vector<HumanBodyBones> Mask(const Place& list)
    {
        list.ExpectArray();
        std::vector<HumanBodyBones> bones;
        for (size_t i = 0; i < list.size(); ++i) {
            const std::optional<HumanBodyBones> bone = HumanBoneFromName(list[i].String());
            if (!bone)
                list[i].Fail("not a humanoid bone");
            bones.push_back(*bone);
        }
        return bones;
    }

    Controller::State State(const Place& place)
    {
        place.ExpectObject();
        Controller::State state;
        state.name = place["name"].String();
        state.speed = place.Number("speed", 1.0f);
        state.length = place.Number("length", 1.0f);
        state.loop = place.Bool("loop", false);
        if (place.Has("motion"))
            state.motion = Motion(place["motion"]);
        if (place.Has("transitions"))
            state.transitions = Transitions(place["transitions"]);
        if (place.Has("events"))
            state.events = Events(place["events"]);
        if (place.Has("curves"))
            state.curves = Curves(place["curves"]);
        return state;
    }

    ::Motion Motion(const Place& place)
    {
        // A plain string is a clip and an object is a blend tree. Child calls back into this
        // method, so trees can nest to any depth.
        if (place.IsString())
            return {.clip = _clips.Get(place.String())};
        place.ExpectObject();
        auto tree = std::make_shared<BlendTree>();
        // The presence of "blend2D" decides the kind of tree; a "blend" beside it is then not
        // read.
        const bool twoD = place.Has("blend2D");
        if (twoD) {
            const Place axes = place["blend2D"];
            axes.ExpectSize(2, "two parameters are needed");
            tree->type = BlendTree::Type::Freeform2D;
            tree->parameter = BlendParameter(axes[0]);
            tree->parameterY = BlendParameter(axes[1]);
        } else {
            tree->parameter = BlendParameter(place["blend"]);
        }
        const Place children = place["children"].ExpectArray();
        // The limit holds per tree: a nested tree counts as one child of its parent.
        if (children.size() == 0 || children.size() > BlendTree::kMaxChildren)
            children.Fail("a blend tree has 1 to 16 children");
        for (size_t i = 0; i < children.size(); ++i)
            tree->children.push_back(Child(children[i], twoD));
        if (!twoD)
            CheckThresholds(*tree, children);
        return {.tree = std::move(tree)};
    }

    // `twoD` describes the direct parent, so a nested tree chooses its own kind. In a 1D tree the
    // second element is a number, as in ["walk", 0.5, 1.2]; in a 2D tree it is a pair, as in
    // ["walk", [0, 1]].
    BlendTree::Child Child(const Place& place, bool twoD)
    {
        place.ExpectSize(2, 3, "a child is a motion, its place and maybe a time scale");
        BlendTree::Child child;
        child.motion = Motion(place[0]);
        if (twoD) {
            const Place point = place[1];
            point.ExpectSize(2, "two numbers are needed");
            child.position = {point[0].Number(), point[1].Number()};
        } else {
            child.threshold = place[1].Number();
        }
        if (place.size() == 3)
            child.timeScale = place[2].Number();
        return child;
    }

    // Compares neighbours, and equal thresholds pass: 0, 0.5, 0.5, 1 is accepted, while 0, 1, 0.5
    // fails at the third child's threshold. A single child has nothing to compare.
    static void CheckThresholds(const BlendTree& tree, const Place& children)
    {
        for (size_t i = 1; i < tree.children.size(); ++i)
            if (tree.children[i].threshold < tree.children[i - 1].threshold)
                children[i][1].Fail("thresholds must not go down");
    }

    std::string BlendParameter(const Place& place) const
    {
        const std::string name = place.String();
        const Controller::Parameter* parameter = Find(name);
        if (parameter == nullptr)
            place.Fail("no parameter has that name");
        // Animator::BlendParameter reads any type as a float, so the restriction to Float is
        // enforced here alone.
        if (parameter->type != AnimatorControllerParameterType::Float)
            place.Fail("a blend tree needs a Float parameter");
        return name;
    }

    std::vector<Controller::Transition> Transitions(const Place& list) const
    {
        list.ExpectArray();
        std::vector<Controller::Transition> transitions;
        for (size_t i = 0; i < list.size(); ++i) {
            const Place place = list[i].ExpectObject();
            Controller::Transition transition;
            transition.destination = place["to"].String();
            // The struct's own value is the fallback, so the default duration is stated in one
            // place.
            transition.duration = place.Number("duration", transition.duration);
            // The key's presence counts, not its value: an exit time of 0 is still an exit time.
            // Without the key, `exitTime` keeps its default and the flag stays false.
            transition.hasExitTime = place.Has("exitTime");
            transition.exitTime = place.Number("exitTime", transition.exitTime);
            if (place.Has("when"))
                transition.conditions = Conditions(place["when"]);
            transitions.push_back(std::move(transition));
        }
        return transitions;
    }

    std::vector<Controller::Condition> Conditions(const Place& list) const
    {
        list.ExpectArray();
        std::vector<Controller::Condition> conditions;
        for (size_t i = 0; i < list.size(); ++i) {
            const Place entry = list[i];
            entry.ExpectSize(2, 3, "a condition is a parameter, a mode and maybe a threshold");
            Controller::Condition condition;
            condition.parameter = entry[0].String();
            // Only the name is checked. Any type goes with any mode, since AnimatorConditionMode
            // defines how numbers and bools are read for each.
            if (Find(condition.parameter) == nullptr)
                entry[0].Fail("no parameter has that name");
            condition.mode = ConditionMode(entry[1]);
            // If and IfNot need no threshold; a Greater without one compares with 0.
            condition.threshold = entry.size() == 3 ? entry[2].Number() : 0.0f;
            conditions.push_back(std::move(condition));
        }
        return conditions;
    }

    static std::vector<AnimationEvent> Events(const Place& list)
    {
        list.ExpectArray();
        std::vector<AnimationEvent> events;
        for (size_t i = 0; i < list.size(); ++i) {
            const Place entry = list[i];
            entry.ExpectSize(2, "an event is a time and a method name");
            events.push_back({entry[0].Number(), entry[1].String()});
        }
        return events;
    }

    // The object's keys are the parameter names: {"grip": [[0, 0], [1, 1]]} gives one curve for
    // grip with two keys, kept in the order written.
    static std::vector<AnimationCurve> Curves(const Place& object)
    {
        object.ExpectObject();
        std::vector<AnimationCurve> curves;
        for (const std::string& name : object.Keys()) {
            const Place list = object[name].ExpectArray();
            AnimationCurve curve{.parameter = name};
            for (size_t i = 0; i < list.size(); ++i) {
                list[i].ExpectSize(2, "a key is a time and a value");
                curve.keys.push_back({list[i][0].Number(), list[i][1].Number()});
            }
            curves.push_back(std::move(curve));
        }
        return curves;
    }

    // Walks the finished layer and its JSON side by side. Both have the same order, so index i
    // names the same transition in each and the error can point at its "to". The search stays
    // within the layer, so no transition can lead into another one.
    static void CheckDestinations(const Controller::Layer& layer, const Place& place)
    {
        const auto check = [&](const std::vector<Controller::Transition>& transitions, const Place& list) {
            for (size_t i = 0; i < transitions.size(); ++i)
                if (Index(layer, transitions[i].destination) < 0)
                    list[i]["to"].Fail("no state of the layer has that name");
        };
        const Place states = place["states"];
        // A state without the key has an empty transition vector and no list in the JSON to index,
        // hence the test.
        for (size_t i = 0; i < layer.states.size(); ++i)
            if (states[i].Has("transitions"))
                check(layer.states[i].transitions, states[i]["transitions"]);
        if (place.Has("anyState"))
            check(layer.anyStateTransitions, place["anyState"]);
    }

    ClipLibrary& _clips;
    Controller& _controller;
};
} // namespace

std::shared_ptr<const AnimatorController>
AnimatorControllerReader::Read(const std::filesystem::path& base, const std::filesystem::path& file,
                               const std::filesystem::path& clipFolder)
{
    const std::string shownName = file.generic_string();
    const JsonFile json = JsonFile::Read(base / file, shownName);
    const Place root = json.root();
    root.ExpectObject();
    auto controller = std::make_shared<Controller>();
    controller->rootMotion = root.Bool("rootMotion", false);
    ClipLibrary clips{base, clipFolder, {}};
    Reading reading(clips, *controller);
    // Must come before the layers, which look names up in what this stores.
    if (root.Has("parameters"))
        reading.Parameters(root["parameters"]);
    const Place layers = root["layers"].ExpectArray();
    if (layers.size() == 0)
        layers.Fail("a controller needs a layer");
    // The order in the file becomes the layer index used by Animator, and layers are combined
    // bottom-up, so the first one listed is the base.
    for (size_t i = 0; i < layers.size(); ++i)
        controller->layers.push_back(reading.Layer(layers[i]));
    return controller;
}
