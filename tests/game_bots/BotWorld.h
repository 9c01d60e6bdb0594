#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/math/Random.h"
#include "engine/math/ScriptedRandomSource.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/LineRenderer.h"
#include "game/bots/BotController.h"
#include "game/bots/BotRods.h"
#include "game/bots/BotSkin.h"
#include "game/bots/LocationBotPoints.h"
#include "game/bots/Shape.h"
#include "game/islands/Location.h"
#include "game/islands/LocationManager.h"
#include "tests/support/GameFixture.h"

#include <memory>
#include <string>
#include <vector>

// A small island for bots: a 40 x 40 floor with its top at y = 0 on "Ground", the sea east of it (a
// trigger tagged "Water" with its surface at y = 0, from x = 20 on), its navigation mesh, and an
// island registry whose current island has bot points: hold points in the west, a beach line by the
// eastern edge and a square spawn area about the middle.
class BotWorld : public GameFixture
{
protected:
    static constexpr int kGroundLayer = 8;
    static inline const Vector3 kTrader{-10, 0, 0};
    static inline const Vector3 kRodSeller{-10, 0, 5};
    static inline const Vector3 kBoatSeller{-10, 0, -5};

    BotWorld()
    {
        LayerMask::SetLayerName(kGroundLayer, "Ground");
        Box("Floor", {0, -0.5f, 0}, {40, 1, 40}).gameObject().SetLayer(kGroundLayer);
        BoxCollider& sea = Box("Sea", {40, -5, 0}, {40, 10, 40});
        sea.isTrigger = true;
        sea.gameObject().SetTag("Water");

        GameObject& pointsObject = GameObject::Create("BotPoints");
        points = &pointsObject.AddComponent<LocationBotPoints>();
        points->TraiderPoint = Point("Trader", pointsObject.transform(), kTrader);
        points->RodsSellerPoint = Point("RodSeller", pointsObject.transform(), kRodSeller);
        points->BoatSellerPoint = Point("BoatSeller", pointsObject.transform(), kBoatSeller);
        points->BeachPointsParent = Point("Beach", pointsObject.transform(), Vector3::zero());
        SetBeach({{18, 0, -2}, {18, 0, 2}});
        points->SpawnShape = GameObject::Create("Spawn").AddComponent<Shape>();
        points->SpawnShape->_points = {{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}};

        GameObject& islandObject = GameObject::Create("Island");
        island = &islandObject.AddComponent<Location>();
        island->Title = "Island";
        island->BotPoints = *points;
        island->BotCount = {2, 4};
        manager = &GameObject::Create("Locations").AddComponent<LocationManager>();
        manager->_locations.emplace_back(*island);
        NavMesh::Build(LayerMask::GetMask({"Ground"}));
    }

    void TearDown() override
    {
        Random::ResetSource();
        GameFixture::TearDown();
    }

    static BoxCollider& Box(const std::string& name, const Vector3& centre, const Vector3& size)
    {
        GameObject& object = GameObject::Create(name);
        object.transform().SetPosition(centre);
        auto& box = object.AddComponent<BoxCollider>();
        box.size = size;
        return box;
    }
    static Transform& Point(const std::string& name, Transform& parent, const Vector3& at)
    {
        GameObject& object = GameObject::Create(name, &parent);
        object.transform().SetPosition(at);
        return object.transform();
    }
    void SetBeach(const std::vector<Vector3>& corners)
    {
        for (Transform* child : std::vector<Transform*>(points->BeachPointsParent->children()))
            child->SetParent(nullptr);
        for (const Vector3& corner : corners)
            Point("BeachPoint", *points->BeachPointsParent, corner);
    }

    // A line of that type holding `part`.
    bool Logged(LogType type, const std::string& part) const
    {
        for (const LogEntry& entry : log.entries())
            if (entry.type == type && entry.text.find(part) != std::string::npos)
                return true;
        return false;
    }

    // Draws from now on come from this queue, then the low end of each range.
    ScriptedRandomSource& Script(const std::vector<double>& draws)
    {
        auto source = std::make_shared<ScriptedRandomSource>(draws);
        Random::SetSource(source);
        scripted = source;
        return *source;
    }

    // A bot as its template makes it, with one look of three rods on the back and in the hands, and
    // its float and line; hidden until Show.
    BotController& MakeBot(const Vector3& at)
    {
        GameObject& root = GameObject::Create("Bot");
        root.SetActive(false);
        root.transform().SetPosition(at);
        root.AddComponent<NavMeshAgent>();
        auto& bot = root.AddComponent<BotController>();
        GameObject& skinObject = GameObject::Create("Skin", &root.transform());
        auto& skin = skinObject.AddComponent<BotSkin>();
        skin.BackRods = Rods("BackRods", skinObject.transform());
        skin.HandRods = Rods("HandRods", skinObject.transform());
        skin.HandRods->_end = GameObject::Create("End", &skin.HandRods->transform()).transform();
        skin.HandRods->_end->SetLocalPosition({0, 2, 0.5f});
        bot._skins.emplace_back(skin);
        bot._bobber = GameObject::Create("Bobber", &root.transform());
        GameObject& line = GameObject::Create("Line", &root.transform());
        bot._lineRenderer = line.AddComponent<LineRenderer>();
        bot._lineRenderer->SetPositionCount(2);
        return bot;
    }
    static BotRods& Rods(const std::string& name, Transform& parent)
    {
        auto& rods = GameObject::Create(name, &parent).AddComponent<BotRods>();
        for (int i = 0; i < 3; ++i)
            rods._rods.emplace_back(GameObject::Create("Rod" + std::to_string(i), &rods.transform()));
        return rods;
    }

    // The player on the island, so that a bot shown takes it as its own.
    void EnterIsland() { manager->PlayerEnterLocation(*island); }

    // Shows the bot as the manager does, with the draws of its showing first: its name, its look,
    // its rods, then what it does first.
    void Show(BotController& bot, const std::vector<double>& firstMoves)
    {
        std::vector<double> draws{5000, 0, 0};
        draws.insert(draws.end(), firstMoves.begin(), firstMoves.end());
        Script(draws);
        bot.gameObject().SetActive(true);
    }

    // Steps frames until the bot's state is `state`, at most `seconds`; whether it came.
    bool StepUntil(const BotController& bot, BotController::State state, float seconds)
    {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            if (bot.CurrentState() == state)
                return true;
            Step();
        }
        return bot.CurrentState() == state;
    }

    LocationBotPoints* points = nullptr;
    Location* island = nullptr;
    LocationManager* manager = nullptr;
    std::shared_ptr<ScriptedRandomSource> scripted;
};
