#pragma once
// Command-line options of slots-sim.
#include <cstdint>
#include <string>
#include <vector>

#include "core/themes.h"

namespace app {

struct SimOptions {
    game::Themes theme = game::Themes::Casino;
    int64_t spins = 100000;
    int lines = 25;
    int32_t bet = 4;
    uint64_t seed = 1;
    int threads = 1;
    /// Spins per session: the machine scene is built afresh for every session,
    /// so the reels' once-per-scene lucky rows are sampled too.
    int64_t session = 200;
    bool json = false;
    /// The engine's spins are played with turbo on (faster reels, shorter waits).
    bool turbo = false;
    bool help = false;
    /// --exact: print the pay sheet (of every machine unless --theme names one).
    bool exact = false;
    bool themeGiven = false;
    /// --mode math: play the reel model without the scene engine.
    bool math = false;

    /// Parses argv (without the program name); on a bad option returns false with a message.
    bool Parse(const std::vector<std::string>& args, std::string& error);
    static std::string Usage();
};

}  // namespace app
