#pragma once

#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "kit/npc/NpcBehaviour.h"
#include "kit/npc/Waypoint.h"
#include "kit/npc/WaypointGroup.h"
#include "kit/player/HumanoidHealth.h"
#include "tests/kit/HumanoidFixture.h"

#include <memory>
#include <string>
#include <vector>

// Non-player humanoids walking waypoint routes over the fixture's ground, which carries the
// navigation mesh. Each walker's agent is fast, so a route of a few metres is walked in a second.
class WaypointWalkerFixture : public HumanoidFixture
{
protected:
    using Npc = Gaitwerk::Npc::NpcBehaviour;
    using Waypoint = Gaitwerk::Npc::Waypoint;
    using WaypointGroup = Gaitwerk::Npc::WaypointGroup;

    struct Walker
    {
        std::unique_ptr<TestHumanoid> humanoid;
        Npc* brain = nullptr;
        NavMeshAgent* agent = nullptr;
        Gaitwerk::Player::HumanoidHealth* health = nullptr;
        GameObject& object() const { return brain->gameObject(); }
    };

    WaypointWalkerFixture() { NavMesh::Build(LayerMask::GetMask({"Ground"})); }

    // The brain wakes with its core set, as a scene would have it.
    Walker MakeWalker(const Vector3& position, Npc::AITarget mode = Npc::AITarget::Waypoints)
    {
        Walker walker;
        engine->BeginConstruction();
        walker.humanoid = std::make_unique<TestHumanoid>(position);
        TestHumanoid& h = *walker.humanoid;
        h.core->humanoidType = TestHumanoid::Core::Type::Npc;
        // The agent carries the model; a falling body would fight it.
        h.body->isKinematic = true;
        walker.agent = &h.model->AddComponent<NavMeshAgent>();
        walker.agent->speed = 8.0f;
        walker.agent->acceleration = 40.0f;
        walker.agent->stoppingDistance = 0.1f;
        walker.health = &h.core->gameObject().AddComponent<Gaitwerk::Player::HumanoidHealth>();
        walker.brain = &h.core->gameObject().AddComponent<Npc>();
        walker.brain->humanoidCore = h.core;
        walker.brain->aiType = mode;
        engine->EndConstruction();
        return walker;
    }

    // A group named `name` with a child waypoint of each name at each point, in that order.
    WaypointGroup& Group(const std::string& name, const std::vector<std::pair<std::string, Vector3>>& points)
    {
        GameObject& root = GameObject::Create(name);
        for (const auto& [pointName, position] : points)
            GameObject::Create(pointName, &root.transform()).transform().SetPosition(position);
        return root.AddComponent<WaypointGroup>();
    }

    static std::string Target(const Walker& walker)
    {
        return walker.brain->nextWaypoint ? walker.brain->nextWaypoint->name() : std::string("none");
    }

    // The names of the waypoints the walker heads for, in order, the first included, until it has
    // had `count` of them or `frames` have passed.
    std::vector<std::string> Route(const Walker& walker, size_t count, int frames = 1500)
    {
        std::vector<std::string> route{Target(walker)};
        for (int frame = 0; frame < frames && route.size() < count; ++frame) {
            Frames();
            if (Target(walker) != route.back())
                route.push_back(Target(walker));
        }
        return route;
    }
};
