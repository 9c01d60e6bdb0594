/*
 * Resizes the line's point list and guards access to it by index.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Debug.h"
#include "engine/core/Format.h"

#include <algorithm>

void LineRenderer::SetPositionCount(int count)
{
    // Clamped before the cast, because a negative count turned into size_t would ask for an
    // enormous vector.
    _positions.resize(static_cast<size_t>(std::max(count, 0)));
}

void LineRenderer::SetPosition(int index, const Vector3& position)
{
    if (index < 0 || index >= positionCount()) {
        Debug::LogError(
            Format("LineRenderer.SetPosition: index {0} is outside the {1} points", index, positionCount()));
        return;
    }
    _positions[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const
{
    if (index < 0 || index >= positionCount())
        return Vector3::zero();
    return _positions[static_cast<size_t>(index)];
}
