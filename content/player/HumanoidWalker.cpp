/*
 * Turns a plain humanoid body into a walking character: it marks the body as an Npc, recolours the
 * clothes and adds a NavMeshAgent on the model and a waypoint brain on the root. The brain reaches
 * the body through the core.
 */
#include "content/player/HumanoidWalker.h"

#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "kit/npc/NpcBehaviour.h"
#include "kit/player/HumanoidCore.h"

namespace {
// The figure's running clip covers about this much ground a second.
constexpr float kWalkerSpeed = 3.2f;
// Reaching 3.2 from standstill at this rate takes about 3.2 / 6.0 = 0.53 seconds.
constexpr float kWalkerAcceleration = 6.0f;
// Arrival within this of a waypoint; the next one is chosen from there.
constexpr float kWaypointReach = 0.4f;

void Dress(const HumanoidModel& figure, const HumanoidWalker::Clothes& clothes)
{
    const std::pair<const char*, Color> colours[] = {
        {"shirt", clothes.shirt}, {"trousers", clothes.trousers}, {"hair", clothes.hair}};
    // A look the figure lacks, or one without a material, is skipped, so a figure without looks
    // passes through unchanged.
    for (const auto& [look, colour] : colours)
        if (const HumanoidModel::Look* found = figure.FindLook(look); found != nullptr && found->material)
            found->material->color = colour;
}
} // namespace

HumanoidWalker::Parts HumanoidWalker::Build(const std::string& name, const Vector3& position, float yaw,
                                            const Clothes& clothes)
{
    HumanoidBody::Parts body = HumanoidBody::Build(name, position, {0, yaw, 0});
    body.core.humanoidType = Gaitwerk::Player::HumanoidCore::Type::Npc;
    // What a shot tells a non-player character by.
    body.model.SetTag("Npc");
    // The Rigidbody must already be on the model, as the result is used without a null check.
    body.model.GetComponent<Rigidbody>()->isKinematic = true;
    Dress(body.figure, clothes);

    auto& agent = body.model.AddComponent<NavMeshAgent>();
    agent.speed = kWalkerSpeed;
    agent.acceleration = kWalkerAcceleration;
    agent.stoppingDistance = kWaypointReach;
    auto& brain = body.root.AddComponent<Gaitwerk::Npc::NpcBehaviour>();
    brain.humanoidCore = body.core;
    brain.aiType = Gaitwerk::Npc::NpcBehaviour::AITarget::Waypoints;
    return {body, brain, agent};
}
