/*
 * Computes inverse-kinematics goals and their weights for the head, hands and feet. The physics
 * step casts a ray under each foot and stores a ground position and rotation; the animator's IK
 * pass later reads them, so the feet use the latest physics result however many passes run in
 * between. Within the pass the head comes first, then the hands, then, if enabled, the pelvis and
 * feet. Hand and head weights persist between passes and ease toward targets chosen from the
 * core's state, which blends the pose instead of snapping it. A stored foot position of zero means
 * that no ground was found.
 */
#include "kit/player/IKControl.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "kit/player/HumanoidCore.h"
#include "kit/player/RagdollHelper.h"
#include "kit/weapon/WeaponBase.h"

#include <algorithm>

namespace Gaitwerk::Player {

namespace {
// Climbing takes the hands' positions but leaves their rotations to the animation at once.
constexpr float kClimbRotationRate = 100.0f;
// The head turns halfway toward the look-at point while the body holds a weapon.
constexpr float kLookAtWeight = 0.5f;
constexpr float kLookAtRate = 5.0f;

// Moves a weight toward `to` at `rate` per second of frame time.
float Ease(float weight, float to, float rate)
{
    // At rate 10 and a frame of 0.02 s a fifth of the gap closes: from 0 toward 1 the weight goes
    // 0.2, then 0.36. The clamp makes large rates land exactly on the target: rate 100 gives a
    // factor of 2, cut to 1.
    return weight + (to - weight) * Mathf::Clamp(rate * Time::deltaTime(), 0.0f, 1.0f);
}
} // namespace

void IKControl::Start()
{
    lookAtWeight = 0.0f;
    rightHandWeight = leftHandWeight = rightHandRotWeight = leftHandRotWeight = 0.0f;
    animator = GetComponent<Animator>();
    isPlayerAnimatorNull = !animator;
}

// ---- The foot rays, every physics step ---------------------------------------------------------------

void IKControl::FixedUpdate()
{
    if (isPlayerAnimatorNull || !animator || !enableFeetIk)
        return;
    AdjustFeetTarget(rightFootPosition, HumanBodyBones::RightFoot);
    AdjustFeetTarget(leftFootPosition, HumanBodyBones::LeftFoot);
    FeetPositionSolver(rightFootPosition, rightFootIkPosition, rightFootIkRotation);
    FeetPositionSolver(leftFootPosition, leftFootIkPosition, leftFootIkRotation);
}

void IKControl::AdjustFeetTarget(Vector3& feetPositions, HumanBodyBones foot) const
{
    const Transform* bone = animator->GetBoneTransform(foot);
    feetPositions = bone != nullptr ? bone->position() : transform().position();
    // The height comes from the component and not from the bone, so a foot lifted by the animation
    // does not raise the start of its ray.
    feetPositions.y = transform().position().y + heightFromGroundRaycast;
}

void IKControl::FeetPositionSolver(const Vector3& fromSkyPosition, Vector3& feetIkPositions,
                                   Quaternion& feetIkRotations) const
{
    RaycastHit hit;
    if (!Physics::Raycast(fromSkyPosition, Vector3::down(), hit,
                          raycastDownDistance + heightFromGroundRaycast, environmentLayer)) {
        // Zero is the "no ground" mark that MovePelvisHeight and MoveFeetToIkPoint test for. The
        // rotation keeps its old value, which is not used while the mark stands.
        feetIkPositions = Vector3::zero();
        return;
    }
    feetIkPositions = fromSkyPosition;
    feetIkPositions.y = hit.point.y + pelvisOffset;
    // The first factor tilts world up onto the surface normal and is applied after the component's
    // own rotation. On level ground it changes nothing and the foot simply faces as the component
    // does.
    feetIkRotations = Quaternion::FromToRotation(Vector3::up(), hit.normal) * transform().rotation();
}

// ---- The IK pass -----------------------------------------------------------------------------------

void IKControl::OnAnimatorIK(int)
{
    if (isPlayerAnimatorNull || !animator)
        return;
    LookAtStep();
    HandsStep();
    if (enableFeetIk)
        FeetStep();
}

void IKControl::LookAtStep()
{
    const HumanoidCore* core = humanoidCore.get();
    // Besides an equipped weapon, a character that cannot fight bare-handed also counts as armed
    // here.
    const bool armed = core != nullptr && core->inMoveState &&
                       (core->equippedWeapon || !core->playerFeatures.canMeleeAttack);
    LerpLookAtWeight(armed ? kLookAtWeight : 0.0f, kLookAtRate);
    animator->SetLookAtPosition(lookAtPosition);
    animator->SetLookAtWeight(lookAtWeight);
}

void IKControl::HandsStep()
{
    const HumanoidCore* core = humanoidCore.get();
    if (core != nullptr && core->equippedWeapon) {
        // A weapon that does not use the left hand lets that hand ease back to the animation while
        // the right one stays on its grip.
        const float left = core->currentWeapon && core->currentWeapon->usingLeftHand ? 1.0f : 0.0f;
        LerpLeftHandWeight(left, weaponHandLerpSpeed);
        LerpLeftHandRotWeight(left, weaponHandLerpSpeed);
        LerpRightHandWeight(1.0f, weaponHandLerpSpeed);
        LerpRightHandRotWeight(1.0f, weaponHandLerpSpeed);
        // Grips move with the weapon, so they are read again in every pass; if one is missing, the
        // hand keeps its last target.
        if (const Transform* grip = core->leftHandInWeapon.get()) {
            leftHandRot = grip->rotation();
            leftHandPos = grip->position();
        }
        if (const Transform* grip = core->rightHandInWeapon.get()) {
            rightHandRot = grip->rotation();
            rightHandPos = grip->position();
        }
    } else if (core != nullptr && core->isClimbing) {
        LerpLeftHandWeight(1.0f, climbHandLerpSpeed);
        LerpRightHandWeight(1.0f, climbHandLerpSpeed);
        LerpLeftHandRotWeight(0.0f, kClimbRotationRate);
        LerpRightHandRotWeight(0.0f, kClimbRotationRate);
    } else {
        // Only the weights fall; the targets stay where they were, so the hands fade out from
        // their last hold instead of jumping.
        LerpLeftHandWeight(0.0f, defaultHandLerpSpeed);
        LerpRightHandWeight(0.0f, defaultHandLerpSpeed);
        LerpLeftHandRotWeight(0.0f, defaultHandLerpSpeed);
        LerpRightHandRotWeight(0.0f, defaultHandLerpSpeed);
    }
    Animator& pose = *animator;
    pose.SetIKPositionWeight(AvatarIKGoal::RightHand, rightHandWeight);
    pose.SetIKPosition(AvatarIKGoal::RightHand, rightHandPos);
    pose.SetIKRotationWeight(AvatarIKGoal::RightHand, rightHandRotWeight);
    pose.SetIKRotation(AvatarIKGoal::RightHand, rightHandRot);
    pose.SetIKPositionWeight(AvatarIKGoal::LeftHand, leftHandWeight);
    pose.SetIKPosition(AvatarIKGoal::LeftHand, leftHandPos);
    pose.SetIKRotationWeight(AvatarIKGoal::LeftHand, leftHandRotWeight);
    pose.SetIKRotation(AvatarIKGoal::LeftHand, leftHandRot);
}

void IKControl::FeetStep()
{
    Animator& pose = *animator;
    const float right = useAnimationCurve ? pose.GetFloat(rightFootAnimVariableName) : 1.0f;
    const float left = useAnimationCurve ? pose.GetFloat(leftFootAnimVariableName) : 1.0f;
    // The pelvis moves before the foot goals are read and written below.
    if (CanMovePelvis())
        MovePelvisHeight();
    pose.SetIKPositionWeight(AvatarIKGoal::RightFoot, right);
    pose.SetIKPositionWeight(AvatarIKGoal::LeftFoot, left);
    if (enableFeetIkRotation) {
        pose.SetIKRotationWeight(AvatarIKGoal::LeftFoot, left);
        pose.SetIKRotationWeight(AvatarIKGoal::RightFoot, right);
    }
    MoveFeetToIkPoint(AvatarIKGoal::RightFoot, rightFootIkPosition, rightFootIkRotation,
                      lastRightFootPositionY);
    MoveFeetToIkPoint(AvatarIKGoal::LeftFoot, leftFootIkPosition, leftFootIkRotation, lastLeftFootPositionY);
}

bool IKControl::CanMovePelvis() const
{
    const HumanoidCore* core = humanoidCore.get();
    // The pelvis is left alone while climbing, in any ragdoll state but the animated one, and off
    // the ground.
    if (!enableFeetIkPelvisAdjustment || core == nullptr || core->isClimbing)
        return false;
    if (!core->ragdollHelper || core->ragdollHelper->state != RagdollHelper::RagdollState::animated)
        return false;
    return core->grounded;
}

void IKControl::MovePelvisHeight()
{
    Animator& pose = *animator;
    // Without ground under both feet, or with no earlier height to blend from, this pass only
    // records the animated height as the start for the next blend.
    if (rightFootIkPosition == Vector3::zero() || leftFootIkPosition == Vector3::zero() ||
        lastPelvisPositionY == 0.0f) {
        lastPelvisPositionY = pose.bodyPosition().y;
        return;
    }
    const float own = transform().position().y;
    // Heights relative to the component: with the left foot at -0.2 and the right at 0.1 the
    // result is -0.2, so the pelvis sinks far enough for the lower foot.
    const float lower = std::min(leftFootIkPosition.y - own, rightFootIkPosition.y - own);
    Vector3 pelvis = pose.bodyPosition() + Vector3::up() * lower;
    // A fixed fraction per pass, independent of frame time: from 1.0 toward 0.8 with 0.28 gives
    // 0.944.
    pelvis.y = Mathf::Lerp(lastPelvisPositionY, pelvis.y, pelvisUpAndDownSpeed);
    pose.SetBodyPosition(pelvis);
    lastPelvisPositionY = pose.bodyPosition().y;
}

void IKControl::MoveFeetToIkPoint(AvatarIKGoal foot, const Vector3& positionIkHolder,
                                  const Quaternion& rotationIkHolder, float& lastFootPositionY)
{
    Animator& pose = *animator;
    Vector3 target = pose.GetIKPosition(foot);
    // With no ground found, the goal read from the animator is written back unchanged and the
    // remembered height waits for the next hit.
    if (positionIkHolder != Vector3::zero()) {
        const Transform& own = transform();
        // Worked out in the component's space, so the remembered height is relative to the body
        // and does not lag when the whole character moves up or down.
        target = own.InverseTransformPoint(target);
        const Vector3 ground = own.InverseTransformPoint(positionIkHolder);
        lastFootPositionY = Mathf::Lerp(lastFootPositionY, ground.y, feetToIkPositionSpeed);
        // The ground height is added to the animated foot height instead of replacing it, which
        // keeps the lift of a step. For ground at 0.2 and a speed of 0.5 the added part goes 0.1,
        // then 0.15.
        target.y += lastFootPositionY;
        target = own.TransformPoint(target);
        pose.SetIKRotation(foot, rotationIkHolder);
    }
    pose.SetIKPosition(foot, target);
}

void IKControl::LerpLookAtWeight(float to, float t)
{
    lookAtWeight = Ease(lookAtWeight, to, t);
}

void IKControl::LerpLeftHandWeight(float to, float t)
{
    leftHandWeight = Ease(leftHandWeight, to, t);
}

void IKControl::LerpRightHandWeight(float to, float t)
{
    rightHandWeight = Ease(rightHandWeight, to, t);
}

void IKControl::LerpLeftHandRotWeight(float to, float t)
{
    leftHandRotWeight = Ease(leftHandRotWeight, to, t);
}

void IKControl::LerpRightHandRotWeight(float to, float t)
{
    rightHandRotWeight = Ease(rightHandRotWeight, to, t);
}

} // namespace Gaitwerk::Player
