#pragma once

#include "engine/anim/AvatarIKGoal.h"
#include "engine/anim/HumanBodyBones.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <string>

class Animator;

namespace Gaitwerk::Player {

class HumanoidCore;

// Adjusts the animated pose in the animator's IK pass. The hands ease onto the grips of the weapon
// in them (or onto climbing holds); the feet stand on the ground that a ray found under each of
// them in the last physics step, tilted to its slope and weighted by the clips' foot curves; the
// pelvis may sink to the lower foot; and the head turns toward the look-at point while the body
// holds a weapon. It sits on the model next to the animator.
class IKControl : public Behaviour
{
public:
    void Start() override;
    // The foot rays.
    void FixedUpdate() override;
    void OnAnimatorIK(int layerIndex) override;

    Ref<HumanoidCore> humanoidCore;
    // Rates per second of the hand weights: toward 0 with nothing held, with a weapon, while climbing.
    float defaultHandLerpSpeed = 6.0f;
    float weaponHandLerpSpeed = 10.0f;
    float climbHandLerpSpeed = 4.0f;
    // Hand targets in world space; while climbing the climbing logic sets them.
    Vector3 rightHandPos;
    Vector3 leftHandPos;
    Quaternion rightHandRot{0, 0, 0, 0};
    Quaternion leftHandRot{0, 0, 0, 0};
    // Where the head looks; the player controller writes it every frame from `head`.
    Vector3 lookAtPosition;
    Ref<Transform> head;
    bool enableFeetIk = true;
    bool enableFeetIkRotation = true;
    bool enableFeetIkPelvisAdjustment = false;
    // Off: both feet always take the ground at full weight.
    bool useAnimationCurve = true;
    // Layers the foot rays hit.
    int environmentLayer = 0;
    // The animator's float parameters that weight each foot.
    std::string leftFootAnimVariableName = "LeftFootCurve";
    std::string rightFootAnimVariableName = "RightFootCurve";

private:
    void AdjustFeetTarget(Vector3& feetPositions, HumanBodyBones foot) const;
    void FeetPositionSolver(const Vector3& fromSkyPosition, Vector3& feetIkPositions,
                            Quaternion& feetIkRotations) const;
    bool CanMovePelvis() const;
    void MovePelvisHeight();
    void MoveFeetToIkPoint(AvatarIKGoal foot, const Vector3& positionIkHolder,
                           const Quaternion& rotationIkHolder, float& lastFootPositionY);
    void HandsStep();
    void FeetStep();
    void LookAtStep();
    // The five easings toward `to` at rate `t` per second of frame time.
    void LerpLookAtWeight(float to, float t);
    void LerpLeftHandWeight(float to, float t);
    void LerpRightHandWeight(float to, float t);
    void LerpLeftHandRotWeight(float to, float t);
    void LerpRightHandRotWeight(float to, float t);

    Ref<Animator> animator;
    bool isPlayerAnimatorNull = true;
    float rightHandWeight = 0.0f;
    float leftHandWeight = 0.0f;
    float rightHandRotWeight = 0.0f;
    float leftHandRotWeight = 0.0f;
    float lookAtWeight = 0.0f;
    // The foot rays start this far above the component and reach this much further below it.
    float heightFromGroundRaycast = 0.5f;
    float raycastDownDistance = 0.35f;
    // Added to the ground height under a foot.
    float pelvisOffset = 0.0f;
    // Fractions of the height change applied per IK pass.
    float pelvisUpAndDownSpeed = 0.28f;
    float feetToIkPositionSpeed = 0.5f;
    Vector3 rightFootPosition;
    Vector3 leftFootPosition;
    // The ground under each foot; zero when its ray found none.
    Vector3 leftFootIkPosition;
    Vector3 rightFootIkPosition;
    Quaternion leftFootIkRotation{0, 0, 0, 0};
    Quaternion rightFootIkRotation{0, 0, 0, 0};
    float lastPelvisPositionY = 0.0f;
    float lastRightFootPositionY = 0.0f;
    float lastLeftFootPositionY = 0.0f;
};

} // namespace Gaitwerk::Player
