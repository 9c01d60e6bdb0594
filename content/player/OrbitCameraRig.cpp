#include "content/player/OrbitCameraRig.h"

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/render/Camera.h"
#include "game/main/CameraRig.h"
#include "kit/camera/CameraCore.h"

namespace {
// The orbit camera starts at a yaw of 180 degrees, which looks along the rig's back; the player
// starts west of Sunny Bay, so the rig is turned for that yaw to look east, toward the island.
constexpr float kRigYaw = -90.0f;
} // namespace

Gaitwerk::Camera::CameraCore& OrbitCameraRig::Build()
{
    GameObject& rigObject = GameObject::Create("Camera Rig");
    rigObject.transform().SetEulerAngles({0, kRigYaw, 0});
    auto& orbit = rigObject.AddComponent<Gaitwerk::Camera::CameraCore>();
    auto& rig = rigObject.AddComponent<CameraRig>();
    Transform& yaw = GameObject::Create("Yaw", &rigObject.transform()).transform();
    Transform& pitch = GameObject::Create("Pitch", &yaw).transform();
    GameObject& cameraObject = GameObject::Create("Main Camera", &pitch);
    cameraObject.SetTag("MainCamera");
    rig.Camera = cameraObject.AddComponent<Camera>();
    GameObject& underwater = GameObject::Create("Underwater", &cameraObject.transform());
    underwater.SetActive(false);
    rig.Water = underwater;

    orbit.cameraObject = cameraObject;
    orbit.cameraPivot = {yaw, pitch};
    orbit.collisionLayers = LayerMask::GetMask({"Default", "Ground"});
    // Far enough back to show the whole figure over the toolbar.
    orbit.targetDistance = 3.0f;
    return orbit;
}
