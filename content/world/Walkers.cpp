/*
 * Sets up Pine Isle's round: a waypoint group as a child of the island, then three walkers placed
 * from a table. Route works in its parent's space, while Place adds each offset to an origin, so
 * BuildPineIsle raises both by the same ground height, each in its own way.
 */
#include "content/world/Walkers.h"

#include "content/world/Islands.h"
#include "engine/core/GameObject.h"
#include "kit/npc/WaypointGroup.h"

namespace {
// The round keeps to Pine Isle's flat top, clear of the palms.
const std::vector<Vector3> kPineIsleRound{{-11, 0, -11}, {0, 0, -12}, {11, 0, -10}, {12, 0, 1},
                                          {10, 0, 11},   {-2, 0, 12}, {-12, 0, 9},  {-12, 0, -1}};

const std::vector<Walkers::Placement> kPineIsleWalkers{
    {"Walker Ann",
     {-9, 0, -11},
     90,
     {{0.85f, 0.3f, 0.25f, 1}, {0.25f, 0.28f, 0.4f, 1}, {0.55f, 0.35f, 0.15f, 1}}},
    {"Walker Bo", {12, 0, 3}, 0, {{0.95f, 0.8f, 0.3f, 1}, {0.3f, 0.45f, 0.3f, 1}, {0.1f, 0.08f, 0.07f, 1}}},
    {"Walker Cai",
     {-4, 0, 12},
     270,
     {{0.45f, 0.3f, 0.7f, 1}, {0.6f, 0.55f, 0.45f, 1}, {0.8f, 0.7f, 0.45f, 1}}},
};
} // namespace

void Walkers::BuildPineIsle(Transform& island)
{
    // Takes the island's position alone: a turned or scaled island would carry the waypoints with
    // it, but not the walkers' offsets.
    const Vector3 top = island.position() + Vector3(0, Islands::kGroundTop, 0);
    Route("Pine Isle Round", island, kPineIsleRound)
        .transform()
        .SetLocalPosition({0, Islands::kGroundTop, 0});
    Place(kPineIsleWalkers, top);
}

void Walkers::Place(const std::vector<Placement>& walkers, const Vector3& origin)
{
    for (const Placement& walker : walkers)
        HumanoidWalker::Build(walker.name, origin + walker.at, walker.yaw, walker.clothes);
}

Gaitwerk::Npc::WaypointGroup& Walkers::Route(const std::string& name, Transform& parent,
                                             const std::vector<Vector3>& points)
{
    GameObject& group = GameObject::Create(name, &parent);
    for (size_t i = 0; i < points.size(); ++i)
        GameObject::Create("Waypoint " + std::to_string(i + 1), &group.transform())
            .transform()
            .SetLocalPosition(points[i]);
    // Added last, when the waypoints already exist under the group. An empty list gives a group
    // without waypoints.
    return group.AddComponent<Gaitwerk::Npc::WaypointGroup>();
}
