#pragma once

#include "engine/math/Vector3.h"
#include "engine/nav/NavMeshPathStatus.h"

#include <vector>

// A planned walk: the turning points from the source to the (reachable) end, both included.
struct NavMeshPath
{
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
    std::vector<Vector3> corners;

    void ClearCorners()
    {
        corners.clear();
        status = NavMeshPathStatus::PathInvalid;
    }
};
