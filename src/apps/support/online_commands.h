#pragma once
// The scenario commands of the online account, added to a scenario runner:
//   type NAME TEXT        the named input field now holds TEXT, as if the
//                         player had cleared it and typed TEXT
//   online-wait [SECONDS] runs two frames (what the last command built sends
//                         its requests on its first frame), then the game until
//                         every request to the account service has been answered
//                         and handed to the game (at most SECONDS of real time,
//                         default 10)
#include "apps/support/scenario_runner.h"

namespace platform {
class World;
}

namespace app {

void DefineOnlineCommands(ScenarioRunner& runner, platform::World& world);

}  // namespace app
