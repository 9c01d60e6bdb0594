#pragma once

#include "engine/core/GameObject.h"
#include "kit/camera/CameraCore.h"

// The orbit camera's rig as the kit expects it: rig -> yaw pivot -> pitch pivot -> camera object.
struct TestCameraRig
{
    TestCameraRig()
    {
        GameObject& rig = GameObject::Create("Camera Rig");
        camera = &rig.AddComponent<Gaitwerk::Camera::CameraCore>();
        yaw = &GameObject::Create("Yaw", &rig.transform()).transform();
        pitch = &GameObject::Create("Pitch", yaw).transform();
        view = &GameObject::Create("Camera", pitch);
        camera->cameraPivot = {yaw, pitch};
        camera->cameraObject = view;
    }

    Gaitwerk::Camera::CameraCore* camera = nullptr;
    Transform* yaw = nullptr;
    Transform* pitch = nullptr;
    GameObject* view = nullptr;
};
