// One headless frame of the lobby with the keyboard focus hidden (as a
// player who never presses Tab has it) and shown on a control (the marker
// follows it and the topmost dialog is looked for every frame).
#include <benchmark/benchmark.h>

#include "platform/input/input_backend.h"
#include "platform/input/input_event.h"
#include "platform/scene/world.h"
#include "scenes/game_world_reset.h"
#include "scenes/scene_registry.h"

namespace {

using namespace platform;

void BM_LobbyFrame(benchmark::State& state, bool focusShown) {
    World world;
    scenes::ResetGameWorld();
    scenes::RegisterAllScenes(world);
    world.scenes().LoadScene("Main Menu");
    for (int i = 0; i < 30; ++i) world.Frame(world.fixedStep());
    if (focusShown) {
        auto& input = static_cast<HeadlessInput&>(world.inputBackend());
        for (int i = 0; i < 5; ++i) {
            input.Push({InputEvent::Type::KeyDown, 0, 0, KeyCode::Tab});
            input.Push({InputEvent::Type::KeyUp, 0, 0, KeyCode::Tab});
            world.Frame(world.fixedStep());
        }
    }
    for (auto _ : state) world.Frame(world.fixedStep());
}
BENCHMARK_CAPTURE(BM_LobbyFrame, focus_hidden, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LobbyFrame, focus_shown, true)->Unit(benchmark::kMicrosecond);

}  // namespace
