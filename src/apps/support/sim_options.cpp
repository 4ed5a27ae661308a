#include "apps/support/sim_options.h"

#include <charconv>
#include <limits>
#include <thread>

namespace app {

namespace {

template <class T>
bool ParseNumber(const std::string& text, T min, T max, T& out) {
    T v{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || v < min || v > max) return false;
    out = v;
    return true;
}

}  // namespace

bool SimOptions::Parse(const std::vector<std::string>& args, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--json") {
            json = true;
            continue;
        }
        if (a == "--help" || a == "-h") {
            help = true;
            continue;
        }
        if (i + 1 >= args.size()) {
            error = a.rfind("--", 0) == 0 ? "option " + a + " needs a value" : "unknown argument '" + a + "'";
            return false;
        }
        const std::string& v = args[++i];
        auto bad = [&](const std::string& what) {
            error = a + " needs " + what + ", got '" + v + "'";
            return false;
        };
        if (a == "--theme") {
            auto t = game::ThemeFromName(v);
            if (!t) return bad("one of Casino, Farm, Egypt, Retro, Vegas, Witch, Zombie");
            theme = *t;
        } else if (a == "--spins") {
            if (!ParseNumber<int64_t>(v, 1, int64_t{1} << 40, spins)) return bad("a whole number of spins (1 or more)");
        } else if (a == "--lines") {
            if (!ParseNumber(v, 1, 25, lines)) return bad("a number of lines from 1 to 25");
        } else if (a == "--bet") {
            if (!ParseNumber<int32_t>(v, 1, 1000000, bet)) return bad("a bet per line from 1 to 1000000");
        } else if (a == "--seed") {
            if (!ParseNumber<uint64_t>(v, 0, std::numeric_limits<uint64_t>::max(), seed)) return bad("a whole number");
        } else if (a == "--threads") {
            if (!ParseNumber(v, 1, 256, threads)) return bad("a number of threads from 1 to 256");
        } else if (a == "--session") {
            if (!ParseNumber<int64_t>(v, 1, int64_t{1} << 40, session)) return bad("a number of spins (1 or more)");
        } else {
            error = "unknown option '" + a + "'";
            return false;
        }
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
    return "usage: slots-sim [--theme NAME] [--spins N] [--lines 1-25] [--bet N] [--seed N] [--threads N]\n"
           "                 [--session N] [--json]\n"
           "Plays the real \"Game Play\" scene headless at the game's fixed step and reports the\n"
           "machine's return to player. Defaults: --theme Casino --spins 100000 --lines 25 --bet 4\n"
           "--seed 1 --threads 1 --session 200.\n";
}

}  // namespace app
