// One headless frame of the kit range (`fishing --scene kit-range`) with 20 non-player characters
// walking waypoint rounds over the navigation mesh (the scene's four and sixteen more on a round
// of their own) and about 100 particles alive (the items' glow and a fountain of sparks), also
// given as a share of the 16.7 ms a frame has at 60 frames per second.
#include "content/GameContent.h"
#include "content/player/HumanoidWalker.h"
#include "content/world/Walkers.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/storage/PlayerPrefs.h"
#include "kit/npc/NpcBehaviour.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

namespace {
constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr double kBudgetSeconds = 1.0 / 60.0;
constexpr int kExtraWalkers = 16;
constexpr float kRoundRadius = 19.0f;
constexpr int kRoundPoints = 24;

// A ring of waypoints round the yard's edge, with the walkers spread along it, nearer to it than to
// the scene's own round.
void AddWalkers()
{
    std::vector<Vector3> points;
    for (int i = 0; i < kRoundPoints; ++i) {
        const float angle = 6.2831853f * static_cast<float>(i) / kRoundPoints;
        points.push_back({kRoundRadius * std::cos(angle), 0, kRoundRadius * std::sin(angle)});
    }
    GameObject& root = GameObject::Create("Bench Round Root");
    Walkers::Route("Bench Round", root.transform(), points);
    for (int i = 0; i < kExtraWalkers; ++i) {
        const float angle = 6.2831853f * (static_cast<float>(i) + 0.5f) / kExtraWalkers;
        const Vector3 at{(kRoundRadius - 0.5f) * std::cos(angle), 0, (kRoundRadius - 0.5f) * std::sin(angle)};
        HumanoidWalker::Build("Bench Walker " + std::to_string(i), at, 0,
                              {{0.8f, 0.4f, 0.2f, 1}, {0.2f, 0.2f, 0.3f, 1}, {0.2f, 0.1f, 0.05f, 1}});
    }
}

void AddSparks()
{
    GameObject& fountain = GameObject::Create("Sparks");
    fountain.transform().SetPosition({0, 1, 0});
    auto& sparks = fountain.AddComponent<ParticleSystem>();
    sparks.rateOverTime = 80.0f;
    sparks.startLifetime = {1.0f, 1.0f};
    sparks.startSpeed = {1.0f, 2.0f};
    sparks.startSize = {0.05f, 0.1f};
}

int ParticlesAlive(const Engine& engine)
{
    int alive = 0;
    for (const ParticleSystem* system : engine.FindObjectsOfType<ParticleSystem>(false))
        alive += system->particleCount();
    return alive;
}

void KitRangeFrame(benchmark::State& state)
{
    Engine engine;
    Debug::SetEchoToStderr(false);
    PlayerPrefs::UseMemory();
    Random::InitState(1);
    GameContent::Install(engine, GameContent::kKitRange);
    engine.Boot();
    for (int i = 0; i < 10; ++i)
        engine.Step(kFrameSeconds);
    // Built as a scene builds, so that everything wakes wired.
    engine.BeginConstruction();
    AddWalkers();
    AddSparks();
    engine.EndConstruction();
    // Two seconds: everyone under way and the sparks at their steady count.
    for (int i = 0; i < 120; ++i)
        engine.Step(kFrameSeconds);
    const auto walkers = engine.FindObjectsOfType<Gaitwerk::Npc::NpcBehaviour>(false);
    int walking = 0;
    for (const auto* walker : walkers)
        walking += walker->aiType == Gaitwerk::Npc::NpcBehaviour::AITarget::Waypoints && walker->nextWaypoint
                       ? 1
                       : 0;
    if (walking != 20)
        state.SkipWithError(("walking: " + std::to_string(walking) + " of 20").c_str());
    for (auto _ : state)
        engine.Step(kFrameSeconds);
    state.counters["walkers"] = walking;
    state.counters["particles_alive"] = ParticlesAlive(engine);
    state.counters["share_of_frame_budget_percent"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kBudgetSeconds / 100.0,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(KitRangeFrame)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
