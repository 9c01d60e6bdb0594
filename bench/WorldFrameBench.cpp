// One headless frame of the game's world: the scene as it plays (islands, the player's humanoid, the
// canvas), then the same with ten more animated humanoids walking on Sunny Bay, and with ten whole
// humanoids of the character kit (core, ragdoll, foot IK, footsteps) standing or lying in the
// ragdoll at once, and the player on Sunny Bay without and with its bot fishermen. Each is also
// given as a share of the 16.7 ms a frame has at 60 frames per second.
#include "content/GameContent.h"
#include "content/player/HumanoidBody.h"
#include "content/player/HumanoidModel.h"
#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/bots/BotController.h"
#include "game/bots/BotManager.h"
#include "game/configs/ConfigAssets.h"
#include "game/islands/Location.h"
#include "game/islands/LocationManager.h"
#include "kit/player/HumanoidCore.h"
#include "kit/player/PlayerController.h"
#include "kit/player/RagdollHelper.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {
using Gaitwerk::Player::HumanoidCore;

constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr double kBudgetSeconds = 1.0 / 60.0;

void AddWalkers(int count)
{
    for (int i = 0; i < count; ++i) {
        GameObject& model = GameObject::Create("Walker");
        model.transform().SetPosition({-8.0f + static_cast<float>(i) * 1.5f, 1.0f, 4.0f});
        const HumanoidModel figure = HumanoidModel::Build(model, ConfigAssets::DataDir());
        Animator& animator = figure.AddAnimator(model, "controller.json");
        animator.SetBool("Grounded", true);
        animator.SetFloat("Move", 1.0f);
    }
}

// In a row across Sunny Bay's top, dropped from a little above it.
std::vector<HumanoidCore*> AddHumanoids(int count)
{
    std::vector<HumanoidCore*> cores;
    for (int i = 0; i < count; ++i) {
        const Vector3 at{-8.0f + 1.6f * static_cast<float>(i), 2.0f, -2.0f};
        HumanoidBody::Parts body = HumanoidBody::Build("Humanoid " + std::to_string(i), at, {0, 90, 0});
        body.core.humanoidType = HumanoidCore::Type::Npc;
        cores.push_back(&body.core);
    }
    return cores;
}

void BootWorld(Engine& engine)
{
    Debug::SetEchoToStderr(false);
    PlayerPrefs::UseMemory();
    Random::InitState(1);
    GameContent::Install(engine);
    engine.Boot();
    // The start scene loads the world after a frame.
    for (int i = 0; i < 10; ++i)
        engine.Step(kFrameSeconds);
}

void Measure(benchmark::State& state, Engine& engine)
{
    for (auto _ : state)
        engine.Step(kFrameSeconds);
    state.counters["share_of_frame_budget_percent"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kBudgetSeconds / 100.0,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void WorldFrame(benchmark::State& state)
{
    Engine engine;
    BootWorld(engine);
    AddWalkers(static_cast<int>(state.range(0)));
    for (int i = 0; i < 60; ++i)
        engine.Step(kFrameSeconds);
    Measure(state, engine);
}
BENCHMARK(WorldFrame)->Arg(0)->Arg(10)->ArgName("extra_humanoids")->Unit(benchmark::kMicrosecond);

void WorldWithHumanoids(benchmark::State& state)
{
    Engine engine;
    BootWorld(engine);
    const std::vector<HumanoidCore*> cores = AddHumanoids(10);
    engine.Step(kFrameSeconds);
    const bool ragdolled = state.range(0) != 0;
    if (ragdolled)
        for (HumanoidCore* core : cores)
            core->ToggleRagdoll();
    // A second to land: lying ragdolls are what is measured.
    for (int i = 0; i < 60; ++i)
        engine.Step(kFrameSeconds);
    for (const HumanoidCore* core : cores)
        if (core->ragdollHelper->ragdolled() != ragdolled)
            state.SkipWithError("a humanoid is not in the state measured");
    Measure(state, engine);
}
BENCHMARK(WorldWithHumanoids)->Arg(0)->Arg(1)->ArgName("ragdolled")->Unit(benchmark::kMicrosecond);

// The player standing on Sunny Bay's west side, with as many bot fishermen shown as asked, after
// half a minute in which they have spread to walk, stand and fish.
void WorldWithBots(benchmark::State& state)
{
    Engine engine;
    BootWorld(engine);
    const int wanted = static_cast<int>(state.range(0));
    Location& sunnyBay = *LocationManager::Instance()->Locations().front();
    sunnyBay.BotCount = {wanted, wanted};
    HumanoidCore& player = *Gaitwerk::Player::PlayerController::Instance()->humanoidCore;
    player.isSwimming = false;
    player.playerAnimator->transform().SetPosition({-11.0f, 1.0f, 0.0f});
    player.rb->SetVelocity(Vector3::zero());
    for (int i = 0; i < 30 * 60; ++i)
        engine.Step(kFrameSeconds);
    int shown = 0;
    for (const BotManager* manager : engine.FindObjectsOfType<BotManager>(true))
        for (const Ref<BotController>& bot : manager->Bots())
            shown += bot && bot->gameObject().activeInHierarchy() ? 1 : 0;
    if (shown != wanted)
        state.SkipWithError("the bots shown are not the number measured");
    Measure(state, engine);
}
BENCHMARK(WorldWithBots)->Arg(0)->Arg(4)->ArgName("bots")->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
