/*
 * Turns the parsed options into a running game world, asks for its first scene and drives it in
 * real time. CreateGameWorld comes first, because LoadStartScene and RunHeadless both work on the
 * world it returns. The scene's name is handed to the world before the loop in RunHeadless starts
 * to run frames.
 */
#include "apps/support/game_session.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <thread>

#include "core/game.h"
#include "scenes/game_world_reset.h"
#include "scenes/scene_registry.h"

namespace app {
namespace {

// A signal handler may do very little, so OnSignal just raises this flag and RunHeadless looks at
// it between frames.
volatile std::sig_atomic_t gStop = 0;
void OnSignal(int) { gStop = 1; }

}  // namespace

std::unique_ptr<platform::World> CreateGameWorld(const AppOptions& options, std::string& error) {
    std::string dir = options.ResolveDataDir();
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        error = "cannot create the data folder '" + dir + "': " + ec.message();
        return nullptr;
    }
    scenes::ResetGameWorld();
    platform::World::Options wo;
    wo.prefsPath = (std::filesystem::path(dir) / "prefs.sqlite").string();
    // The test is for a seed being present, so an explicit seed of 0 is honoured too.
    wo.seed = options.seed ? *options.seed : std::random_device{}();
    auto world = std::make_unique<platform::World>(wo);
    InstallOnlineServices(*world, options, dir);
    scenes::RegisterAllScenes(*world);
    return world;
}

void LoadStartScene(platform::World& world, const AppOptions& options) {
    if (!options.theme) {
        world.scenes().LoadScene("Splash");
        return;
    }
    game::Game::currentTheme = *options.theme;
    world.scenes().LoadScene("Game Play");
}

int RunHeadless(platform::World& world) {
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    auto next = std::chrono::steady_clock::now();
    const auto step = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(world.fixedStep()));
    while (!gStop && !world.quitRequested()) {
        world.Frame(world.fixedStep());
        // Each deadline is counted from the one before, not from the present moment, so a slow
        // frame is followed by shorter sleeps and the game catches up with real time.
        next += step;
        std::this_thread::sleep_until(next);
    }
    world.Quit();
    return 0;
}

}  // namespace app
