// One headless frame of the world scene with the player and ten humanoids lying in the ragdoll at
// once, reported in milliseconds and as a share of the 16.7 ms of a frame at 60 per second.
#include "content/GameContent.h"
#include "content/player/HumanoidBody.h"
#include "engine/analytics/AnalyticsService.h"
#include "engine/analytics/MemoryAnalyticsSink.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/RunState.h"
#include "engine/math/Random.h"
#include "engine/storage/PlayerPrefs.h"
#include "kit/player/HumanoidCore.h"
#include "kit/player/RagdollHelper.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {
constexpr float kFrame = 1.0f / 60.0f;
constexpr double kFrameBudgetMs = 1000.0 / 60.0;

void WorldWithRagdolls(benchmark::State& state)
{
    Debug::SetEchoToStderr(false);
    RunState::ResetAll();
    PlayerPrefs::UseMemory();
    AnalyticsService::UseSink(std::make_shared<MemoryAnalyticsSink>());
    Random::InitState(1);
    Engine engine;
    GameContent::Install(engine);
    engine.Boot();
    // The start scene loads the world a frame later.
    for (int i = 0; i < 3; ++i)
        engine.Step(kFrame);
    const int count = static_cast<int>(state.range(0));
    std::vector<Gaitwerk::Player::HumanoidCore*> fallen;
    // In a row across Sunny Bay's top, dropped from a little above it.
    for (int i = 0; i < count; ++i) {
        const Vector3 at{-8.0f + 1.6f * static_cast<float>(i), 2.0f, -2.0f};
        HumanoidBody::Parts body = HumanoidBody::Build("Humanoid " + std::to_string(i), at, {0, 90, 0});
        body.core.humanoidType = Gaitwerk::Player::HumanoidCore::Type::Npc;
        fallen.push_back(&body.core);
    }
    engine.Step(kFrame);
    if (state.range(1) != 0)
        for (Gaitwerk::Player::HumanoidCore* core : fallen)
            core->ToggleRagdoll();
    // A second to land; lying ragdolls are what is measured.
    for (int i = 0; i < 60; ++i)
        engine.Step(kFrame);
    double seconds = 0.0;
    int lying = 0;
    for (const Gaitwerk::Player::HumanoidCore* core : fallen)
        lying +=
            core->ragdollHelper->state == Gaitwerk::Player::RagdollHelper::RagdollState::ragdolled ? 1 : 0;
    if (state.range(1) != 0 && lying != count)
        state.SkipWithError("not every humanoid fell into the ragdoll");
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        engine.Step(kFrame);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const double frameMs =
        seconds * 1000.0 / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["frame_ms"] = frameMs;
    state.counters["budget_%"] = 100.0 * frameMs / kFrameBudgetMs;
}
BENCHMARK(WorldWithRagdolls)->Args({0, 0})->Args({10, 0})->Args({10, 1})->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
