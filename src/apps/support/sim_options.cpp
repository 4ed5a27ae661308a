/*
 * Turns the simulator's command line into a checked SimOptions. One table of options binds each
 * flag to a field and serves both parsing and the help text, so the two cannot drift apart.
 * Parsing fills the fields first, then tests combinations that no single option's range can rule
 * out, and reports the first clash as a message.
 */
#include "apps/support/sim_options.h"

#include <limits>

#include "apps/support/command_line.h"

namespace app {

namespace {

const char* const kAbout =
    "slots-sim: plays the real \"Game Play\" scene headless at the game's fixed step and reports the\n"
    "machine's return to player; --mode math plays the same reel model and line evaluation without\n"
    "the scene engine, millions of spins a second; --exact prints the pay sheet computed from the data.";
// The pay sheet follows a session spin by spin (its cost grows with the square of the length).
constexpr int64_t kExactSessionMax = 1000;

// Every option of the simulator, in one place.
void Define(CommandLine& line, SimOptions& o) {
    line.AddTheme("--theme", o.theme, "The machine to play (Casino, Farm, Egypt, Retro, Vegas, Witch or Zombie)")
        ->default_str("Casino");
    line.AddNumber<int64_t>("--spins", o.spins, 1, int64_t{1} << 40, "Spins to play");
    line.AddNumber<int>("--lines", o.lines, 1, 25, "Lines played per spin");
    line.AddNumber<int32_t>("--bet", o.bet, 1, 1000000, "Bet per line");
    line.AddNumber<uint64_t>("--seed", o.seed, 0, std::numeric_limits<uint64_t>::max(),
                             "Seed of the random numbers; the same seed gives the same figures");
    line.AddNumber<int>("--threads", o.threads, 1, 256, "Threads playing sessions side by side");
    // SessionPool divides by this value, so it must stay at least 1; the two 2^40 limits also keep
    // its rounding sum, spins + session - 1, far inside int64_t.
    line.AddNumber<int64_t>("--session", o.session, 1, int64_t{1} << 40, "Spins per fresh machine");
    line.cli().add_flag("--json", o.json, "Print the report as JSON");
    auto* turbo = line.cli().add_flag("--turbo", o.turbo, "Play the engine's spins with turbo on (the same outcomes, sooner)");
    auto* exact = line.cli().add_flag("--exact", o.exact,
                                      "Print the exact pay sheet (every machine unless --theme names one)");
    auto* mode = line.cli()
                     .add_option_function<std::string>(
                         "--mode", [&o](const std::string& m) { o.math = m == "math"; },
                         "engine: the real scene (default); math: the reel model alone")
                     ->check(CLI::IsMember({"engine", "math"}))
                     ->type_name("engine|math");
    // This bars --exact beside --mode whichever mode is named, even engine.
    exact->excludes(mode);
    turbo->excludes(exact);
}

}  // namespace

bool SimOptions::Parse(const std::vector<std::string>& args, std::string& error) {
    CommandLine line("slots-sim", kAbout);
    Define(line, *this);
    if (!line.Parse(args, error)) return false;
    help = line.helpAsked();
    // Help skips the checks below and still counts as success, so a caller has to look at help
    // before running anything.
    if (help) return true;
    // The theme field holds Casino by default, so only the option's count tells a chosen Casino
    // from none.
    themeGiven = line.cli().count("--theme") > 0;
    // Tested here because the clash depends on the mode's value: --turbo with --mode engine is
    // fine.
    if (turbo && math) {
        error = "--turbo hurries the engine's reels; --mode math has none to hurry";
        return false;
    }
    if (exact && session > kExactSessionMax) {
        error = "--session " + std::to_string(session) + " is too long for --exact (at most " +
                std::to_string(kExactSessionMax) + " spins)";
        return false;
    }
    // A session starts with a balance of 1,000,000,000, which its bets must not use up.
    if (static_cast<double>(lines) * bet * static_cast<double>(session) > 5e8) {
        error = "--session " + std::to_string(session) + " at " + std::to_string(lines * bet) +
                " a spin would bet more than 500,000,000 in one session; use a shorter --session";
        return false;
    }
    return true;
}

std::string SimOptions::Usage() {
    SimOptions defaults;
    CommandLine line("slots-sim", kAbout);
    Define(line, defaults);
    return line.Help();
}

}  // namespace app
