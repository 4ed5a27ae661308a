// slots in a browser page: the game with the browser's backends. The page
// passes the options of its address (?seed=7&theme=Farm) as arguments; the
// data folder lives in the browser's storage. With a scenario
// (?script=/game/examples/machines/casino.txt) the page plays it headless as
// the desktop's --script does, from a new player's progress that is not kept,
// and then shows the frame it ends on, still.
#include <emscripten.h>

#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "apps/support/app_options.h"
#include "apps/support/daily_commands.h"
#include "apps/support/game_session.h"
#include "apps/support/lobby_commands.h"
#include "apps/support/machine_commands.h"
#include "apps/support/scenario_runner.h"
#include "core/game.h"
#include "platform/scene/world.h"
#include "platform/time/frame_time.h"
#include "platform/ui/box_collider.h"
#include "platform/web/browser_app.h"
#include "scenes/art/game_art.h"
#include "slots/slot_manager.h"
#include "scenes/config_error.h"
#include "scenes/game_data.h"
#include "scenes/sound/game_sounds.h"

namespace {

constexpr const char* kBrowserDataDir = "/slots-data";
// A scenario starts from a new player's progress of its own, in the page's memory.
constexpr const char* kScenarioDataDir = "/scenario-data";

// Plays the scenario of --script on the world, with the commands a page can
// run: the account commands wait for answers in a blocking loop, which the
// page's fetch cannot answer, so they are not among them. On an error returns
// false with the runner's message ("FILE:LINE: message") in `why`.
bool PlayScenario(platform::World& world, const std::string& path, std::string& why) {
    std::ostringstream errors;
    app::ScenarioRunner runner(world, std::cout, errors);
    app::DefineMachineCommands(runner, scenes::GameData::Default());
    app::DefineDailyCommands(runner);
    app::DefineLobbyCommands(runner, world);
    if (runner.RunFile(path) == 0) return true;
    why = errors.str();
    while (!why.empty() && why.back() == '\n') why.pop_back();
    return false;
}

}  // namespace

// What the page's automation (and a curious player's console) can ask of the
// running game. Each answers a neutral value before the world is made.
extern "C" {

EMSCRIPTEN_KEEPALIVE int slots_coins() { return platform::web::RunningWorld() ? game::Game::noOfCoinsLeft : 0; }

/// The machine's total bet (lines times bet per line), 0 away from a machine.
EMSCRIPTEN_KEEPALIVE int slots_bet() {
    game::SlotManager* machine = platform::web::RunningWorld() ? game::SlotManager::instance.get() : nullptr;
    return machine ? machine->noOfLinesSelected * machine->betPerLineAmount : 0;
}

EMSCRIPTEN_KEEPALIVE unsigned slots_frames() { return static_cast<unsigned>(platform::Time::frameCount()); }

/// Writes where the named object's pick area is on the canvas, in CSS pixels, as "x y"
/// into `out`; 0 when it is not active or not on screen.
EMSCRIPTEN_KEEPALIVE int slots_locate(const char* name, char* out, int size) {
    platform::World* world = platform::web::RunningWorld();
    if (!world || size <= 0) return 0;
    platform::GameObject* go = world->Find(name);
    auto* collider = go ? go->GetComponent<platform::BoxCollider>() : nullptr;
    if (!collider) return 0;
    auto box = collider->WorldBox();
    float sx = 0, sy = 0, cx = 0, cy = 0;
    if (!world->WorldToScreen({box.cx, box.cy, box.z}, sx, sy)) return 0;
    if (!platform::web::ScreenToCanvas(sx, sy, cx, cy)) return 0;
    std::snprintf(out, static_cast<size_t>(size), "%.1f %.1f", cx, cy);
    return 1;
}

}  // extern "C"

int main(int argc, char** argv) {
    app::AppOptions options;
    std::string error;
    if (!options.Parse(std::vector<std::string>(argv + 1, argv + argc), error)) {
        platform::web::ShowStartFailure(error);
        return 2;
    }
    if (options.dataDir.empty()) options.dataDir = options.script.empty() ? kBrowserDataDir : kScenarioDataDir;
    platform::web::RunInBrowser(
        options.dataDir,
        [options](std::string& why) -> std::unique_ptr<platform::World> {
            std::unique_ptr<platform::World> world;
            try {
                world = app::CreateGameWorld(options, why);
            } catch (const scenes::ConfigError& e) {
                why = e.what();
            }
            if (!world) return nullptr;
            // A scenario chooses its own scenes, unless a machine was asked for as well.
            if (options.script.empty() || options.theme) app::LoadStartScene(*world, options);
            if (!options.script.empty() && !PlayScenario(*world, options.script, why)) return nullptr;
            return world;
        },
        scenes::GameArt(), scenes::GameSounds(), !options.script.empty());
    return 0;
}
