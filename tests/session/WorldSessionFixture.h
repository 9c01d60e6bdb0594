#pragma once

#include "app/game/FishingApp.h"
#include "content/GameContent.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/ui/UIManager.h"
#include "game/ui/WarningText.h"
#include "kit/player/HumanoidCore.h"
#include "kit/player/PlayerController.h"
#include "tests/support/GameFixture.h"
#include "tests/support/StoredRecord.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// Plays the game as `fishing --headless --frames N --seed S --script FILE --report` does, with a
// script of tests/session/scripts, its progress in `dir` and any further options, and gives the report.
inline nlohmann::json PlayScript(const std::string& script, int frames, int seed,
                                 const std::filesystem::path& dir, std::vector<std::string> extraOptions = {})
{
    std::vector<std::string> arguments{"--headless",
                                       "--frames",
                                       std::to_string(frames),
                                       "--seed",
                                       std::to_string(seed),
                                       "--script",
                                       std::string(std::getenv("FISHING_SOURCE_DIR")) +
                                           "/tests/session/scripts/" + script,
                                       "--report",
                                       (dir / "report.json").string()};
    arguments.insert(arguments.end(), extraOptions.begin(), extraOptions.end());
    GameOptions options = GameOptions::Parse(arguments);
    options.dataDir = dir;
    EXPECT_EQ(FishingApp(options).Run(), 0);
    std::ifstream file(dir / "report.json");
    return nlohmann::json::parse(file);
}

// The world scene booted as the game boots it, with the player afloat west of Sunny Bay and the
// camera looking east, and helpers that walk the player with the keys.
class WorldSessionTest : public GameFixture
{
protected:
    WorldSessionTest() : WorldSessionTest(SaveData()) {}
    // Boots with `record` as the stored progress.
    explicit WorldSessionTest(const SaveData& record)
    {
        GameContent::Install(*engine);
        StoredRecord::StoreNow(record);
        engine->Boot();
        Step(3);
    }

    std::string Toast() const { return UIManager::Instance()->WarningText->_text->text; }
    Gaitwerk::Player::HumanoidCore& Core() const
    {
        return *Gaitwerk::Player::PlayerController::Instance()->humanoidCore;
    }
    Vector3 Body() const { return Core().playerAnimator->transform().position(); }
    bool StateIs(const char* state) const
    {
        return Core().playerAnimator->GetCurrentAnimatorStateInfo(0).IsName(state);
    }
    float HorizontalDistanceToCamera() const
    {
        Vector3 offset = Camera::main()->transform().position() - Body();
        offset.y = 0.0f;
        return offset.magnitude();
    }

    // Stands the player on the ground at (x, z), facing east. Taken out of the water at once, it
    // would otherwise swim on until it next sees water.
    void PlaceAt(float x, float z)
    {
        Core().isSwimming = false;
        RaycastHit hit;
        Physics::Raycast({x, 20, z}, Vector3::down(), hit, 40.0f, LayerMask::GetMask({"Default", "Ground"}));
        Transform& model = Core().playerAnimator->transform();
        model.SetPosition(hit.point);
        Core().rb->SetVelocity(Vector3::zero());
        Step(90);
    }

    void Walk(KeyCode key, float seconds)
    {
        InputSystem::Get().QueueKey(key, true);
        Step(static_cast<int>(seconds * 60));
        InputSystem::Get().QueueKey(key, false);
        Step(30);
    }

    // Walks with the keys toward a point of the ground (x, z), the camera looking east: W east,
    // A north.
    void WalkTo(const Vector2& point)
    {
        for (int frame = 0; frame < 20 * 60; ++frame) {
            const Vector3 body = Body();
            const Vector2 left{point.x - body.x, point.y - body.z};
            const bool there = left.magnitude() < 0.2f;
            InputSystem::Get().QueueKey(KeyCode::W, !there && left.x > 0.1f);
            InputSystem::Get().QueueKey(KeyCode::S, !there && left.x < -0.1f);
            InputSystem::Get().QueueKey(KeyCode::A, !there && left.y > 0.1f);
            InputSystem::Get().QueueKey(KeyCode::D, !there && left.y < -0.1f);
            Step();
            if (there)
                break;
        }
        Step(30);
    }
};
