#pragma once
// SpinRecord: what one evaluated spin showed and paid, for the player to look
// back at: its resting window, the pay of every line it won on, its stake and
// its win before any panel.
#include <array>
#include <cstdint>
#include <vector>

namespace game {

struct SpinRecord {
    /// Rows 0 to 2, reels 0 to 4: the symbol indices the spin rested on.
    std::array<std::array<int, 5>, 3> window{};
    struct LineWin {
        int line = 0;  // 1 to 25
        int32_t pay = 0;
    };
    std::vector<LineWin> lines;
    int32_t stake = 0;
    int32_t win = 0;
    bool freeSpin = false;
};

}  // namespace game
