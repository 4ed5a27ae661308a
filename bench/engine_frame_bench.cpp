// One frame of a headless scene of 1,000 objects, each with one component that updates.
#include <benchmark/benchmark.h>

#include "platform/scene/world.h"

namespace {

struct Spinner : platform::Component {
    float angle = 0;
    void Update() override { angle += 1.0f; }
};

void BM_FrameOf1000UpdatingObjects(benchmark::State& state) {
    platform::World world;
    for (int i = 0; i < 1000; ++i) world.CreateGameObject("obj")->AddComponent<Spinner>();
    world.Frame(world.fixedStep());
    for (auto _ : state) world.Frame(world.fixedStep());
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_FrameOf1000UpdatingObjects);

}  // namespace
