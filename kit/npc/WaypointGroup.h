#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

#include <vector>

namespace Gaitwerk::Npc {

class Waypoint;

// One route: its child objects are the waypoints, in child order. The list follows the children;
// a child without a Waypoint gets one.
class WaypointGroup : public Behaviour
{
public:
    // The list is already in step when play begins, as the editor keeps it.
    void Awake() override;
    // A list longer than the children is cleared; one shorter gets every child's waypoint appended,
    // so after a child is added it holds duplicates for one frame and then matches the children.
    void Update() override;

    std::vector<Ref<Waypoint>> waypoints;
    // Of the markers drawn at the waypoints in an editor's scene view.
    Color waypointsColor{1.0f, 0.0f, 1.0f, 1.0f};

private:
    void FollowChildren();
};

} // namespace Gaitwerk::Npc
