// One frame of "Game Play" drawn by SDL's software renderer at 1200 x 800,
// while the winning-line animation runs, and one frame of the lobby ("Main
// Menu", idle and with its settings overlay open): CPU time per frame and
// textures made per frame once the caches are warm.
#ifdef SLOTS_HAVE_SDL
#include <benchmark/benchmark.h>

#include "core/game.h"
#include "platform/input/input_backend.h"
#include "platform/prefs/prefs_store.h"
#include "platform/scene/world.h"
#include "platform/sdl/sdl_offscreen.h"
#include "scenes/art/game_art.h"
#include "scenes/game_world_reset.h"
#include "scenes/scene_registry.h"
#include "slots/column_manager.h"

namespace {

using namespace platform;

/// Times the drawing of one frame after another (the frame's own work is not
/// timed), once `warmFrames` frames have warmed the caches.
void MeasureFrames(benchmark::State& state, World& world, int warmFrames) {
    sdl::SdlOffscreen img(scenes::GameArt());
    for (int i = 0; i < warmFrames; ++i) {
        world.Frame(world.fixedStep());
        img.Render(world);
    }
    const long before = img.texturesCreated();
    for (auto _ : state) {
        state.PauseTiming();
        world.Frame(world.fixedStep());
        state.ResumeTiming();
        img.Render(world);
    }
    state.counters["textures_per_frame"] =
        benchmark::Counter(static_cast<double>(img.texturesCreated() - before) / static_cast<double>(state.iterations()));
}

void BM_RenderGamePlayFrame(benchmark::State& state) {
    World world;
    scenes::ResetGameWorld();
    scenes::RegisterAllScenes(world);
    world.prefs().SetInt("Instruction Shown Game Play", 1);
    world.scenes().LoadScene("Game Play");
    world.RunFor(0.5);
    // Several winning lines, so the animation walks through them.
    game::ColumnManager::forcedWindow = game::ColumnManager::Window{{{0, 0, 0, 1, 2}, {0, 0, 0, 3, 4}, {0, 0, 0, 5, 6}}};
    float x = 0, y = 0;
    world.WorldToScreen(world.Find("Spin Button")->transform()->position(), x, y);
    auto& input = static_cast<HeadlessInput&>(world.inputBackend());
    input.Push({InputEvent::Type::PointerDown, x, y});
    input.Push({InputEvent::Type::PointerUp, x, y});
    world.RunFor(4.4);  // reels stopped, lines evaluated, the animation running
    MeasureFrames(state, world, 120);
}
BENCHMARK(BM_RenderGamePlayFrame)->Unit(benchmark::kMillisecond)->MinTime(3);

/// The lobby as the player finds it; with `settingsOpen`, its settings overlay over it.
void BM_RenderLobbyFrame(benchmark::State& state, bool settingsOpen) {
    World world;
    scenes::ResetGameWorld();
    scenes::RegisterAllScenes(world);
    world.scenes().LoadScene("Main Menu");
    world.RunFor(0.5);
    if (settingsOpen) {
        float x = 0, y = 0;
        world.WorldToScreen(world.Find("Settings Button")->transform()->position(), x, y);
        auto& input = static_cast<HeadlessInput&>(world.inputBackend());
        input.Push({InputEvent::Type::PointerDown, x, y});
        input.Push({InputEvent::Type::PointerUp, x, y});
    }
    // Past the welcome's flying coins: the lobby at rest, its title glow and floating coins moving.
    world.RunFor(9);
    // Four seconds: more than one whole breath of the background (about 3.1 s),
    // whose largest and smallest sizes get textures of their own the first time.
    MeasureFrames(state, world, 240);
}
BENCHMARK_CAPTURE(BM_RenderLobbyFrame, idle, false)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK_CAPTURE(BM_RenderLobbyFrame, settings_open, true)->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace
#endif
