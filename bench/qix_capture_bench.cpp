// One capture of the area-capture game on its 100 x 70 field: a cut straight
// up the middle, so that the measure floods every empty dot (the two sides),
// captures the smaller one and fills the path. Goal: well under 1 ms.
#include <benchmark/benchmark.h>

#include "bonus/qix_game.h"
#include "platform/scene/world.h"
#include "platform/ui/sprite_renderer.h"

namespace {

void BM_AreaCaptureOfAMiddleCut(benchmark::State& state) {
    platform::World world;
    platform::GameObject* field = world.CreateGameObject("Field");
    auto* game = field->AddComponent<game::QixGame>();
    game->dotTemplate = {"Dot", [&world] {
                             platform::GameObject* go = world.CreateGameObject("Dot");
                             go->AddComponent<platform::SpriteRenderer>();
                             go->AddComponent<game::Pixel>();
                             return go;
                         }};
    world.CreateGameObject("Cursor", field->transform())->AddComponent<game::Cursor>();
    world.Frame(world.fixedStep());
    world.Frame(world.fixedStep());
    const int x = game->cols / 2;
    for (auto _ : state) {
        state.PauseTiming();
        // A fresh field with the cut's path up column x, from the bottom border to the top one.
        for (int i = 1; i < game->cols - 1; ++i)
            for (int j = 1; j < game->rows - 1; ++j)
                game->At({i, j}).Save(i == x ? game::PIXELSTYLE::PATH : game::PIXELSTYLE::EMPTY);
        state.ResumeTiming();
        game->Paint({x, game->rows - 2}, platform::KeyCode::UpArrow);
        benchmark::DoNotOptimize(game->countType1);
    }
}
BENCHMARK(BM_AreaCaptureOfAMiddleCut)->Unit(benchmark::kMicrosecond);

}  // namespace
