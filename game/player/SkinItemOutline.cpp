/*
 * Switches the mesh outline by the camera's distance from the item. Start takes the outline, the
 * camera and the range once, so the outline component must exist by then, and a later change of
 * main camera is not followed.
 */
#include "game/player/SkinItemOutline.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshOutline.h"
#include "game/player/RaycastController.h"

namespace {
constexpr float kCheckSeconds = 0.2f;
} // namespace

void SkinItemOutline::Start()
{
    _outline = GetComponent<MeshOutline>();
    if (Camera* camera = Camera::main())
        _camera = camera->transform();
    if (RaycastController* taps = RaycastController::Instance())
        _maxDistance = taps->RaycastDistance();
}

void SkinItemOutline::Update()
{
    // The timer starts at zero, so the outline keeps its initial state until more than 0.2 seconds
    // have been added up.
    if (_updateTime <= kCheckSeconds) {
        _updateTime += Time::deltaTime();
        return;
    }
    _updateTime = 0.0f;
    if (_outline && _camera)
        _outline->SetEnabled(Vector3::Distance(_camera->position(), transform().position()) <= _maxDistance);
}
