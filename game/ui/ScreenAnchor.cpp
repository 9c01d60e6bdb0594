/*
 * Projects the world point with the main camera and moves the element there. Without a main
 * camera, position and alpha stay as they were.
 */
#include "game/ui/ScreenAnchor.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"

void ScreenAnchor::Follow(Transform& element, CanvasGroup* group, const Vector3& worldPoint)
{
    Camera* camera = Camera::main();
    if (camera == nullptr)
        return;
    const Vector3 screen = camera->WorldToScreenPoint(worldPoint);
    const bool inFront = screen.z > 0.0f;
    // Behind the camera the old position is kept.
    if (inFront)
        element.SetPosition({screen.x, screen.y, 0.0f});
    if (group != nullptr)
        group->SetAlpha(inFront ? 1.0f : 0.0f);
}
