/*
 * Turns the command line into an AppOptions. Define binds the options to the fields of the object
 * it is given, so Parse fills its own object, while Usage runs the same Define on a fresh one to
 * print the help. The --server address goes through ServerAddressProblem, where an empty answer
 * means accepted. ResolveDataDir stands apart from parsing: it works the folder out from the
 * environment when asked and leaves dataDir as it was.
 */
#include "apps/support/app_options.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string_view>

#include "apps/support/command_line.h"

namespace app {
namespace {

const char* const kAbout =
    "slots: the slot-machine game. Opens a window when a display is there; --headless runs without one,\n"
    "--script FILE plays a scenario headless (see docs/scenarios.md), --screenshot renders one frame offscreen.";

// Why `url` is no service address the client can speak to, or nothing when it
// is one: http:// or https://, a host name or a bracketed IPv6 address, an
// optional port from 1 to 65535, and nothing after (the client takes no path).
std::string ServerAddressProblem(std::string_view url) {
    // Stays unset when neither scheme matches, which differs from set but empty: a scheme with
    // nothing behind it goes on to the missing-host answer.
    std::optional<std::string_view> rest;
    for (std::string_view scheme : {"http://", "https://"})
        if (url.starts_with(scheme)) rest = url.substr(scheme.size());
    if (!rest) return "it does not start with http:// or https://";
    std::string_view after;
    // An IPv6 address holds colons itself, so it is cut at ']' and not at the first ':' as a host
    // name is.
    if (rest->starts_with('[')) {
        const size_t close = rest->find(']');
        if (close == std::string_view::npos) return "the IPv6 address has no closing ']'";
        const std::string_view address = rest->substr(1, close - 1);
        if (address.empty() || address.find_first_not_of("0123456789abcdefABCDEF:.") != std::string_view::npos)
            return "'" + std::string(address) + "' is not an IPv6 address";
        after = rest->substr(close + 1);
    } else {
        // find_first_of gives npos when nothing follows the host, and min turns that into the
        // length. For localhost:8470/x the host is localhost and after becomes :8470/x; the port
        // step then takes 8470 and leaves /x, which is refused at the end.
        const size_t end = std::min(rest->find_first_of(":/?#"), rest->size());
        const std::string_view host = rest->substr(0, end);
        if (host.empty()) return "the host is missing";
        // isalnum is undefined for a negative char, hence the cast: bytes above 127 are negative
        // where char is signed.
        for (const char c : host)
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '.' && c != '_')
                return "the host '" + std::string(host) + "' holds a character no host name has";
        after = rest->substr(end);
    }
    if (after.starts_with(':')) {
        const size_t end = std::min(after.find_first_of("/?#"), after.size());
        const std::string_view port = after.substr(1, end - 1);
        if (!ParseDecimal<int>(port, 1, 65535))
            return "the port '" + std::string(port) + "' is not a number from 1 to 65535";
        after = after.substr(end);
    }
    // Catches whatever is left over: a path, even a lone '/', a query, or text straight after the
    // ']'.
    if (!after.empty()) return "a server address has no path ('" + std::string(after) + "')";
    return {};
}

CLI::Validator ServerUrl() {
    // CLI11 takes an empty string from a validator as accepted and any other as the error message.
    return CLI::Validator(
        [](std::string& url) -> std::string {
            const std::string problem = ServerAddressProblem(url);
            if (problem.empty()) return {};
            return "needs an address such as http://127.0.0.1:8470 (http:// or https://, a host and an optional "
                   "port), got '" + url + "': " + problem;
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
    line.AddNumber<uint64_t>("--seed", o.seed, 0, std::numeric_limits<uint64_t>::max(),
                             "Seed the game's random numbers, so that a session replays");
    cli.add_option("--script", o.script, "Play a scenario headless (see docs/scenarios.md)")
        ->check(CommandLine::ReadableFile())
        ->type_name("FILE");
    line.AddTheme("--theme", o.theme, "Open this machine (Casino, Farm, Egypt, Retro, Vegas, Witch or Zombie)");
    auto* screenshot = cli.add_option("--screenshot", o.screenshot, "Render one frame offscreen to this PNG file")
                           ->check(CommandLine::NonEmpty())
                           ->type_name("FILE.png");
    // Tied to --screenshot, so that --after without it is an error and not silently ignored.
    line.AddNumber<double>("--after", o.after, 0.0, 3600.0, "Seconds of play before the screenshot")
        ->type_name("SECONDS")
        ->needs(screenshot);
    cli.add_flag("--verbose", o.verbose, "Echo the diagnostic log to standard error");
    // default_str copies the address that o holds at this moment into the help, so Define has to
    // run before parsing changes the field.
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
    // Set whether or not parsing succeeded, so help never keeps a value from before the call.
    help = line.helpAsked();
    return ok;
}

std::string AppOptions::ResolveDataDir() const {
    if (!dataDir.empty()) return dataDir;
    // A variable that is set but empty counts as unset. With HOME=/home/player and no
    // XDG_DATA_HOME the result is /home/player/.local/share/slots; with neither it is a folder
    // relative to the working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/slots";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/slots";
    return ".slots-data";
}

std::string AppOptions::Usage() {
    AppOptions defaults;
    CommandLine line("slots", kAbout);
    Define(line, defaults);
    return line.Help();
}

}  // namespace app
