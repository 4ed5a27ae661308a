#pragma once
// Command-line options of the game program.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/themes.h"

namespace app {

struct AppOptions {
    bool headless = false;
    bool help = false;
    std::string dataDir;  // where the preference store lives; empty: the per-user data folder
    std::optional<uint64_t> seed;
    std::string script;
    std::optional<game::Themes> theme;
    std::string screenshot;
    double after = 1.0;
    bool verbose = false;
    std::string server = "http://127.0.0.1:8470";  // the account and leaderboard service

    /// Parses argv (without the program name); on a bad option returns false with a message in `error`.
    bool Parse(const std::vector<std::string>& args, std::string& error);
    /// The folder of the preference store: --data-dir, else $XDG_DATA_HOME/slots, else ~/.local/share/slots.
    std::string ResolveDataDir() const;
    static std::string Usage();
};

}  // namespace app
