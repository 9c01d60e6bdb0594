/*
 * Maps a screen point to a rectangle in stages: a ray is cut with the rectangle's plane, the hit
 * is taken into local space, and that point is tested against rect(). Each stage returns false as
 * soon as the one before it fails, and the output argument is written only on success.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace {
// Below this the ray runs almost along the plane, and dividing by `facing` would give a huge or
// infinite distance.
constexpr float kEdgeOnCosine = 1e-6f;
} // namespace

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect,
                                                              const Vector2& screenPoint,
                                                              const Camera* camera, Vector3& worldPoint)
{
    const Ray ray = camera ? camera->ScreenPointToRay(screenPoint)
                           : Ray(static_cast<Vector3>(screenPoint), Vector3::forward());
    const Vector3 normal = rect.rotation() * Vector3::forward();
    const float facing = Vector3::Dot(ray.direction(), normal);
    if (std::fabs(facing) < kEdgeOnCosine)
        return false;
    // The offset along the normal divided by the ray's share of that direction: 10 units of offset
    // at a facing of 0.5 give a distance of 20.
    const float distance = Vector3::Dot(rect.position() - ray.origin(), normal) / facing;
    // Without a camera a negative distance is accepted: the ray merely starts at the screen point,
    // and an overlay rectangle may lie on either side of it in depth.
    if (camera != nullptr && distance < 0.0f)
        return false;
    worldPoint = ray.GetPoint(distance);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                              const Vector2& screenPoint,
                                                              const Camera* camera, Vector2& localPoint)
{
    // A rectangle scaled to nothing has no points to map back to.
    const Vector3 scale = rect.lossyScale();
    // Tested before the mapping back, which would have to divide by the scale.
    if (scale.x == 0.0f || scale.y == 0.0f)
        return false;
    Vector3 worldPoint;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, worldPoint))
        return false;
    localPoint = Vector2(rect.InverseTransformPoint(worldPoint));
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint,
                                                        const Camera* camera)
{
    Vector2 localPoint;
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, localPoint) &&
           rect.rect().Contains(localPoint);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint)
{
    return Vector2(camera ? camera->WorldToScreenPoint(worldPoint) : worldPoint);
}
