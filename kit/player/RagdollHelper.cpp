/*
 * Hands a humanoid's bones from the animator to physics and back through three states. Ending a
 * ragdoll freezes the bones, records their world pose and starts a get-up state; LateUpdate then
 * blends from that record until the amount reaches zero. Start has to run first, since it fills
 * the list that StorePose writes and BlendBones reads. Within a blend frame the root is placed
 * before the bones are blended, because placing it measures the animated pose that blending
 * overwrites.
 */
#include "kit/player/RagdollHelper.h"

#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "kit/player/HumanoidCore.h"

#include <algorithm>

namespace Gaitwerk::Player {

namespace {
// The animator is asked for these states by name, so its controller must use exactly these names.
constexpr const char* kGetUpFront = "Get Up Front";
constexpr const char* kGetUpBack = "Get Up Back";
// Lying face down, the body lies ahead of the spine and slightly below it.
constexpr float kGetUpCastRadius = 0.5f;
constexpr float kGetUpCastDrop = 0.2f;
constexpr float kGetUpCastReach = 5.0f;

// The hips place the root; head, toes and feet give the two directions it is turned between.
constexpr HumanBodyBones kRequiredBones[] = {HumanBodyBones::Hips,     HumanBodyBones::Head,
                                             HumanBodyBones::LeftFoot, HumanBodyBones::RightFoot,
                                             HumanBodyBones::LeftToes, HumanBodyBones::RightToes};

// Drops the height, so a raised head or foot does not tilt the root.
Vector3 Flat(const Vector3& v)
{
    return Vector3(v.x, 0.0f, v.z).normalized();
}
} // namespace

void RagdollHelper::Start()
{
    setKinematic(true);
    // Gathered once, so a body added later is not blended. The model's own body is listed too if
    // it has one; BlendBones skips it.
    for (const Rigidbody* body : gameObject().GetComponentsInChildren<Rigidbody>()) {
        BodyPart part;
        part.transform = body->transform();
        bodyParts.push_back(part);
    }
    anim = GetComponent<Animator>();
    ReportMissingBones();
}

void RagdollHelper::ReportMissingBones() const
{
    if (!anim) {
        Debug::LogError(Format("[RagdollHelper] {0} has no animator; the body cannot get up", name()));
        return;
    }
    for (const HumanBodyBones bone : kRequiredBones)
        if (anim->GetBoneTransform(bone) == nullptr)
            Debug::LogError(
                Format("[RagdollHelper] {0}: the avatar maps no {1} bone; the model's origin stands in",
                       name(), std::string(HumanBoneName(bone))));
}

void RagdollHelper::setKinematic(bool newValue)
{
    for (Rigidbody* body : gameObject().GetComponentsInChildren<Rigidbody>())
        if (&body->gameObject() != &gameObject())
            body->isKinematic = newValue;
}

void RagdollHelper::SetRagdolled(bool value)
{
    if (value) {
        // A request during the blend is ignored as well: a body getting up finishes before it can
        // fall again.
        if (state != RagdollState::animated)
            return;
        setKinematic(false);
        if (anim)
            anim->SetEnabled(false);
        state = RagdollState::ragdolled;
        return;
    }
    if (state != RagdollState::ragdolled)
        return;
    setKinematic(true);
    ragdollingEndTime = Time::time();
    if (anim)
        anim->SetEnabled(true);
    state = RagdollState::blendToAnim;
    // The pose has to be recorded before the get-up state moves the bones away from where physics
    // left them.
    StorePose();
    PlayGetUp();
}

void RagdollHelper::StorePose()
{
    for (BodyPart& part : bodyParts) {
        if (!part.transform)
            continue;
        part.storedRotation = part.transform->rotation();
        part.storedPosition = part.transform->position();
    }
    ragdolledFeetPosition =
        (BonePosition(HumanBodyBones::LeftToes) + BonePosition(HumanBodyBones::RightToes)) * 0.5f;
    ragdolledHeadPosition = BonePosition(HumanBodyBones::Head);
    ragdolledHipPosition = BonePosition(HumanBodyBones::Hips);
}

void RagdollHelper::PlayGetUp()
{
    if (!anim)
        return;
    bool faceDown = false;
    // Without the core or its aim helpers the body counts as lying face up.
    if (pB && pB->aimHelper && pB->aimHelperSpine) {
        const Vector3 ahead = pB->aimHelper->forward();
        RaycastHit hit;
        faceDown = Physics::SphereCast(pB->aimHelperSpine->position() - ahead, kGetUpCastRadius,
                                       ahead - Vector3::up() * kGetUpCastDrop, hit, kGetUpCastReach);
    }
    anim->Play(faceDown ? kGetUpFront : kGetUpBack, -1, 0.0f);
}

Vector3 RagdollHelper::BonePosition(HumanBodyBones bone) const
{
    const Transform* found = anim ? anim->GetBoneTransform(bone) : nullptr;
    return found != nullptr ? found->position() : transform().position();
}

void RagdollHelper::LateUpdate()
{
    if (state != RagdollState::blendToAnim)
        return;
    const float now = Time::time();
    if (now <= ragdollingEndTime + animToGetUpTransitionTime)
        PlaceRootUnderBody();
    const float amount = BlendAmount(now);
    BlendBones(amount);
    // Repeated in each blend frame, so the core's body gathers no speed while the model gets up.
    if (pB && pB->rb) {
        Rigidbody& body = *pB->rb;
        body.SetVelocity(Vector3::zero());
        body.isKinematic = false;
        body.useGravity = true;
    }
    // The exact comparison works because the clamp returns exactly zero once the blend time is
    // over.
    if (amount == 0.0f)
        state = RagdollState::animated;
}

float RagdollHelper::BlendAmount(float now) const
{
    // A blend of no length ends at once instead of dividing by zero.
    if (!(ragdollToAnimBlendTime > 0.0f))
        return 0.0f;
    // With the default times the amount is 1 up to 0.05 s after the ragdoll ended, 0.5 at 0.2 s
    // and 0 from 0.35 s on.
    return Mathf::Clamp01(1.0f -
                          (now - ragdollingEndTime - animToGetUpTransitionTime) / ragdollToAnimBlendTime);
}

void RagdollHelper::PlaceRootUnderBody()
{
    Transform& model = transform();
    Vector3 root = model.position() + (ragdolledHipPosition - BonePosition(HumanBodyBones::Hips));
    // The highest hit wins, but never below height 0: hits at -3 and 0.4 give 0.4, no hit gives 0.
    // The model's own colliders are skipped, or the lying body would count as ground.
    float ground = 0.0f;
    for (const RaycastHit& hit : Physics::RaycastAll(root, Vector3::down())) {
        if (hit.collider != nullptr && !hit.collider->transform().IsChildOf(model))
            ground = std::max(ground, hit.point.y);
    }
    root.y = ground;
    model.SetPosition(root);

    const Vector3 lying = Flat(ragdolledHeadPosition - ragdolledFeetPosition);
    const Vector3 feet =
        (BonePosition(HumanBodyBones::LeftFoot) + BonePosition(HumanBodyBones::RightFoot)) * 0.5f;
    const Vector3 animated = Flat(BonePosition(HumanBodyBones::Head) - feet);
    model.SetRotation(model.rotation() * Quaternion::FromToRotation(animated, lying));
}

void RagdollHelper::BlendBones(float amount)
{
    const Transform* hips = anim ? anim->GetBoneTransform(HumanBodyBones::Hips) : nullptr;
    for (const BodyPart& part : bodyParts) {
        Transform* bone = part.transform.get();
        if (bone == nullptr || bone == &transform())
            continue;
        // Only the hips take a stored position; the other bones keep their offsets from their
        // parents and need just the rotation.
        if (bone == hips)
            bone->SetPosition(Vector3::Lerp(bone->position(), part.storedPosition, amount));
        bone->SetRotation(Quaternion::Slerp(bone->rotation(), part.storedRotation, amount));
    }
}

} // namespace Gaitwerk::Player
