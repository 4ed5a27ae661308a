/*
 * Times single integer and float range draws; each benchmark builds its generator once, outside
 * the timed loop, so only the draws are measured.
 */
#include <benchmark/benchmark.h>

#include "platform/random/random.h"

namespace {

void BM_RandomIntRange(benchmark::State& state) {
    platform::Random random(1);
    for (auto _ : state) benchmark::DoNotOptimize(random.Range(0, 9));
}
BENCHMARK(BM_RandomIntRange);

void BM_RandomFloatRange(benchmark::State& state) {
    platform::Random random(1);
    for (auto _ : state) benchmark::DoNotOptimize(random.Range(0.0f, 360.0f));
}
BENCHMARK(BM_RandomFloatRange);

}  // namespace
