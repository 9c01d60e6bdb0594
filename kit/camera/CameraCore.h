#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/main/Singleton.h"

#include <array>

namespace Gaitwerk::Camera {

// The third-person orbit camera. Yaw and pitch come from the look input; every physics step the rig
// follows its target, the camera swings around it at the follow distance, comes in front of
// geometry behind it and sits over one shoulder. The rig is nested rig -> yaw pivot -> pitch
// pivot -> camera object.
class CameraCore : public ::Singleton<CameraCore>
{
public:
    static constexpr const char* Version = "0.1.0";

    void SetCameraX(float xAxis) { cameraXAxis += xAxis; }
    void SetCameraZ(float zAxis) { cameraZAxis += zAxis; }
    void SetCameraXZ(float xAxis, float zAxis);
    void SetTarget(Transform* targetTransform) { target = targetTransform; }
    Transform* GetTarget() const { return target.get(); }
    void SetTargetDistanceModifier(float modifier) { targetDistanceModifier = modifier; }
    void SetTargetOffsetModifier(const Vector2& modifier) { targetOffsetModifer = modifier; }

    void Start() override;
    void FixedUpdate() override;

    // Its forward and right are the view directions of the player controller and the weapons.
    Ref<GameObject> cameraObject;
    Ref<Transform> target;
    // x: the shoulder offset to the side; y: the rig's height over the target.
    Vector2 targetOffset{0.5f, 1.5f};
    float targetDistance = 2.0f;
    bool smoothCamera = false;
    float smoothCameraRate = 3.0f;
    // Geometry on these layers pushes the camera in.
    int collisionLayers = 0;
    // Taken off the follow distance (aiming brings the camera nearer, swimming takes it farther).
    float targetDistanceModifier = 0.0f;
    // Nothing reads it.
    Vector3 targetPositionModifier;
    // Where the camera object's local rotation eases to; all zero leaves it as it is.
    Quaternion targetRotationModifier{0.0f, 0.0f, 0.0f, 0.0f};
    // The yaw pivot, then the pitch pivot.
    std::array<Ref<Transform>, 2> cameraPivot;
    // Whether the shoulder and height offsets apply.
    bool useTargetOffset = false;

private:
    // Pulls the camera in front of geometry behind it; false when nothing is there.
    bool FollowObstacle(const Vector3& pivot, const Vector3& forward, const Vector3& right,
                        Transform& camera);
    void FollowFreely(Transform& camera);
    void PlaceRig();

    Vector2 targetOffsetModifer;
    Vector2 currentOffset;
    float currentCamDistance = 0.0f;
    // Degrees; the yaw is never wrapped, a positive pitch looks down.
    float cameraXAxis = 0.0f;
    float cameraZAxis = 0.0f;
    // The pitch's upper bound, rising from 0 toward its most.
    float cameraZClamp = 0.0f;
};

} // namespace Gaitwerk::Camera
