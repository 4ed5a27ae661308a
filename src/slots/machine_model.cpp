/*
 * Derives free-spin awards and jackpot odds from the model's own values, changing none of them.
 */
#include "slots/machine_model.h"

#include <algorithm>
#include <cmath>

namespace game {

int MachineModel::FreeSpinsFor(int scatters) const {
    if (scatters < 3) return 0;
    const size_t row = scatters >= 5 ? 0 : (scatters == 4 ? 1 : 2);
    return row < autoSpinActive.size() ? std::max(0, PayRowValue(autoSpinActive[row])) : 0;
}

int MachineModel::JackpotWinningRolls() const {
    // The roll pays for every r with probality x 1000 >= r.
    const double limit = std::floor(static_cast<double>(probality * 1000.0f));
    // Roll 0 counts too, hence the + 1: probality 0.5 gives limit 500 and 501 winning rolls, 0 to
    // 500.
    return static_cast<int>(std::clamp(limit + 1, 0.0, static_cast<double>(kJackpotRolls)));
}

double MachineModel::JackpotChance() const { return JackpotWinningRolls() / static_cast<double>(kJackpotRolls); }

}  // namespace game
