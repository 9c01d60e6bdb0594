#pragma once

enum class NavMeshPathStatus
{
    // The path reaches the target.
    PathComplete = 0,
    // The target cannot be reached; the path ends at the reachable point nearest to it.
    PathPartial = 1,
    // No path: the source or the target is not on the navigation mesh.
    PathInvalid = 2,
};
