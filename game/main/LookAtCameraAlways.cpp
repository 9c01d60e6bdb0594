/*
 * Copies the rotation of the camera cached in Start on each late update; without a camera the
 * object keeps its own rotation.
 */
#include "game/main/LookAtCameraAlways.h"

#include "engine/render/Camera.h"

void LookAtCameraAlways::Start()
{
    if (Camera* camera = Camera::main())
        _mainCamera = camera->transform();
}

void LookAtCameraAlways::LateUpdate()
{
    if (_mainCamera)
        transform().SetRotation(_mainCamera->rotation());
}
