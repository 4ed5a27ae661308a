// slots-sim's speed: spins of the real "Game Play" scene at the game's fixed
// step, on one core and on N threads (each thread runs its own worlds). The
// "spins/s per core" counter is the total rate divided by the threads; perfect
// scaling keeps it flat as the threads grow.
#include <benchmark/benchmark.h>

#include <thread>

#include "apps/support/sim_runner.h"

namespace {

void BM_SimSpins(benchmark::State& state) {
    app::SimOptions options;
    options.theme = game::Themes::Casino;
    options.threads = static_cast<int>(state.range(0));
    options.session = 200;
    // Enough sessions that every thread stays busy for the whole run.
    options.spins = options.session * 2 * options.threads;
    const app::SimRunner runner(options, scenes::GameData::Default());
    int64_t spins = 0;
    for (auto _ : state) spins += runner.Run().total.spins;
    state.counters["spins/s"] = benchmark::Counter(static_cast<double>(spins), benchmark::Counter::kIsRate);
    state.counters["spins/s per core"] =
        benchmark::Counter(static_cast<double>(spins) / static_cast<double>(options.threads), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SimSpins)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Arg(static_cast<int>(std::max(1u, std::thread::hardware_concurrency())))
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
