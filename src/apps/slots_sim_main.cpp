// slots-sim: plays a machine's real "Game Play" scene headless for N spins and
// reports its return to player. Exit status: 0 done, 2 a bad option or a
// configuration file that fails validation.
#include <unistd.h>

#include <iomanip>
#include <iostream>
#include <string>
#include <vector>

#include "apps/support/sim_options.h"
#include "apps/support/sim_report.h"
#include "apps/support/sim_runner.h"
#include "scenes/config_error.h"
#include "scenes/game_data.h"

int main(int argc, char** argv) {
    app::SimOptions options;
    std::string error;
    if (!options.Parse(std::vector<std::string>(argv + 1, argv + argc), error)) {
        std::cerr << "slots-sim: " << error << "\n" << "Run with --help for the options.\n";
        return 2;
    }
    if (options.help) {
        std::cout << app::SimOptions::Usage();
        return 0;
    }
    std::shared_ptr<const scenes::GameData> data;
    try {
        data = scenes::GameData::Default();
    } catch (const scenes::ConfigError& e) {
        std::cerr << "slots-sim: " << e.what() << "\n";
        return 2;
    }
    app::SimRunner runner(options, data);
    const bool tty = isatty(2);
    auto result = runner.Run([&](int64_t done) {
        std::cerr << "\r" << done << " / " << options.spins << " spins (" << std::fixed << std::setprecision(0)
                  << 100.0 * static_cast<double>(done) / static_cast<double>(options.spins) << "%)"
                  << (tty ? "" : "\n") << std::flush;
    });
    if (tty && result.seconds >= 0.5) std::cerr << "\r" << std::string(48, ' ') << "\r" << std::flush;
    app::SimReport report(options, result);
    if (options.json)
        report.PrintJson(std::cout);
    else
        report.PrintText(std::cout);
    return 0;
}
