#pragma once

#include "content/player/HumanoidBody.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <string>

class NavMeshAgent;

namespace Gaitwerk::Npc {
class NpcBehaviour;
}

// A non-player humanoid that walks the waypoints of the nearest route: a HumanoidBody with, besides,
//
//   <name>         NpcBehaviour (waypoint mode)
//   <name>/Model   tagged "Npc", NavMeshAgent; the body is kinematic, since the agent carries the model along
//                  its path (a falling body would fight it)
//
// It walks at about the pace its running animation shows. Its clothes take the colours given.
class HumanoidWalker
{
public:
    struct Clothes
    {
        Color shirt;
        Color trousers;
        Color hair;
    };
    struct Parts
    {
        HumanoidBody::Parts body;
        Gaitwerk::Npc::NpcBehaviour& brain;
        NavMeshAgent& agent;
    };

    // `yaw` in degrees turns the body about the up axis.
    static Parts Build(const std::string& name, const Vector3& position, float yaw, const Clothes& clothes);
};
