/*
 * Decides in each physics step whether the body swims, and moves it accordingly. FixedUpdate eases
 * the capsule height, then CanSwim casts the water ray and publishes the result to the core, the
 * animator and `isSwimming`; only a positive result leads on to the buoyancy. Update reads the
 * same flag between physics steps to steer the body.
 */
#include "kit/player/HumanoidSwim.h"

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "kit/core/helpers/Buoyancy.h"
#include "kit/player/HumanoidCore.h"

namespace Gaitwerk::Player {

namespace {
constexpr float kCapsuleRate = 5.0f;
// Water seen nearer than this below the ray's start means the body is deep enough to swim.
constexpr float kSwimDepthDistance = 3.75f;
} // namespace

void HumanoidSwim::Start()
{
    humanoidCore = GetComponent<HumanoidCore>();
    if (humanoidCore && humanoidCore->capsuleCollider) {
        normalHeight = humanoidCore->capsuleCollider->height;
        normalHeightTaken = true;
    }
}

bool HumanoidSwim::IsAssembled() const
{
    return humanoidCore && humanoidCore->capsuleCollider && humanoidCore->rb && humanoidCore->playerAnimator;
}

void HumanoidSwim::FixedUpdate()
{
    if (!IsAssembled())
        return;
    CapsuleCollider& capsule = *humanoidCore->capsuleCollider;
    // A core that started after this component fetched its capsule later.
    if (!normalHeightTaken) {
        normalHeight = capsule.height;
        normalHeightTaken = true;
    }
    // Closes a share of the gap per step: with a delta of 0.02 s it is 5 * 0.02 = 0.1, so a height
    // of 1.5 easing toward 0.5 becomes 1.4. The clamp keeps a long step from overshooting.
    capsule.height = capsule.height + (currentHeight - capsule.height) *
                                          Mathf::Clamp(kCapsuleRate * Time::deltaTime(), 0.0f, 1.0f);
    if (!CanSwim())
        return;
    const Transform& model = humanoidCore->playerAnimator->transform();
    Rigidbody& body = *humanoidCore->rb;
    Core::Helpers::ApplyBuoyancy(body, model.position() + model.rotation() * buoyancyCentreOffset, waterLevel,
                                 floatHeight, bounceDamp);
}

bool HumanoidSwim::CanSwim()
{
    isSwimming = false;
    currentHeight = normalHeight;
    Animator& animator = *humanoidCore->playerAnimator;
    RaycastHit hit;
    // The ray starts 5 above the model and is 5.35 long. A hit nearer than 3.75 therefore means
    // that the surface lies more than 5 - 3.75 = 1.25 above the model's position.
    if (Physics::Raycast(animator.transform().position() + Vector3(0, heightFromGroundRaycast, 0),
                         Vector3::down(), hit, raycastDownDistance + heightFromGroundRaycast,
                         waterLayerMasker) &&
        hit.transform != nullptr && hit.transform->gameObject().layer() == LayerMask::NameToLayer("Water") &&
        hit.distance < kSwimDepthDistance) {
        isSwimming = true;
        currentHeight = swimHeight;
    }
    // Written in every step, swimming or not, so another writer's value lasts only until the next
    // water test.
    humanoidCore->playerFeatures.useGravity = !isSwimming;
    animator.SetBool(Swimming, isSwimming);
    return isSwimming;
}

void HumanoidSwim::Update()
{
    if (!isSwimming || !IsAssembled())
        return;
    const HumanoidCore& core = *humanoidCore;
    const Vector3 direction = core.moveAxis.normalized();
    const float speed = core.isRunning ? fastSpeed : normalSpeed;
    Rigidbody& body = *core.rb;
    // The vertical speed is passed through unchanged; replacing it would cancel the lift and
    // gravity.
    body.SetVelocity({direction.x * speed, body.velocity().y, direction.z * speed});
}

} // namespace Gaitwerk::Player
