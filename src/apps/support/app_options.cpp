/*
 * Turns the game's command line into an AppOptions and works out where progress is saved. Define
 * is the single list of options: Parse binds it to the caller's object, and Usage binds it to a
 * fresh one to generate the help text. The parser writes straight into the bound fields, so an
 * AppOptions must outlive the CommandLine that fills it.
 */
#include "apps/support/app_options.h"

#include <cstdlib>
#include <limits>

#include "apps/support/command_line.h"

namespace app {
namespace {

const char* const kAbout =
    "slots: the slot-machine game. Opens a window when a display is there; --headless runs without one,\n"
    "--script FILE plays a scenario headless (see docs/scenarios.md), --screenshot renders one frame offscreen.";

// A service address the client can speak to: http:// or https:// and a host.
CLI::Validator ServerUrl() {
    return CLI::Validator(
        [](std::string& url) -> std::string {
            for (const char* scheme : {"http://", "https://"}) {
                const std::string s = scheme;
                if (url.rfind(s, 0) == 0 && url.size() > s.size() && url[s.size()] != '/' && url[s.size()] != ':')
                    return {};
            }
            return "needs an address such as http://127.0.0.1:8470 (http:// or https:// and a host), got '" + url + "'";
        },
        "");
}

// Every option of the game program, in one place.
void Define(CommandLine& line, AppOptions& o) {
    CLI::App& cli = line.cli();
    cli.add_flag("--headless", o.headless, "Run without a window (needed when there is no display)");
    cli.add_option("--data-dir", o.dataDir, "Where the saved progress lives (default: the per-user data folder)")
        ->check(CommandLine::NonEmpty())
        ->type_name("DIR");
    // The whole 64-bit range is allowed, 0 included; the optional target is what tells a seed of 0
    // from no seed.
    line.AddNumber<uint64_t>("--seed", o.seed, 0, std::numeric_limits<uint64_t>::max(),
                             "Seed the game's random numbers, so that a session replays");
    cli.add_option("--script", o.script, "Play a scenario headless (see docs/scenarios.md)")
        ->check(CommandLine::ReadableFile())
        ->type_name("FILE");
    line.AddTheme("--theme", o.theme, "Open this machine (Casino, Farm, Egypt, Retro, Vegas, Witch or Zombie)");
    auto* screenshot = cli.add_option("--screenshot", o.screenshot, "Render one frame offscreen to this PNG file")
                           ->check(CommandLine::NonEmpty())
                           ->type_name("FILE.png");
    line.AddNumber<double>("--after", o.after, 0.0, 3600.0, "Seconds of play before the screenshot")
        ->type_name("SECONDS")
        ->needs(screenshot);
    cli.add_flag("--verbose", o.verbose, "Echo the diagnostic log to standard error");
    cli.add_option("--server", o.server, "The account and leaderboard service")
        ->check(ServerUrl())
        ->type_name("URL")
        ->default_str(o.server);
}

}  // namespace

bool AppOptions::Parse(const std::vector<std::string>& args, std::string& error) {
    CommandLine line("slots", kAbout);
    Define(line, *this);
    const bool ok = line.Parse(args, error);
    // Copied on failure too; help that was asked for counts as a successful parse, so callers have
    // to look at this flag after a true result.
    help = line.helpAsked();
    return ok;
}

std::string AppOptions::ResolveDataDir() const {
    if (!dataDir.empty()) return dataDir;
    // A variable that is set but empty counts as unset; otherwise the path would become "/slots"
    // at the root of the file system.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/slots";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/slots";
    // With neither variable usable, the folder is relative to the working directory, so progress
    // depends on where the game is started.
    return ".slots-data";
}

std::string AppOptions::Usage() {
    // A fresh object keeps the defaults shown in the help at their initial values, whatever has
    // been parsed elsewhere.
    AppOptions defaults;
    CommandLine line("slots", kAbout);
    Define(line, defaults);
    return line.Help();
}

}  // namespace app
