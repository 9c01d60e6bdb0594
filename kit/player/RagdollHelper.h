#pragma once

#include "engine/anim/HumanBodyBones.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <vector>

class Animator;

namespace Gaitwerk::Player {

class HumanoidCore;

// Switches a humanoid's model between animation and ragdoll. After a ragdoll it puts the model's
// root under the lying body, turns it the way the body lies, starts the get-up state for lying
// face down or face up, and fades every bone from its ragdoll pose into the animation.
//
// It sits on the model object; the ragdoll's bodies are below it. The model's own rigid body is
// left to the core.
class RagdollHelper : public Behaviour
{
public:
    enum class RagdollState
    {
        animated = 0,
        ragdolled = 1,
        blendToAnim = 2,
    };

    // One ragdoll body and its pose when the ragdoll ended, in world space.
    class BodyPart
    {
    public:
        Ref<Transform> transform;
        Vector3 storedPosition;
        Quaternion storedRotation;
    };

    // True while the body is a ragdoll and while it blends back to animation.
    bool ragdolled() const { return state != RagdollState::animated; }
    // True: from animated only, the bones turn dynamic and the animator stops. False: from ragdolled
    // only, the pose is kept for the blend and the get-up state starts.
    void SetRagdolled(bool value);

    void Start() override;
    // The blend back, after animation has posed the bones.
    void LateUpdate() override;

    Ref<HumanoidCore> pB;
    RagdollState state = RagdollState::animated;
    // Seconds of the fade from the ragdoll pose into the animation.
    float ragdollToAnimBlendTime = 0.3f;

private:
    // Every rigid body below the model (on active objects), not the model's own.
    void setKinematic(bool newValue);
    void StorePose();
    void PlayGetUp();
    // Puts the root where the animated hips meet the lying ones, on the ground below, and turns it
    // from the animated head-to-feet line onto the lying one.
    void PlaceRootUnderBody();
    float BlendAmount(float now) const;
    void BlendBones(float amount);
    // The bone's world position; the model's own when the avatar does not map it.
    Vector3 BonePosition(HumanBodyBones bone) const;
    void ReportMissingBones() const;

    // Seconds at the start of the blend in which the root is placed and the ragdoll pose held.
    float animToGetUpTransitionTime = 0.05f;
    float ragdollingEndTime = -100.0f;
    Vector3 ragdolledHipPosition;
    Vector3 ragdolledHeadPosition;
    Vector3 ragdolledFeetPosition;
    std::vector<BodyPart> bodyParts;
    Ref<Animator> anim;
};

} // namespace Gaitwerk::Player
