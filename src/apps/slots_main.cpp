// slots: the game. Opens a window when a display is there; --headless runs
// without one, and --script FILE runs a scenario headless.
#include <iostream>
#include <string>
#include <vector>

#include "apps/support/app_options.h"
#include "apps/support/game_session.h"
#include "apps/support/scenario_runner.h"
#include "platform/log/log.h"

int main(int argc, char** argv) {
    app::AppOptions options;
    std::string error;
    if (!options.Parse(std::vector<std::string>(argv + 1, argv + argc), error)) {
        std::cerr << "slots: " << error << "\n" << app::AppOptions::Usage();
        return 2;
    }
    if (options.help) {
        std::cout << app::AppOptions::Usage();
        return 0;
    }
    platform::Log::SetEcho(options.verbose);
    auto world = app::CreateGameWorld(options, error);
    if (!world) {
        std::cerr << "slots: " << error << "\n";
        return 1;
    }
    if (!options.script.empty()) {
        app::ScenarioRunner runner(*world, std::cout, std::cerr);
        int status = runner.RunFile(options.script);
        world->Quit();
        return status;
    }
    if (options.headless) return app::RunHeadless(*world);
    std::cerr << "slots: no window support in this build; run with --headless (and --script FILE for a scenario)\n";
    return 1;
}
