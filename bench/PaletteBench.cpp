// The colour picker's search of a 2048 x 2048 palette for a colour it does not hold (every texel
// compared): the whole picture as one task, and split into one band per processor on the engine's
// thread pool, as the picker runs it. Reported as the speed-up of the bands over the one task, with
// the goal of at least 0.7 times the number of processors.
#include "engine/core/ThreadPool.h"
#include "game/ui/PaletteSearch.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <latch>
#include <optional>
#include <thread>
#include <vector>

namespace {
constexpr int kSide = 2048;
constexpr double kGoalPerProcessor = 0.7;
const Color kAbsent{0.123f, 0.456f, 0.789f, 1.0f};

PaletteSearch::Pixels MakePalette()
{
    PaletteSearch::Pixels pixels{std::vector<Color>(static_cast<size_t>(kSide) * kSide), kSide, kSide};
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            pixels.colors[static_cast<size_t>(y) * kSide + x] = {static_cast<float>(x) / kSide,
                                                                 static_cast<float>(y) / kSide, 0.9f, 1.0f};
    return pixels;
}

double Seconds(std::chrono::steady_clock::duration duration)
{
    return std::chrono::duration<double>(duration).count();
}

void PaletteSearchSpeedUp(benchmark::State& state)
{
    const PaletteSearch::Pixels pixels = MakePalette();
    ThreadPool pool;
    const int processors = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const std::vector<PaletteSearch::Band> bands = PaletteSearch::Bands(kSide, processors);
    double single = 0.0;
    double parallel = 0.0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(PaletteSearch::FindInBand(pixels, {0, kSide}, kAbsent));
        single += Seconds(std::chrono::steady_clock::now() - start);

        start = std::chrono::steady_clock::now();
        std::vector<std::optional<Vector2>> found(bands.size());
        std::latch done(static_cast<std::ptrdiff_t>(bands.size()));
        for (size_t i = 0; i < bands.size(); ++i)
            pool.Submit([&, i] {
                found[i] = PaletteSearch::FindInBand(pixels, bands[i], kAbsent);
                done.count_down();
            });
        done.wait();
        benchmark::DoNotOptimize(found);
        parallel += Seconds(std::chrono::steady_clock::now() - start);
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["one_task_ms"] = single / runs * 1000.0;
    state.counters["all_cores_ms"] = parallel / runs * 1000.0;
    state.counters["processors"] = processors;
    state.counters["speed_up"] = single / parallel;
    state.counters["goal"] = kGoalPerProcessor * processors;
}
BENCHMARK(PaletteSearchSpeedUp)->Unit(benchmark::kMillisecond)->MinTime(2.0);
} // namespace

BENCHMARK_MAIN();
