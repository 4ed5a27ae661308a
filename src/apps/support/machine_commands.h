#pragma once
// The scenario commands of the slot machine, added to a scenario runner:
//   force R0 R1 R2   the next spin's reels come to rest showing this window:
//                    three rows (top first) of five symbol indices, e.g.
//                    force 0,0,0,1,2 3,9,4,5,6 7,8,10,0,1
// For checks and quality assurance only; without it the reels draw as always.
#include <memory>

#include "apps/support/scenario_runner.h"
#include "scenes/game_data.h"

namespace app {

void DefineMachineCommands(ScenarioRunner& runner, std::shared_ptr<const scenes::GameData> data);

}  // namespace app
