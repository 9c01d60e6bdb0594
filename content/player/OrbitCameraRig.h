#pragma once

class CameraRig;

namespace Gaitwerk::Camera {
class CameraCore;
}

// The world's camera: the orbit camera's rig (rig -> yaw pivot -> pitch pivot -> main camera) with
// the game's camera rig on the same object, and the underwater cover under the camera.
//
//   Camera Rig                         CameraRig, CameraCore; turned so that its start yaw looks east
//   Camera Rig/Yaw/Pitch/Main Camera   Camera, tagged "MainCamera"
//   .../Main Camera/Underwater          shown while the camera is below the sea
class OrbitCameraRig
{
public:
    static Gaitwerk::Camera::CameraCore& Build();
};
