#include "apps/support/app_options.h"

#include <cstdlib>

namespace app {
namespace {

bool ParseUnsigned(const std::string& s, uint64_t& out) {
    if (s.empty() || s.size() > 20) return false;
    uint64_t v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        uint64_t next = v * 10 + static_cast<uint64_t>(c - '0');
        if (next / 10 != v) return false;
        v = next;
    }
    out = v;
    return true;
}

}  // namespace

bool AppOptions::Parse(const std::vector<std::string>& args, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = "option " + a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            headless = true;
        } else if (a == "--help" || a == "-h") {
            help = true;
        } else if (a == "--verbose") {
            verbose = true;
        } else if (a == "--data-dir") {
            if (!value(dataDir)) return false;
        } else if (a == "--script") {
            if (!value(script)) return false;
        } else if (a == "--theme") {
            if (!value(theme)) return false;
        } else if (a == "--screenshot") {
            if (!value(screenshot)) return false;
        } else if (a == "--seed") {
            if (!value(v)) return false;
            uint64_t s = 0;
            if (!ParseUnsigned(v, s)) {
                error = "--seed needs a whole number, got '" + v + "'";
                return false;
            }
            seed = s;
        } else if (a == "--after") {
            if (!value(v)) return false;
            char* end = nullptr;
            after = std::strtod(v.c_str(), &end);
            if (v.empty() || *end != '\0' || after < 0 || after > 3600) {
                error = "--after needs a number of seconds between 0 and 3600, got '" + v + "'";
                return false;
            }
        } else {
            error = "unknown option '" + a + "'";
            return false;
        }
    }
    return true;
}

std::string AppOptions::ResolveDataDir() const {
    if (!dataDir.empty()) return dataDir;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/slots";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/slots";
    return ".slots-data";
}

std::string AppOptions::Usage() {
    return "usage: slots [--headless] [--data-dir DIR] [--seed N] [--script FILE] [--theme NAME]\n"
           "             [--screenshot FILE.png --after SECONDS] [--verbose]\n"
           "  --headless      run without a window (needed when there is no display)\n"
           "  --data-dir DIR  where the saved progress lives (default: the per-user data folder)\n"
           "  --seed N        seed the game's random numbers, so a session replays\n"
           "  --script FILE   run a scenario headless (see docs/scenarios.md)\n";
}

}  // namespace app
