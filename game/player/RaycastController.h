#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/main/Singleton.h"

class Camera;
class SkinItem;
struct RaycastHit;

// The scene-wide tap detector: a press and release that hardly moved is a tap, and the ray from the
// camera through it looks for a clothing item. Nothing in the game acts on the item it finds.
class RaycastController : public Singleton<RaycastController>
{
public:
    void Start() override;
    void Update() override;

    float RaycastDistance() const { return _raycastDistance; }
    // A release less than about 3.9 pixels from its press.
    static bool IsTap(const Vector3& pressPosition, const Vector3& releasePosition);
    // The first item the hits along the tap ray reach, in the order the physics lists them.
    SkinItem* HeandleTap();

    float _raycastDistance = 0.0f;
    Ref<Camera> mainCamera;
    Vector3 pressPosition;
    // Skips one release; nothing raises it, as the hit test of the interface finds nothing.
    bool isLastClickOnUI = false;

private:
    static bool TryToHandleTapToCloth(const RaycastHit& hit);
};
