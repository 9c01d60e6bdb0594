/*
 * Walks a character along a route by pairing a navigation agent, which finds the path and moves
 * the model, with the humanoid core, which receives the run input. Awake has to look for the agent
 * before Start picks the mode and the first waypoint; Update then steers until the agent has
 * halted at its destination and claims another waypoint. The agent's updatePosition flag doubles
 * as the sign that the character is walking: StandStill clears it, and the walking code returns
 * early while it is off.
 */
#include "kit/npc/NpcBehaviour.h"

#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshPath.h"
#include "kit/npc/Waypoint.h"
#include "kit/npc/WaypointGroup.h"
#include "kit/player/HumanoidCore.h"
#include "kit/player/HumanoidHealth.h"
#include "kit/player/RagdollHelper.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>
#include <vector>

namespace Gaitwerk::Npc {

namespace {
constexpr const char* kNoWaypoint = "[NextWaypoint] Could not set next waypoint!";
// The core's forward input and run factor while walking a route.
constexpr float kWalkingAxis = 2.0f;
constexpr float kRunFactor = 2.0f;
// Squared speed at or below which the agent counts as halted.
constexpr float kHaltedSquaredSpeed = 0.1f;

[[noreturn]] void UnknownMode(NpcBehaviour::AITarget mode)
{
    throw std::out_of_range("NpcBehaviour.AITarget has no member " + std::to_string(static_cast<int>(mode)));
}

// Text order as people read names, letters of either case alike; "Point 10" before "Point 2".
bool NameBefore(const std::string& a, const std::string& b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // tolower is undefined for negative values other than EOF, which a plain char can hold for
        // non-ASCII bytes, hence the casts.
        return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
}
} // namespace

void NpcBehaviour::Awake()
{
    // Uses the core set in the editor, before Start replaces that reference; if it or its animator
    // is unset, agent keeps the value it already had.
    if (humanoidCore && humanoidCore->playerAnimator)
        agent = humanoidCore->playerAnimator->GetComponent<NavMeshAgent>();
    if (auto* health = GetComponent<Player::HumanoidHealth>())
        health->OnDeath.Add(this, &NpcBehaviour::OnDeath);
}

void NpcBehaviour::Start()
{
    if (!agent) {
        Debug::LogError(
            Format("[NpcBehaviour] {0} has no navigation agent on its core's model; it stands", name()));
        aiType = AITarget::Idle;
        return;
    }
    // Position and rotation control begin switched off. Waypoint mode turns position back on
    // below, while rotation stays off because RotateTowards turns the model.
    agent->updateRotation = false;
    agent->updatePosition = false;
    agent->isStopped = false;
    if (humanoidCore)
        humanoidCore->crouch = false;
    humanoidCore = GetComponent<Player::HumanoidCore>();
    switch (aiType) {
    case AITarget::Waypoints:
        agent->updatePosition = true;
        waypoints = FindClosestWaypoints();
        // NextWaypoint needs the group found just above and the agent for its path tests. With
        // nextWaypoint unset it yields the first name in order, not the nearest point.
        SetAgentDestination(NextWaypoint(), false);
        break;
    case AITarget::Idle:
        StandStill();
        break;
    case AITarget::Target:
    case AITarget::Fleeing:
        break;
    default:
        UnknownMode(aiType);
    }
    if (!agent->isOnNavMesh())
        Debug::LogError("[NpcBehaviour] Npc is not on a nav mesh.");
}

void NpcBehaviour::Update()
{
    if (!humanoidCore || humanoidCore->humanoidStatus == Player::HumanoidCore::Status::Dead)
        return;
    if (switchWeapon) {
        humanoidCore->SwitchWeapon(0);
        // Cleared whether or not the core accepted the switch, so a request made while swimming is
        // spent rather than retried.
        switchWeapon = false;
    }
    humanoidCore->isAiming = aim;
    switch (aiType) {
    case AITarget::Waypoints:
        WaypointAI();
        break;
    case AITarget::Idle:
    case AITarget::Target:
    case AITarget::Fleeing:
        break;
    default:
        UnknownMode(aiType);
    }
}

void NpcBehaviour::SetAgentDestination(std::optional<Vector3> destination, bool stopAgent)
{
    if (!destination || !agent)
        return;
    agent->isStopped = stopAgent;
    NavMeshPath path;
    if (agent->CalculatePath(*destination, path)) {
        agent->SetDestination(*destination);
        lastCorrectDestination = *destination;
    } else {
        agent->SetDestination(lastCorrectDestination);
    }
}

void NpcBehaviour::WaypointAI()
{
    const Player::RagdollHelper* ragdoll = humanoidCore->ragdollHelper.get();
    if (ragdoll != nullptr && ragdoll->state != Player::RagdollHelper::RagdollState::animated) {
        aiType = AITarget::Idle;
        // Left walking, the agent would drag the lying body along its path.
        StandStill();
    }
    // StandStill clears updatePosition, so the pass in which the ragdoll is noticed ends here as
    // well.
    if (!agent || !agent->updatePosition)
        return;
    if (AtDestination()) {
        // Without an available waypoint the destination stays as it was, so the character still
        // counts as arrived and asks again on the next update.
        SetAgentDestination(NextWaypoint(), false);
        humanoidCore->SetYAxis(0.0f);
        return;
    }
    RotateTowards(agent->steeringTarget());
    humanoidCore->isRunning = true;
    humanoidCore->runKeyPressed = kRunFactor;
    humanoidCore->SetYAxis(kWalkingAxis);
}

bool NpcBehaviour::AtDestination() const
{
    // A squared speed of 0.1 is about 0.32 units per second. A pending path rules out arrival,
    // because the remaining distance may not yet describe the new destination.
    return agent->remainingDistance() <= agent->stoppingDistance &&
           agent->velocity().sqrMagnitude() <= kHaltedSquaredSpeed && !agent->pathPending();
}

void NpcBehaviour::RotateTowards(const Vector3& target)
{
    agent->updateRotation = false;
    if (!humanoidCore->playerAnimator)
        return;
    Transform& model = humanoidCore->playerAnimator->transform();
    Vector3 direction = (target - model.position()).normalized();
    // Flattening the direction keeps the model upright when the steering target lies higher or
    // lower.
    direction.y = 0.0f;
    const Quaternion look = Quaternion::LookRotation(direction);
    // At speed 5 a frame of 0.02 s covers a tenth of the remaining turn, so the turning slows as
    // the model comes round.
    model.SetRotation(
        Quaternion::SlerpUnclamped(model.rotation(), look, Time::deltaTime() * agentRotationSpeed));
}

bool NpcBehaviour::IsPathPossible(const Vector3& destination) const
{
    NavMeshPath path;
    agent->CalculatePath(destination, path);
    // Judged by the path's status, not by the return value that SetAgentDestination relies on; the
    // agent must exist before this is called.
    return path.status == NavMeshPathStatus::PathComplete;
}

void NpcBehaviour::StandStill()
{
    if (!agent)
        return;
    agent->updatePosition = false;
    agent->isStopped = true;
}

void NpcBehaviour::OnDeath()
{
    aiType = AITarget::Idle;
    StandStill();
}

WaypointGroup* NpcBehaviour::FindClosestWaypoints() const
{
    struct WaypointsData
    {
        WaypointGroup* waypointGroup;
        float closestDistance;
    };
    std::vector<WaypointsData> groups;
    const Vector3 own = transform().position();
    for (WaypointGroup* group : Engine::Current().FindObjectsOfType<WaypointGroup>(false)) {
        float closest = 0.0f;
        for (const Ref<Waypoint>& waypoint : group->waypoints) {
            if (!waypoint)
                continue;
            const float d = Vector3::Distance(own, waypoint->transform().position());
            if (closest == 0.0f || d < closest)
                closest = d;
        }
        groups.push_back({group, closest});
    }
    std::stable_sort(groups.begin(), groups.end(), [](const WaypointsData& a, const WaypointsData& b) {
        return a.closestDistance < b.closestDistance;
    });
    return groups.empty() ? nullptr : groups.front().waypointGroup;
}

std::optional<Vector3> NpcBehaviour::NextWaypoint()
{
    if (!waypoints || waypoints->waypoints.size() < 2) {
        Debug::LogError(kNoWaypoint);
        return std::nullopt;
    }
    const GameObject* self = &gameObject();
    std::vector<Waypoint*> candidates;
    for (const Ref<Waypoint>& entry : waypoints->waypoints) {
        Waypoint* waypoint = entry.get();
        if (waypoint == nullptr)
            continue;
        // The character's own claim counts as free, which keeps the current waypoint in the list
        // so that its place in the order can be found below.
        const bool free = !waypoint->isOccupied || waypoint->occupiedBy == self;
        if (free && IsPathPossible(waypoint->transform().position()))
            candidates.push_back(waypoint);
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Waypoint* a, const Waypoint* b) { return NameBefore(a->name(), b->name()); });
    Waypoint* current = nextWaypoint.get();
    if (current != nullptr) {
        // The old claim is given up before the check for candidates, so a failed search leaves
        // this character holding no waypoint.
        current->isOccupied = false;
        current->occupiedBy = nullptr;
    }
    if (candidates.empty()) {
        Debug::LogError(kNoWaypoint);
        return std::nullopt;
    }
    // With candidates A, B and C, current B gives index 2 and so C; current C is last and wraps to
    // A. A current waypoint that is no longer reachable also restarts at A.
    const auto found = std::find(candidates.begin(), candidates.end(), current);
    size_t index = 0;
    if (current != nullptr && found != candidates.end() && found + 1 != candidates.end())
        index = static_cast<size_t>(found - candidates.begin()) + 1;
    Waypoint& chosen = *candidates[index];
    nextWaypoint = chosen;
    chosen.isOccupied = true;
    chosen.occupiedBy = &gameObject();
    return chosen.transform().position();
}

} // namespace Gaitwerk::Npc
