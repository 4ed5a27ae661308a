// slots-sim: plays a machine's real "Game Play" scene headless for N spins and
// reports its return to player; --mode math plays the reel model alone, and
// --exact prints the pay sheet. Exit status: 0 done, 2 a bad option or a
// configuration file that fails validation.
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <string>
#include <vector>

#include "apps/support/machine_model_builder.h"
#include "apps/support/math_report.h"
#include "apps/support/math_runner.h"
#include "apps/support/pay_sheet_report.h"
#include "apps/support/sim_options.h"
#include "apps/support/sim_report.h"
#include "apps/support/sim_runner.h"
#include "scenes/config_error.h"
#include "scenes/daily_data.h"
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
        // The whole configuration is read before any play: the game world of
        // every mode builds the daily rewards and the house videos as well.
        data = scenes::GameData::Default();
        scenes::DailyData::Default();
    } catch (const scenes::ConfigError& e) {
        std::cerr << "slots-sim: " << e.what() << "\n";
        return 2;
    }
    const bool tty = isatty(2);
    auto progress = [&](int64_t done) {
        std::cerr << "\r" << done << " / " << options.spins << " spins (" << std::fixed << std::setprecision(0)
                  << 100.0 * static_cast<double>(done) / static_cast<double>(options.spins) << "%)"
                  << (tty ? "" : "\n") << std::flush;
        // A reader that has gone away ends the run as a broken pipe would,
        // also where the broken-pipe signal is ignored (a parent that ignores
        // it passes that on): a run of hours nobody reads is not kept going.
        if (!std::cerr) std::_Exit(128 + SIGPIPE);
    };
    auto clearProgress = [&](double seconds) {
        if (tty && seconds >= 0.5) std::cerr << "\r" << std::string(48, ' ') << "\r" << std::flush;
    };
    if (options.exact) {
        std::vector<app::PaySheetReport::Machine> machines;
        for (int t = 0; t < game::kThemeCount; ++t) {
            const auto theme = static_cast<game::Themes>(t);
            if (options.themeGiven && theme != options.theme) continue;
            const auto start = std::chrono::steady_clock::now();
            app::PaySheetReport::Machine m;
            m.theme = game::ThemeName(theme);
            m.model = app::BuildMachineModel(data, theme, options.lines, options.bet);
            m.sheet = game::PaySheet::Compute(m.model, static_cast<int>(options.session));
            m.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            machines.push_back(std::move(m));
        }
        app::PaySheetReport report(std::move(machines));
        if (options.json)
            report.PrintJson(std::cout);
        else
            report.PrintText(std::cout);
        return 0;
    }
    if (options.math) {
        const app::MathRunner runner(options, app::BuildMachineModel(data, options.theme, options.lines, options.bet));
        const auto result = runner.Run(progress);
        clearProgress(result.seconds);
        app::MathReport report(options, options.lines * options.bet, result);
        if (options.json)
            report.PrintJson(std::cout);
        else
            report.PrintText(std::cout);
        return 0;
    }
    app::SimRunner runner(options, data);
    auto result = runner.Run(progress);
    clearProgress(result.seconds);
    app::SimReport report(options, result);
    if (options.json)
        report.PrintJson(std::cout);
    else
        report.PrintText(std::cout);
    return 0;
}
