// The game's first frame as a start draws it: the splash scene built and its
// first frame drawn by the software renderer at 1200 x 800, with every picture
// rasterised afresh ("cold", the first start or a new build) and with the
// pictures read from the data folder's picture cache ("kept", every start
// after). Process start-up and the PNG of a screenshot are not in it.
#ifdef SLOTS_HAVE_SDL
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "platform/scene/world.h"
#include "platform/sdl/sdl_offscreen.h"
#include "scenes/art/game_art.h"
#include "scenes/game_world_reset.h"
#include "scenes/scene_registry.h"

namespace {

using namespace platform;

void DrawFirstFrame(const std::string& pictureFolder) {
    World world;
    scenes::ResetGameWorld();
    scenes::RegisterAllScenes(world);
    world.scenes().LoadScene("Splash");
    world.Frame(world.fixedStep());
    world.Frame(world.fixedStep());
    sdl::SdlOffscreen image(scenes::GameArt(), world.screenWidth(), world.screenHeight(), pictureFolder);
    image.Render(world);
    benchmark::DoNotOptimize(image.Pixel(600, 400));
}

void BM_FirstFrame(benchmark::State& state, bool kept) {
    char dirTemplate[] = "/tmp/first_frame_bench_XXXXXX";
    if (!mkdtemp(dirTemplate)) {
        state.SkipWithError("no temporary directory");
        return;
    }
    const std::string folder = kept ? std::string(dirTemplate) + "/picture-cache" : std::string();
    if (kept) DrawFirstFrame(folder);  // the start before, which kept the pictures
    for (auto _ : state) DrawFirstFrame(folder);
    std::filesystem::remove_all(dirTemplate);
}
BENCHMARK_CAPTURE(BM_FirstFrame, cold, false)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK_CAPTURE(BM_FirstFrame, kept, true)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace
#endif
