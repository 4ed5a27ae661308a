// slots: the game. Opens a window when a display is there; --headless runs
// without one, --script FILE runs a scenario headless, and --screenshot
// renders one frame offscreen.
#include <iostream>
#include <string>
#include <vector>

#include "apps/support/app_options.h"
#include "apps/support/daily_commands.h"
#include "apps/support/game_session.h"
#include "apps/support/lobby_commands.h"
#include "apps/support/machine_commands.h"
#include "apps/support/online_commands.h"
#include "apps/support/scenario_runner.h"
#include "platform/log/log.h"
#include "scenes/config_error.h"
#include "scenes/game_data.h"
#ifdef SLOTS_HAVE_SDL
#include "platform/sdl/sdl_app.h"
#include "scenes/art/game_art.h"
#include "scenes/sound/game_sounds.h"
#endif

// The exit status is 2 for bad options or a bad configuration, 1 when the world, the screenshot or
// a display cannot be had, and otherwise 0 or what the scenario, the headless run or the window
// returns.
int main(int argc, char** argv) {
    app::AppOptions options;
    std::string error;
    if (!options.Parse(std::vector<std::string>(argv + 1, argv + argc), error)) {
        std::cerr << "slots: " << error << "\nRun with --help for the options.\n";
        return 2;
    }
    if (options.help) {
        std::cout << app::AppOptions::Usage();
        return 0;
    }
    platform::Log::SetEcho(options.verbose);
    std::unique_ptr<platform::World> world;
    try {
        // Failure comes in two ways: a bad configuration throws, while a null world leaves its
        // reason in error and is dealt with after the try.
        world = app::CreateGameWorld(options, error);
    } catch (const scenes::ConfigError& e) {
        std::cerr << "slots: " << e.what() << "\n";
        return 2;
    }
    if (!world) {
        std::cerr << "slots: " << error << "\n";
        return 1;
    }
    // A scenario opens its own scenes, so the start scene is loaded for it only when --theme names
    // a machine.
    if (options.script.empty() || options.theme) app::LoadStartScene(*world, options);
    if (!options.script.empty()) {
        app::ScenarioRunner runner(*world, std::cout, std::cerr);
        app::DefineMachineCommands(runner, scenes::GameData::Default());
        app::DefineOnlineCommands(runner, *world);
        app::DefineDailyCommands(runner);
        app::DefineLobbyCommands(runner, *world);
        int status = runner.RunFile(options.script);
        // With both --script and --screenshot, a scenario that returns 0 goes on to the picture,
        // which starts from the world as the scenario left it; a failed one ends here with its own
        // status and no picture.
        if (status != 0 || options.screenshot.empty()) {
            world->Quit();
            return status;
        }
    }
    if (!options.screenshot.empty()) {
#ifdef SLOTS_HAVE_SDL
        bool ok = platform::sdl::RenderScreenshot(*world, scenes::GameArt(), options.screenshot, options.after);
        // Quit comes before the test of ok, so the world is shut down whether or not the file was
        // written.
        world->Quit();
        if (!ok) {
            std::cerr << "slots: could not write the screenshot '" << options.screenshot << "'\n";
            return 1;
        }
        return 0;
#else
        std::cerr << "slots: this build has no renderer for screenshots (SDL2 was not found when it was built)\n";
        return 1;
#endif
    }
    // Scenarios and screenshots have returned by now, so --headless together with --screenshot
    // still renders the picture.
    if (options.headless) return app::RunHeadless(*world);
#ifdef SLOTS_HAVE_SDL
    if (platform::sdl::SdlDisplayAvailable())
        return platform::sdl::RunWindowed(*world, scenes::GameArt(), scenes::GameSounds());
#endif
    std::cerr << "slots: no display found (DISPLAY or WAYLAND_DISPLAY is not set).\n"
                 "Run it headless instead: slots --headless (add --script FILE to play a scenario, see docs/scenarios.md),\n"
                 "or render one frame offscreen: slots --screenshot shot.png --after 3 [--theme NAME]\n";
    return 1;
}
