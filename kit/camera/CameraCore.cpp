/*
 * Moves a nested camera rig once per physics step. Look input only changes the stored yaw and
 * pitch; FixedUpdate turns the pivots by them, then places the camera along the pitch pivot's
 * local z axis, either in front of an obstacle or at the free distance. Last, the rig itself moves
 * to the target. The eased shoulder and height offset is shared by these steps, so it is updated
 * first.
 */
#include "kit/camera/CameraCore.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"

namespace Gaitwerk::Camera {

namespace {
constexpr float kStartYaw = 180.0f;
constexpr float kStartPitch = 30.0f;
constexpr float kLowestPitch = -60.0f;
constexpr float kHighestPitch = 70.0f;
constexpr float kPitchBoundRate = 8.0f;
// The narrow cast straight back reaches half the follow distance, the wider one over the shoulder
// all of it.
constexpr float kNarrowCastRadius = 0.1f;
constexpr float kWideCastRadius = 0.2f;
constexpr float kClosestDistance = 0.1f;
// Pulled in front of an obstacle, the camera sits this much nearer than it.
constexpr float kObstacleMargin = 0.3f;
constexpr float kObstacleRate = 100.0f;
constexpr float kFreeRate = 10.0f;
constexpr float kRotationRate = 2.0f;
} // namespace

void CameraCore::SetCameraXZ(float xAxis, float zAxis)
{
    // Replaces both angles, where SetCameraX and SetCameraZ add to them. The pitch is brought into
    // range at the next physics step.
    cameraXAxis = xAxis;
    cameraZAxis = zAxis;
}

void CameraCore::Start()
{
    currentCamDistance = targetDistance;
    // Angles set before Start are overwritten here.
    cameraXAxis = kStartYaw;
    cameraZAxis = kStartPitch;
}

void CameraCore::FixedUpdate()
{
    if (!cameraObject || !target || !cameraPivot[0] || !cameraPivot[1])
        return;
    const float dt = Time::deltaTime();
    Transform& camera = cameraObject->transform();
    // Read before the pivots turn, so this step's obstacle casts use the view direction the camera
    // had on entry.
    const Vector3 forward = camera.forward();
    const Vector3 right = camera.right();

    currentOffset = Vector2::Lerp(currentOffset, targetOffset + targetOffsetModifer, smoothCameraRate * dt);
    cameraPivot[0]->SetLocalEulerAngles({0.0f, cameraXAxis, 0.0f});
    // The upper bound climbs from 0 toward 70: with a step of 0.02 s it covers 0.16 of the gap,
    // giving 11.2 after the first step.
    cameraZClamp = Mathf::Lerp(cameraZClamp, kHighestPitch, kPitchBoundRate * dt);
    // The clamped pitch is stored back, so input beyond a bound does not pile up and have to be
    // undone before the camera turns back.
    cameraZAxis = Mathf::Clamp(cameraZAxis, kLowestPitch, cameraZClamp);
    cameraPivot[1]->SetLocalEulerAngles({cameraZAxis, 0.0f, 0.0f});

    if (!FollowObstacle(cameraPivot[0]->position(), forward, right, camera))
        FollowFreely(camera);
    PlaceRig();
    camera.SetLocalRotation(
        Quaternion::Lerp(camera.localRotation(), targetRotationModifier, kRotationRate * dt));
}

bool CameraCore::FollowObstacle(const Vector3& pivot, const Vector3& forward, const Vector3& right,
                                Transform& camera)
{
    RaycastHit hit;
    const auto cast = [&](float radius, const Vector3& direction, float reach) {
        return Physics::SphereCast(pivot, radius, direction, hit, reach, collisionLayers,
                                   QueryTriggerInteraction::Ignore);
    };
    // The wider cast runs only if the narrow one misses, so `hit` belongs to whichever cast
    // succeeded.
    if (!cast(kNarrowCastRadius, -forward, targetDistance * 0.5f) &&
        !cast(kWideCastRadius, -forward + right * (currentOffset.x * 0.5f), targetDistance))
        return false;
    currentCamDistance = Mathf::Clamp(Vector3::Distance(pivot, hit.point) - targetDistanceModifier,
                                      kClosestDistance, targetDistance);
    // For a hit 1.5 from the pivot and no modifier, local z becomes 0.3 - 1.5 = -1.2. The side
    // offset eases to 0 meanwhile.
    camera.SetLocalPosition(Vector3::Lerp(camera.localPosition(),
                                          {0.0f, 0.0f, kObstacleMargin - currentCamDistance},
                                          kObstacleRate * Time::deltaTime()));
    return true;
}

void CameraCore::FollowFreely(Transform& camera)
{
    // With a distance of 2, a modifier of 0.5 gives 1.5 and one of -1 gives 3.
    currentCamDistance = targetDistance - targetDistanceModifier;
    const float side = useTargetOffset ? currentOffset.x : 0.0f;
    camera.SetLocalPosition(Vector3::Lerp(camera.localPosition(), {side, 0.0f, -currentCamDistance},
                                          kFreeRate * Time::deltaTime()));
}

void CameraCore::PlaceRig()
{
    const float height = useTargetOffset ? currentOffset.y : 0.0f;
    // Height is measured along the up axis of the target's root, so it follows a tilted character.
    const Vector3 point = target->position() + target->root().up() * height;
    if (smoothCamera)
        transform().SetPosition(
            Vector3::Lerp(transform().position(), point, smoothCameraRate * Time::deltaTime()));
    else
        transform().SetPosition(point);
}

} // namespace Gaitwerk::Camera
