#pragma once
// The scenario commands of the lobby, added to a scenario runner:
//   network online|offline   what the device's network check answers from now on
//   release-build on|off     whether this is a store build (it has no reset button);
//                            takes effect when the lobby is next built
//   coins N                  sets the coin balance (and saves it), e.g. to bring up
//                            the low-balance video offer
//   pref-int KEY N           stores a whole number under a key, as a hand-edited
//                            store would (read when the next scene is built)
// For checks and quality assurance only.
#include "apps/support/scenario_runner.h"

namespace app {

void DefineLobbyCommands(ScenarioRunner& runner, platform::World& world);

}  // namespace app
