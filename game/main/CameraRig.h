#pragma once

#include "engine/core/Ref.h"
#include "game/main/Singleton.h"

class Camera;

// Shows the underwater object exactly while the camera is below the sea surface (height 0).
class CameraRig : public Singleton<CameraRig>
{
public:
    void Update() override;

    // Virtual cameras of the character screens; nothing reads them.
    Ref<GameObject> FaceCamera;
    Ref<GameObject> HairCamera;
    Ref<GameObject> BodyColorCamera;
    Ref<GameObject> Water;
    Ref<::Camera> Camera;
};
