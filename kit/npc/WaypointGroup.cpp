/*
 * Rebuilds the waypoint list from the child objects when the two counts differ, at wake-up and on
 * each update.
 */
#include "kit/npc/WaypointGroup.h"

#include "engine/core/GameObject.h"
#include "kit/npc/Waypoint.h"

namespace Gaitwerk::Npc {

void WaypointGroup::Awake()
{
    FollowChildren();
}

void WaypointGroup::Update()
{
    FollowChildren();
}

void WaypointGroup::FollowChildren()
{
    const Transform& own = transform();
    const size_t children = static_cast<size_t>(own.childCount());
    if (children < waypoints.size())
        waypoints.clear();
    if (children <= waypoints.size())
        return;
    // With 2 entries and a third child, 3 are appended to make 5; the next update clears those and
    // appends 3.
    for (size_t i = 0; i < children; ++i) {
        GameObject& child = own.GetChild(static_cast<int>(i))->gameObject();
        Waypoint* waypoint = child.GetComponent<Waypoint>();
        waypoints.emplace_back(waypoint != nullptr ? *waypoint : child.AddComponent<Waypoint>());
    }
}

} // namespace Gaitwerk::Npc
