#pragma once

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/Avatar.h"
#include "engine/anim/AvatarIKGoal.h"
#include "engine/anim/HumanBodyBones.h"
#include "engine/anim/Pose.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <array>
#include <bitset>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Plays an AnimatorController on its object. The AnimationSystem advances every enabled animator
// on an active object once a frame by Time::deltaTime() times `speed`: state times, transitions and
// cross-fades, curves into float parameters, animation events; then, with an avatar, the pose of
// every layer combined bottom-up and written to the bones, and the IK pass (OnAnimatorIK of the
// object's components, then the IK solve of the goals they set). A disabled animator leaves the
// bones alone.
//
// Misuse is logged and changes nothing: an unknown parameter ("Parameter 'X' does not exist."), a
// parameter of another type, an unknown state, an invalid layer index. Reads then give 0 or false.
// Without a controller parameters read 0 and false, silently.
class Animator : public Behaviour
{
public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller);

    // 32-bit FNV-1a of the text's bytes, as a signed int: the same ids on every run and machine.
    static constexpr int StringToHash(std::string_view text)
    {
        std::uint32_t hash = 2166136261u;
        for (const char c : text) {
            hash ^= static_cast<unsigned char>(c);
            hash *= 16777619u;
        }
        return static_cast<int>(hash);
    }

    const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const { return _controller; }
    // Starts the new controller from its defaults (Rebind).
    void SetRuntimeAnimatorController(std::shared_ptr<const AnimatorController> controller);

    // Multiplies the frame time; 0 or less (or NaN) holds the animator still.
    float speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    float GetFloat(const std::string& name) const;
    float GetFloat(int id) const;
    void SetFloat(const std::string& name, float value);
    void SetFloat(int id, float value);
    int GetInteger(const std::string& name) const;
    int GetInteger(int id) const;
    void SetInteger(const std::string& name, int value);
    void SetInteger(int id, int value);
    // Also read and write a trigger.
    bool GetBool(const std::string& name) const;
    bool GetBool(int id) const;
    void SetBool(const std::string& name, bool value);
    void SetBool(int id, bool value);
    // A set trigger stays set until a transition that tests it is taken, or it is reset.
    void SetTrigger(const std::string& name);
    void SetTrigger(int id);
    void ResetTrigger(const std::string& name);
    void ResetTrigger(int id);

    // Layer -1 means the first layer that has the state. Times are taken at once: the state info
    // shows them before the next frame. Negative or NaN times and durations count as 0.
    void Play(const std::string& stateName, int layer = -1, float normalizedTime = 0.0f);
    // Fades into the state over `normalizedTransitionDuration` passes of that state; the target starts
    // at `normalizedTimeOffset`. During a fade the state being faded in becomes the source of the new
    // fade; a fade into the state already being faded in changes nothing. A zero duration switches at once.
    void CrossFade(const std::string& stateName, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = 0.0f);
    // As CrossFade, with the duration and the offset in seconds.
    void CrossFadeInFixedTime(const std::string& stateName, float fixedTransitionDuration, int layer = -1,
                              float fixedTimeOffset = 0.0f);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // The state being faded in; empty when the layer is not in a transition.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;

    int layerCount() const { return static_cast<int>(_layers.size()); }
    // -1 when no layer has the name.
    int GetLayerIndex(const std::string& name) const;
    float GetLayerWeight(int layer) const;
    // Clamped to 0..1; NaN gives 0.
    void SetLayerWeight(int layer, float weight);

    // Back to the controller's start: default states at time 0, parameter defaults, layer weights;
    // the avatar's bones are looked up again.
    void Rebind();

    // The humanoid bone map. The bones are looked up below the animator's object when it is set,
    // and their pose at that moment is the bind pose.
    const std::shared_ptr<const Avatar>& avatar() const { return _avatar; }
    void SetAvatar(std::shared_ptr<const Avatar> avatar);
    bool isHuman() const { return _avatar != nullptr; }
    // The bone's transform; none when the bone is not mapped, not found or destroyed.
    Transform* GetBoneTransform(HumanBodyBones bone) const;
    // Whether the controller moves the model's root from its clips; without it the root stays
    // where the game puts it.
    bool hasRootMotion() const { return _controller && _controller->rootMotion && isHuman(); }

    // The IK goals, for OnAnimatorIK. Each pass starts every goal at the animated pose of its limb
    // end with weight 0; weights are clamped to 0..1. Hints steer the knee or elbow; without one a
    // knee bends forward and an elbow backward.
    Vector3 GetIKPosition(AvatarIKGoal goal) const;
    void SetIKPosition(AvatarIKGoal goal, const Vector3& position);
    float GetIKPositionWeight(AvatarIKGoal goal) const;
    void SetIKPositionWeight(AvatarIKGoal goal, float weight);
    Quaternion GetIKRotation(AvatarIKGoal goal) const;
    void SetIKRotation(AvatarIKGoal goal, const Quaternion& rotation);
    float GetIKRotationWeight(AvatarIKGoal goal) const;
    void SetIKRotationWeight(AvatarIKGoal goal, float weight);
    void SetIKHintPosition(AvatarIKHint hint, const Vector3& position);
    void SetIKHintPositionWeight(AvatarIKHint hint, float weight);
    // Turns spine and chest (by `bodyWeight`) and neck and head (by `headWeight`) toward the point;
    // `clampWeight` 0 allows a half turn, 1 none.
    void SetLookAtPosition(const Vector3& position);
    void SetLookAtWeight(float weight, float bodyWeight = 0.0f, float headWeight = 1.0f,
                         float clampWeight = 0.5f);
    // The hips' world position; setting it moves the hips and all below them at once.
    Vector3 bodyPosition() const;
    void SetBodyPosition(const Vector3& position);
    void SetBoneLocalRotation(HumanBodyBones bone, const Quaternion& rotation);

    // A parameter's value for blend trees: any type as a float, 0 when missing, without a warning.
    float BlendParameter(const std::string& name) const;

    void Awake() override;

private:
    friend class AnimationSystem;

    struct ParameterValue
    {
        int id;
        AnimatorControllerParameterType type;
        double value;
        double defaultValue;
    };
    // A state of a layer and its normalised time; state -1 is none.
    struct PlayingState
    {
        int state = -1;
        double time = 0.0;
    };
    struct LayerRun
    {
        float weight = 1.0f;
        PlayingState current;
        PlayingState next;
        double fadeSeconds = 0.0;
        double fadeElapsed = 0.0;
        // The states' times before this frame's step, for root motion.
        double currentPrevious = 0.0;
        double nextPrevious = 0.0;
        std::bitset<kHumanBoneCount> mask;
        // Per state: the float parameters its curves (its own and its motion's) write.
        std::vector<std::vector<int>> curveParameters;
    };
    struct IKGoalRun
    {
        Vector3 position;
        Quaternion rotation;
        Quaternion animatedRotation;
        float positionWeight = 0.0f;
        float rotationWeight = 0.0f;
        Vector3 hint;
        float hintWeight = 0.0f;
    };
    struct LookAtRun
    {
        Vector3 position;
        float weight = 0.0f;
        float bodyWeight = 0.0f;
        float headWeight = 1.0f;
        float clampWeight = 0.5f;
    };
    using EventList = std::vector<const std::string*>;
    using State = AnimatorController::State;

    // One frame of `deltaSeconds` game time.
    void Advance(float deltaSeconds);
    // Returns the state's time before the step.
    double AdvanceState(const AnimatorController::Layer& layer, PlayingState& playing, double seconds,
                        EventList& events) const;
    void AdvanceLayer(int layer, double seconds, EventList& events);
    const AnimatorController::Transition* ChooseTransition(int layer, double previousTime) const;
    bool ConditionsHold(const AnimatorController::Transition& transition) const;
    bool ConditionHolds(const AnimatorController::Condition& condition) const;
    void ConsumeTriggers(const AnimatorController::Transition& transition);
    void StartFade(int layer, int state, double seconds, double offset);
    void WriteCurves(int layer);
    void WriteCurve(int layer, int parameter);
    float SampleCurve(const State& state, double time, int parameter) const;
    std::vector<int> CurveParametersOf(const State& state) const;
    void FireEvents(const EventList& events);

    double StateLength(const State& state) const;
    bool StateLoops(const State& state) const;
    float FadeProgress(const LayerRun& run) const;

    void ApplyPose();
    void SampleLayer(int layer, Pose& pose) const;
    void ApplyLayer(int layer, const Pose& layerPose, Pose& body) const;
    Vector3 RootMotionOf(const LayerRun& run) const;
    void WriteBones(const Pose& body);

    void RunIKPass();
    void StartIKGoals();
    void SolveIK();
    void SolveLookAt();
    void SolveLimb(AvatarIKGoal goal);
    Transform* Bone(HumanBodyBones bone) const { return GetBoneTransform(bone); }

    // -1 when missing.
    int IndexOf(int id) const;
    // As IndexOf, with a warning when missing or of another type. A bool request also takes a
    // trigger. The warning shows `name`, or the id when it is null.
    int FindParameter(int id, const std::string* name, AnimatorControllerParameterType type) const;
    double ReadParameter(int id, const std::string* name, AnimatorControllerParameterType type) const;
    void WriteParameter(int id, const std::string* name, AnimatorControllerParameterType type, double value);
    // Resolves layer -1; false (after the warning) when no such state exists.
    bool FindState(const std::string& stateName, int& layer, int& state, std::string_view caller) const;
    const LayerRun* ValidLayer(int layer) const;
    AnimatorStateInfo InfoOf(int layer, const PlayingState& playing) const;

    void BindBones();

    std::shared_ptr<const AnimatorController> _controller;
    std::shared_ptr<const Avatar> _avatar;
    std::array<Ref<Transform>, kHumanBoneCount> _bones{};
    Pose _bindPose;
    // The head's own direction that faces the model's forward in the bind pose.
    Vector3 _headForward = Vector3::forward();
    std::array<IKGoalRun, 4> _ikGoals{};
    LookAtRun _lookAt;
    std::vector<ParameterValue> _parameters;
    std::vector<LayerRun> _layers;
    float _speed = 1.0f;
};
