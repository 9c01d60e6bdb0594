/*
 * Solves for the distance at which a ray meets the plane; an origin lying on the plane gives none.
 */
#include "engine/math/Plane.h"

#include "engine/math/Mathf.h"

std::optional<float> Plane::Raycast(const Ray& ray) const
{
    const float along = Vector3::Dot(ray.direction(), normal_);
    if (Mathf::Approximately(along, 0.0f))
        return std::nullopt;
    const float enter = -GetDistanceToPoint(ray.origin()) / along;
    if (enter <= 0.0f)
        return std::nullopt;
    return enter;
}
