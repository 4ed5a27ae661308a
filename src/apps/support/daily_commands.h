#pragma once
// The scenario commands of the daily rewards, added to a scenario runner:
//   advance SECONDS         the clock jumps by that many seconds (negative: back)
//                           without running frames, as time passes while the
//                           game is closed or the player changes the clock
//   zone TZ                 the local time zone from now on (a TZ value such as
//                           "America/New_York" or "EST5EDT,M3.2.0,M11.1.0");
//                           the next `clock` reads its time in it
//   permission allow|deny   answers the notification permission question on screen
//   video watch|close       plays the house video on screen to its end and
//                           closes it, or closes it now (early: no reward)
//   notifications           the reminder record: every call, then each waiting
//                           reminder with its time and state
//   clipboard               the clipboard's text
#include "apps/support/scenario_runner.h"

namespace app {

void DefineDailyCommands(ScenarioRunner& runner);

}  // namespace app
