#include "game/bots/Shape.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"

#include <algorithm>

namespace {
constexpr const char* kNoPointFound = "Не удалось найти случайную точку внутри фигуры.";
} // namespace

Vector3 Shape::GetRandomPointInside() const
{
    // Without corners there is no box to draw from, and no first corner to take the height of.
    if (_points.empty()) {
        Debug::LogError(kNoPointFound);
        return Vector3::zero();
    }
    const auto [left, right] = std::minmax_element(
        _points.begin(), _points.end(), [](const Vector3& a, const Vector3& b) { return a.x < b.x; });
    const auto [back, front] = std::minmax_element(
        _points.begin(), _points.end(), [](const Vector3& a, const Vector3& b) { return a.z < b.z; });
    const float y = _points.front().y;
    for (int i = 0; i < kMaxTries; ++i) {
        const float x = Random::Range(left->x, right->x);
        const float z = Random::Range(back->z, front->z);
        const Vector3 point{x, y, z};
        if (IsPointInPolygon(_points, point))
            return transform().TransformPoint(point);
    }
    Debug::LogError(kNoPointFound);
    return Vector3::zero();
}

bool Shape::IsPointInPolygon(const std::vector<Vector3>& vertices, const Vector3& point)
{
    bool inside = false;
    for (size_t i = 0, j = vertices.size() - 1; i < vertices.size(); j = i++) {
        const Vector3& a = vertices[i];
        const Vector3& b = vertices[j];
        // The edge crosses the point's z, so a.z and b.z differ and the division is defined.
        if ((a.z > point.z) != (b.z > point.z) && point.x < (b.x - a.x) * (point.z - a.z) / (b.z - a.z) + a.x)
            inside = !inside;
    }
    return inside;
}
