#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class CanvasGroup;
class RectTransform;

// Keeps a screen element over a world point, after animation every frame.
class TuturialWorldFinger : public Behaviour
{
public:
    void LateUpdate() override;
    void SetWorldPoint(Transform* worldPoint) { _worldPoint = worldPoint; }

    Ref<RectTransform> buttonRectTransform;
    // Optional: made see-through while the point is behind the camera, where its screen point is
    // a mirror image.
    Ref<CanvasGroup> _canvasGroup;

private:
    Ref<Transform> _worldPoint;
};
