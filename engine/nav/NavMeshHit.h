#pragma once

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

// The result of a navigation-mesh query. A miss leaves the position and distance infinite, as the
// engine reports "no point", so a caller that does not check `hit` never walks to a made-up place.
struct NavMeshHit
{
    Vector3 position{Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
    Vector3 normal;
    float distance = Mathf::Infinity;
    // The area bit of the polygon that was found; 0 on a miss.
    int mask = 0;
    bool hit = false;
};
