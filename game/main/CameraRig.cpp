/*
 * Toggles the `Water` object each frame by camera height; exactly 0 hides it.
 */
#include "game/main/CameraRig.h"

#include "engine/render/Camera.h"

void CameraRig::Update()
{
    if (!Water || !Camera)
        return;
    Water->SetActive(Camera->transform().position().y < 0.0f);
}
