#pragma once
// The MachineModel of one machine: its data (pay table, free spins, reels'
// lucky percents, lines, jackpot, panels) and its reels as ReelProbe measures them.
#include <memory>

#include "core/themes.h"
#include "scenes/game_data.h"
#include "slots/machine_model.h"

namespace app {

/// `lines` lines in play at `bet` coins per line.
game::MachineModel BuildMachineModel(std::shared_ptr<const scenes::GameData> data, game::Themes theme, int lines,
                                     int bet);

}  // namespace app
