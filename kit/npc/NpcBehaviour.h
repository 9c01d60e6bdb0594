#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <optional>

class NavMeshAgent;

namespace Gaitwerk::Player {
class HumanoidCore;
}

namespace Gaitwerk::Npc {

class Waypoint;
class WaypointGroup;

// The brain of a non-player humanoid. In waypoint mode it walks the waypoints of the nearest group
// in name order, over and over, claiming each one it walks to: the navigation agent on the model
// carries the model along its path while this turns the model toward the agent's steering target
// and gives the core running input. The other modes do nothing; falling into the ragdoll, or dying,
// leaves the character idle for good.
class NpcBehaviour : public Behaviour
{
public:
    enum class AITarget
    {
        Idle = 0,
        Waypoints = 1,
        Target = 2,
        Fleeing = 3,
    };

    // Takes the agent from the model of the core set in the editor, and listens for the death of
    // the humanoid's health.
    void Awake() override;
    void Start() override;
    void Update() override;

    // Nothing without a destination. Otherwise the agent is stopped or not as asked and sent there,
    // or, when no path leads there, to the last destination that had one (the world origin at first).
    void SetAgentDestination(std::optional<Vector3> destination, bool stopAgent = false);

    // Set in the editor; replaced by the core on this object when it starts.
    Ref<Player::HumanoidCore> humanoidCore;
    Ref<NavMeshAgent> agent;
    AITarget aiType = AITarget::Waypoints;
    // Share of the turn toward the steering target per second.
    float agentRotationSpeed = 5.0f;
    // The waypoint walked to, claimed by this character.
    Ref<Waypoint> nextWaypoint;
    // The group walked; in waypoint mode the nearest one when it starts.
    Ref<WaypointGroup> waypoints;
    // One-shot request: switch the core to weapon 0.
    bool switchWeapon = false;
    // Copied to the core's aiming every frame.
    bool aim = false;

private:
    // The active group with the waypoint nearest to this object; a group without waypoints counts
    // as at distance 0. None without groups.
    WaypointGroup* FindClosestWaypoints() const;
    // The next reachable waypoint not claimed by another, in name order after the current one,
    // claimed; none (logged) without one.
    std::optional<Vector3> NextWaypoint();
    void WaypointAI();
    bool AtDestination() const;
    void RotateTowards(const Vector3& target);
    bool IsPathPossible(const Vector3& destination) const;
    // Holds the agent where it stands.
    void StandStill();
    // The humanoid's health has killed it: idle, and the agent no longer moves the body.
    void OnDeath();

    Vector3 lastCorrectDestination;
};

} // namespace Gaitwerk::Npc
