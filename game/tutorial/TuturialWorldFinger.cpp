/*
 * Moves the element to the point's place on the screen each frame; without a point, element or
 * camera it stays where it was.
 */
#include "game/tutorial/TuturialWorldFinger.h"

#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

void TuturialWorldFinger::LateUpdate()
{
    const Camera* camera = Camera::main();
    if (!_worldPoint || !buttonRectTransform || camera == nullptr)
        return;
    const Vector3 screenPoint = camera->WorldToScreenPoint(_worldPoint->position());
    buttonRectTransform->SetPosition(screenPoint);
    // Screen z is the depth ahead of the camera, so zero or less is not in front of it.
    if (_canvasGroup)
        _canvasGroup->SetAlpha(screenPoint.z > 0.0f ? 1.0f : 0.0f);
}
