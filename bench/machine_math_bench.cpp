// The machine's math: the math mode's spins per second on one core and on N
// threads (25 lines), and the time of one machine's exact pay sheet.
#include <benchmark/benchmark.h>

#include <thread>

#include "apps/support/machine_model_builder.h"
#include "apps/support/math_runner.h"
#include "slots/pay_sheet.h"

namespace {

const game::MachineModel& Casino() {
    static const game::MachineModel model = app::BuildMachineModel(scenes::GameData::Default(), game::Themes::Casino, 25, 4);
    return model;
}

void BM_MathModeSpins(benchmark::State& state) {
    app::SimOptions o;
    o.threads = static_cast<int>(state.range(0));
    o.spins = 2000000 * o.threads;
    const app::MathRunner runner(o, Casino());
    int64_t spins = 0;
    for (auto _ : state) spins += runner.Run().total.spins;
    state.counters["spins/s"] = benchmark::Counter(static_cast<double>(spins), benchmark::Counter::kIsRate);
    state.counters["spins/s per core"] =
        benchmark::Counter(static_cast<double>(spins) / o.threads, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MathModeSpins)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(4)
    ->Arg(static_cast<int>(std::max(1u, std::thread::hardware_concurrency())))
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The pay sheet from a measured model, and with the reels measured on the real scene.
void BM_ExactSheet(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(game::PaySheet::Compute(Casino(), 200).lineReturn);
}
BENCHMARK(BM_ExactSheet)->Unit(benchmark::kMillisecond);

void BM_ExactSheetWithReelProbe(benchmark::State& state) {
    for (auto _ : state) {
        const auto model = app::BuildMachineModel(scenes::GameData::Default(), game::Themes::Casino, 25, 4);
        benchmark::DoNotOptimize(game::PaySheet::Compute(model, 200).lineReturn);
    }
}
BENCHMARK(BM_ExactSheetWithReelProbe)->Unit(benchmark::kMillisecond);

}  // namespace
