// One headless frame of the game's world: the scene as it plays (islands, the player's humanoid, the
// canvas), then the same with ten more animated humanoids walking on Sunny Bay. Each is also given
// as a share of the 16.7 ms a frame has at 60 frames per second.
#include "content/GameContent.h"
#include "content/player/HumanoidModel.h"
#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/configs/ConfigAssets.h"

#include <benchmark/benchmark.h>

namespace {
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

void WorldFrame(benchmark::State& state)
{
    Debug::SetEchoToStderr(false);
    PlayerPrefs::UseMemory();
    Engine engine;
    Random::InitState(1);
    GameContent::Install(engine);
    engine.Boot();
    // The start scene loads the world after a frame.
    for (int i = 0; i < 10; ++i)
        engine.Step(kFrameSeconds);
    AddWalkers(static_cast<int>(state.range(0)));
    for (int i = 0; i < 60; ++i)
        engine.Step(kFrameSeconds);
    for (auto _ : state)
        engine.Step(kFrameSeconds);
    state.counters["share_of_frame_budget_percent"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kBudgetSeconds / 100.0,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(WorldFrame)->Arg(0)->Arg(10)->ArgName("extra_humanoids")->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
