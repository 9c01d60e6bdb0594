// The animators of N humanoids for one frame: the game's figure and controller, walking and
// running blended, the fishing layer playing, both feet placed by IK. Reported per humanoid.
#include "content/player/HumanoidModel.h"
#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/configs/ConfigAssets.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {
// Plants both feet a little above where the pose puts them, as foot placement on a slope does.
class FootPlanter : public Behaviour
{
public:
    void OnAnimatorIK(int) override
    {
        Animator& animator = *GetComponent<Animator>();
        for (const AvatarIKGoal foot : {AvatarIKGoal::LeftFoot, AvatarIKGoal::RightFoot}) {
            animator.SetIKPosition(foot, animator.GetIKPosition(foot) + Vector3{0, 0.05f, 0});
            animator.SetIKPositionWeight(foot, 1.0f);
        }
    }
};

void HumanoidsAnimated(benchmark::State& state)
{
    Debug::SetEchoToStderr(false);
    Engine engine;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        GameObject& model = GameObject::Create("Humanoid");
        model.transform().SetPosition({static_cast<float>(i) * 2.0f, 0, 0});
        const HumanoidModel body = HumanoidModel::Build(model, ConfigAssets::DataDir());
        Animator& animator = body.AddAnimator(model, "controller.json");
        animator.SetBool("Grounded", true);
        animator.SetFloat("Move", 1.0f + static_cast<float>(i % 10) / 10.0f);
        animator.Play("Fishing_4", 1, static_cast<float>(i) / static_cast<float>(count));
        model.AddComponent<FootPlanter>();
    }
    engine.Step(1.0f / 60.0f);
    for (auto _ : state)
        engine.Step(1.0f / 60.0f);
    // Seconds per humanoid and frame, shown in the time unit that fits.
    state.counters["per_humanoid"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * count,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(HumanoidsAnimated)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
