/*
 * Runs a boat that idles with a gentle bob, takes a character aboard and moves under throttle and
 * steering. Sit hides the character's body, shows the boat's own driver figure and switches the
 * rigidbody to dynamic; GetOut undoes this, bringing the body back a physics step later. In
 * between, FixedUpdate turns moveAxis into speed and heading and keeps the hull upright.
 * _isUnderControl gates the driving, and _currentSpeed carries the speed from step to step.
 */
#include "game/boat/Boat.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Easing.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/Tweens.h"
#include "kit/camera/CameraCore.h"
#include "kit/player/HumanoidCore.h"
#include "kit/player/PlayerController.h"

namespace {
using Gaitwerk::Camera::CameraCore;
using Gaitwerk::Player::HumanoidCore;
using Gaitwerk::Player::PlayerController;

constexpr float kBobDepth = -0.1f;
// The time for one way; with the yoyo loop a full bob down and back takes 3 seconds.
constexpr float kBobSeconds = 1.5f;
constexpr float kRockDegrees = 1.0f;
constexpr float kRockSeconds = 3.0f;
// The camera's follow distance once the player is back on foot.
constexpr float kOnFootCameraDistance = 3.5f;
// Pushing the throttle against the motion brakes this many times faster than it accelerates.
constexpr float kBrakeFactor = 5.0f;
// Spring and damper of SelfRight: stiffness pulls the hull level, damping takes out spin so that
// it settles rather than swings.
constexpr float kUprightStiffness = 50.0f;
constexpr float kUprightDamping = 10.0f;

const char* StateName(Boat::AnimType type)
{
    return type == Boat::AnimType::sit ? "sit" : "stand";
}
} // namespace

void Boat::Start()
{
    // The boat that started last is the one the instance refers to.
    _instance = this;
    _rb = GetComponent<Rigidbody>();
    ShowDriver(false);
    StartIdleMotion();
}

void Boat::StartIdleMotion()
{
    if (!_visual)
        return;
    // The tweens move the visual and not the boat's transform, so they do not fight the rigidbody.
    // Relative makes the depth an offset from the height the visual starts at.
    Tweens::LocalMoveY(*_visual, kBobDepth, kBobSeconds)
        .SetRelative()
        .SetLoops(-1, LoopType::Yoyo)
        .SetEase(Ease::InOutSine)
        .SetLink(gameObject());
    Tweens::LocalRotate(*_visual, Vector3(kRockDegrees, kRockDegrees, kRockDegrees), kRockSeconds)
        .SetLoops(-1, LoopType::Yoyo)
        .SetEase(Ease::InOutSine)
        .SetLink(gameObject());
}

void Boat::SetData(const BoatConfig::BoatData& data)
{
    // Drive reads these on each step, so new data also takes effect while the boat is moving.
    _moveSpeed = data.Speed;
    _steeringSpeed = data.Steering;
    _acceleration = data.Acceleration;
}

Vector3 Boat::SitPoint() const
{
    return _obby ? _obby->transform().position() : transform().position();
}

void Boat::ShowDriver(bool show)
{
    if (_obby)
        _obby->gameObject().SetActive(show);
}

void Boat::Sit(Transform& transform)
{
    ShowDriver(true);
    if (_obby)
        _obby->Play(StateName(_obbyAnimation));
    // Looked up before the reparenting below: once under the boat, the search would climb the
    // boat's parents and miss the character. Kept for PutCharacterAtExit.
    _character = transform.GetComponentInParent<HumanoidCore>();
    if (_character)
        _character->isSwimming = false;
    transform.gameObject().SetActive(false);
    // Carried along at the boat's origin while hidden. PutCharacterAtExit brings back the
    // character's transformToRotate, so that is the transform to pass in.
    transform.SetParent(&this->transform(), true);
    transform.SetLocalPosition(Vector3::zero());
    if (PlayerController* controller = PlayerController::Instance())
        controller->SetBoat(this);
    if (CameraCore* camera = CameraCore::Instance())
        camera->targetDistance = _cameraDistance;
    SetDriven(true);
    OnSit.Invoke();
}

void Boat::GetOut()
{
    // The routine waits before it touches anything, so the controller is detached and the boat is
    // no longer driven by the time the body reappears.
    StartCoroutine(PutCharacterAtExit());
    if (PlayerController* controller = PlayerController::Instance())
        controller->SetBoat(nullptr);
    if (CameraCore* camera = CameraCore::Instance())
        camera->targetDistance = kOnFootCameraDistance;
    SetDriven(false);
    // The next driver starts from rest instead of inheriting the old speed.
    _currentSpeed = 0.0f;
}

void Boat::SetDriven(bool driven)
{
    _isUnderControl = driven;
    // A driven hull is a dynamic body, which needs a convex shape.
    if (auto* hull = GetComponentInChildren<MeshCollider>())
        hull->convex = driven;
    // Kinematic while nobody drives, so forces and collisions do not push the boat away.
    if (_rb)
        _rb->isKinematic = !driven;
}

Routine Boat::PutCharacterAtExit()
{
    co_await WaitForFixedUpdate{};
    ShowDriver(false);
    if (!_character || !_character->transformToRotate)
        co_return;
    Transform& body = *_character->transformToRotate;
    body.gameObject().SetActive(true);
    body.SetParent(&_character->transform(), true);
    // Without an exit point the body stays where it was carried, because the reparenting kept its
    // world position.
    if (_exitPoint)
        body.SetPositionAndRotation(_exitPoint->position(), _exitPoint->rotation());
    if (_character->rb)
        _character->rb->SetVelocity(Vector3::zero());
}

void Boat::FixedUpdate()
{
    if (!_isUnderControl || !_rb)
        return;
    Drive(Time::deltaTime());
    SelfRight();
}

void Boat::Drive(float dt)
{
    const float target = _moveSpeed * moveAxis.z;
    // The product is negative only when motion and throttle oppose: speed 4 with target -10 brakes
    // at five times the rate. With the throttle released the target is 0, so the boat slows at the
    // plain rate.
    const float rate = _currentSpeed * target < 0.0f ? _acceleration * kBrakeFactor : _acceleration;
    _currentSpeed = Mathf::MoveTowards(_currentSpeed, target, rate * dt);
    // Set outright along the bow on each step, so sideways drift does not build up in turns.
    _rb->SetVelocity(transform().forward() * _currentSpeed);
    if (moveAxis.x == 0.0f)
        return;
    // Reversing turns the other way, as a car does; the throttle decides, not the motion.
    const float steering = moveAxis.z < 0.0f ? -_steeringSpeed : _steeringSpeed;
    const float degrees = dt * moveAxis.x * steering;
    // Multiplying on the right turns about the boat's own up axis. A steering speed of 60 at full
    // deflection and dt 0.02 gives 1.2 degrees.
    _rb->MoveRotation(_rb->rotation() * Quaternion::AngleAxis(degrees, Vector3::up()));
}

void Boat::SelfRight()
{
    // For a tilt the x and z parts are the axis times the sine of half the angle: 10 degrees gives
    // about 0.087, hence a pull of about 4.4.
    const Quaternion upright = Quaternion::FromToRotation(transform().up(), Vector3::up());
    const Vector3 spin = _rb->angularVelocity();
    // The y part has damping but no spring, so the hull is levelled without being drawn to any
    // heading.
    const Vector3 torque(kUprightStiffness * upright.x - kUprightDamping * spin.x, -kUprightDamping * spin.y,
                         kUprightStiffness * upright.z - kUprightDamping * spin.z);
    // Acceleration mode leaves mass out, so the constants work alike for light and heavy boats.
    _rb->AddTorque(torque, ForceMode::Acceleration);
}
