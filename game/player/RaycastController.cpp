/*
 * Tells a tap from a drag and looks for a SkinItem under the tap. The press position is stored
 * when the button goes down and compared when it comes up; only a small movement leads to a ray
 * cast.
 */
#include "game/player/RaycastController.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "game/player/SkinItem.h"

namespace {
// Squared screen pixels, all three components counted.
constexpr float kTapSquaredDistance = 15.0f;
} // namespace

void RaycastController::Start()
{
    mainCamera = Camera::main();
}

void RaycastController::Update()
{
    if (Input::GetMouseButtonDown(0))
        pressPosition = Input::mousePosition();
    if (!Input::GetMouseButtonUp(0))
        return;
    // The flag spends itself on one release: that release is ignored and the next one counts
    // again.
    if (isLastClickOnUI) {
        isLastClickOnUI = false;
        return;
    }
    if (IsTap(pressPosition, Input::mousePosition()))
        HeandleTap();
}

bool RaycastController::IsTap(const Vector3& pressPosition, const Vector3& releasePosition)
{
    // Moving 3 pixels across and 2 up gives 9 + 4 = 13, a tap; moving 4 pixels across gives 16, no
    // tap.
    return (releasePosition - pressPosition).sqrMagnitude() < kTapSquaredDistance;
}

SkinItem* RaycastController::HeandleTap()
{
    if (!mainCamera)
        return nullptr;
    const Vector3 pointer = Input::mousePosition();
    const Ray ray = mainCamera->ScreenPointToRay({pointer.x, pointer.y});
    // Goes through the hits in the order given and stops at the first with a SkinItem, so a
    // collider without one does not block those after it.
    for (const RaycastHit& hit : Physics::RaycastAll(ray, _raycastDistance))
        if (TryToHandleTapToCloth(hit))
            return hit.collider->GetComponent<SkinItem>();
    return nullptr;
}

bool RaycastController::TryToHandleTapToCloth(const RaycastHit& hit)
{
    // The null test comes first because a hit's collider is a pointer; HeandleTap relies on it
    // when it uses the collider again.
    return hit.collider != nullptr && hit.collider->GetComponent<SkinItem>() != nullptr;
}
