#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

#include <vector>

// A polygon in the horizontal plane of its own object, closed from the last corner back to the
// first; it answers a random point inside it. Only x and z of the corners take part; the first
// corner's y is the height of every point it makes.
class Shape : public Behaviour
{
public:
    static constexpr int kMaxTries = 1000;

    // A world point inside the polygon; the world origin, logged, when 1000 tries find none.
    Vector3 GetRandomPointInside() const;
    // Even-odd rule in the x-z plane; false without corners.
    static bool IsPointInPolygon(const std::vector<Vector3>& vertices, const Vector3& point);

    // In the shape object's space, in order.
    std::vector<Vector3> _points;
};
