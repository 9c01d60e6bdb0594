#pragma once

#include "content/player/HumanoidWalker.h"
#include "engine/math/Vector3.h"

#include <string>
#include <vector>

class Transform;

namespace Gaitwerk::Npc {
class WaypointGroup;
}

// People walking a round of an island's flat top, on the scene's navigation mesh.
class Walkers
{
public:
    struct Placement
    {
        const char* name;
        // Where it stands at first, from the origin it is placed about, and which way it faces.
        Vector3 at;
        float yaw;
        HumanoidWalker::Clothes clothes;
    };

    // Pine Isle's walkers; `island` is the island's root, at the middle of its flat top.
    static void BuildPineIsle(Transform& island);
    // One walker for each placement, about `origin`.
    static void Place(const std::vector<Placement>& walkers, const Vector3& origin);

    // A route under `parent`: one waypoint per point (in the parent's space), named "Waypoint 1",
    // "Waypoint 2", ... in the order given, which is the order they are walked while there are
    // fewer than ten.
    static Gaitwerk::Npc::WaypointGroup& Route(const std::string& name, Transform& parent,
                                               const std::vector<Vector3>& points);
};
