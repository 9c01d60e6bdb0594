#pragma once

#include "content/GameContent.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"
#include "kit/npc/NpcBehaviour.h"
#include "kit/player/HumanoidCore.h"
#include "kit/player/HumanoidHealth.h"
#include "kit/player/HumanoidInventory.h"
#include "kit/player/PlayerController.h"
#include "tests/session/WorldSessionFixture.h"
#include "tests/support/GameFixture.h"

#include <gtest/gtest.h>

#include <cmath>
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
        CentrePointer();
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

    // One frame of turning the camera toward `point` with the mouse, as a player aims: the right
    // button held (which also aims the weapon) and the pointer moved part of the way there.
    void AimAt(const Vector3& point)
    {
        const Transform& view = Camera::main()->transform();
        const Vector3 forward = view.forward();
        const Vector3 wanted = (point - view.position()).normalized();
        const float yaw = std::atan2(forward.z * wanted.x - forward.x * wanted.z,
                                     forward.x * wanted.x + forward.z * wanted.z) *
                          Mathf::Rad2Deg;
        const float pitch = (std::asin(-wanted.y) - std::asin(-forward.y)) * Mathf::Rad2Deg;
        // A pixel of pointer movement turns the camera by a tenth of the controller's sensitivity.
        const float degreesPerPixel = 0.1f * Gaitwerk::Player::PlayerController::Instance()->mouseSensitivity;
        const Vector2 from = InputSystem::Get().pointerPosition();
        InputSystem::Get().QueueMouseButton(1, true);
        InputSystem::Get().QueuePointer(from + Vector2{yaw, -pitch} * (0.25f / degreesPerPixel),
                                        PointerAction::Move);
        Step();
    }
    // Lets the button go and brings the pointer back to the middle, where it has room to turn.
    void StopAiming()
    {
        InputSystem::Get().QueueMouseButton(1, false);
        Step();
        CentrePointer();
    }
    void CentrePointer()
    {
        InputSystem::Get().QueuePointer({640, 360}, PointerAction::Move);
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
