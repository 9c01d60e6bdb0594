#pragma once

#include "content/GameContent.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"
#include "kit/npc/NpcBehaviour.h"
#include "kit/player/HumanoidCore.h"
#include "kit/player/HumanoidHealth.h"
#include "kit/player/HumanoidInventory.h"
#include "kit/player/PlayerController.h"
#include "tests/session/WorldSessionFixture.h"
#include "tests/support/GameFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The kit range booted as `--scene kit-range` boots it, the player at the west end facing east
// (W walks east, A north), with helpers that walk it with the keys.
class KitRangeSessionTest : public GameFixture
{
protected:
    using Core = Gaitwerk::Player::HumanoidCore;

    KitRangeSessionTest()
    {
        GameContent::Install(*engine, GameContent::kKitRange);
        engine->Boot();
        Step(3);
    }

    Core& Player() const { return *Gaitwerk::Player::PlayerController::Instance()->humanoidCore; }
    Gaitwerk::Player::HumanoidHealth& Health() const
    {
        return *Player().GetComponent<Gaitwerk::Player::HumanoidHealth>();
    }
    Gaitwerk::Player::HumanoidInventory& Inventory() const { return *Player().humanoidInventory; }
    Vector3 Body() const { return Player().playerAnimator->transform().position(); }

    static std::vector<Gaitwerk::Npc::NpcBehaviour*> Walkers()
    {
        return Engine::Current().FindObjectsOfType<Gaitwerk::Npc::NpcBehaviour>(false);
    }
    static GameObject* Find(const std::string& name)
    {
        for (const auto& object : Engine::Current().objects())
            if (object->name() == name)
                return object.get();
        return nullptr;
    }

    void Hold(KeyCode key, bool down) { InputSystem::Get().QueueKey(key, down); }
    void Press(KeyCode key)
    {
        Hold(key, true);
        Step();
        Hold(key, false);
        Step();
    }

    // Walks with the keys toward a point of the ground (x, z) until within `reach` of it.
    void WalkTo(const Vector2& point, float reach = 0.2f)
    {
        for (int frame = 0; frame < 20 * 60; ++frame) {
            const Vector3 body = Body();
            const Vector2 left{point.x - body.x, point.y - body.z};
            const bool there = left.magnitude() < reach;
            Hold(KeyCode::W, !there && left.x > 0.1f);
            Hold(KeyCode::S, !there && left.x < -0.1f);
            Hold(KeyCode::A, !there && left.y > 0.1f);
            Hold(KeyCode::D, !there && left.y < -0.1f);
            Step();
            if (there)
                break;
        }
        for (const KeyCode key : {KeyCode::W, KeyCode::S, KeyCode::A, KeyCode::D})
            Hold(key, false);
        Step(20);
    }
};
