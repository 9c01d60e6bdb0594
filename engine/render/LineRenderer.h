#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

#include <vector>

// A strip through points set from code, in world space unless `useWorldSpace` is off (then in the
// object's space).
class LineRenderer : public Renderer
{
public:
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    bool useWorldSpace = true;

    int positionCount() const { return static_cast<int>(_positions.size()); }
    // Keeps the points that remain; new points are at the origin. A negative count gives none.
    void SetPositionCount(int count);
    // An index outside 0..positionCount-1 is logged and ignored.
    void SetPosition(int index, const Vector3& position);
    // Zero for an index outside the points.
    Vector3 GetPosition(int index) const;
    // Replaces all points; the count follows.
    void SetPositions(std::vector<Vector3> positions) { _positions = std::move(positions); }
    const std::vector<Vector3>& positions() const { return _positions; }

private:
    std::vector<Vector3> _positions;
};
