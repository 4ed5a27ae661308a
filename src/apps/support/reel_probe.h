#pragma once
// ReelProbe: measures how the reels of a machine really spin. It builds the
// machine's "Game Play" scene headless, plays spins at the game's fixed step
// and counts, frame by frame, every wrap of every reel and which symbol
// wrapped, so that the reel model of the pay sheet and the math simulator is
// the one the game runs (its timings, speed and row pitch included).
#include <array>
#include <memory>

#include "core/themes.h"
#include "scenes/game_data.h"
#include "slots/reel_model.h"

namespace app {

class ReelProbe {
public:
    using Reels = std::array<game::ReelModel, scenes::GameData::kReels>;
    struct Measured {
        Reels reels;
        /// Game seconds from a spin request to the spin settled, for a spin that wins nothing.
        double secondsPerSpin = 0;
    };

    /// The five reels of `theme`, their lucky percents and pictures from the
    /// data. Throws std::runtime_error when the spins do not all wrap alike.
    static Measured Measure(std::shared_ptr<const scenes::GameData> data, game::Themes theme);
};

}  // namespace app
