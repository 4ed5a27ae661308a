/*
 * Adds scenario commands that stand in for time passing and for the player's answers: moving the
 * clock, changing the time zone, answering the permission question, ending a house video, and
 * printing reminders and the clipboard. A handler returns an empty text on success and otherwise
 * the reason it could not act. Most handlers hold references to the runner's world or output
 * stream, so both must outlive the commands.
 */
#include "apps/support/daily_commands.h"

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <ostream>

#include "apps/support/decimal.h"
#include "platform/clock/clock.h"
#include "platform/scene/world.h"
#include "platform/services/clipboard.h"
#include "platform/services/house_video_player.h"
#include "platform/services/notification_permission.h"
#include "platform/services/recording_local_notifications.h"
#include "platform/ui/button.h"

namespace app {

using platform::World;

void DefineDailyCommands(ScenarioRunner& runner) {
    World& world = runner.world();
    std::ostream& out = runner.out();
    runner.Define("advance", 1, 1, [&world](const ScenarioRunner::Args& a) -> std::string {
        // 400 days of 86400 seconds make the 34560000 named in the message. The range runs both
        // ways, so a scenario can also turn the clock back.
        constexpr double kLimit = 400.0 * 86400;
        const auto s = ParseDecimal<double>(a[0], -kLimit, kLimit);
        if (!s) return "advance needs seconds between -34560000 and 34560000, got '" + a[0] + "'";
        world.clock().Advance(*s);
        return {};
    });
    runner.Define("zone", 1, 1, [](const ScenarioRunner::Args& a) -> std::string {
        if (a[0].empty() || a[0].find_first_of("\n\r") != std::string::npos) return "zone needs a TZ value";
        // This changes the zone of the whole process, not just of one world; tzset then makes the
        // C library's local time follow the new value.
        setenv("TZ", a[0].c_str(), 1);
        tzset();
        return {};
    });
    runner.Define("permission", 1, 1, [&world](const ScenarioRunner::Args& a) -> std::string {
        if (a[0] != "allow" && a[0] != "deny") return "permission takes allow or deny, got '" + a[0] + "'";
        auto& permission = world.services().Get<platform::NotificationPermission>();
        // A reply is accepted only while the question is open, so a scenario that answers too
        // early stops with a message.
        if (!permission.asking()) return "no permission question is on screen";
        permission.Reply(a[0] == "allow" ? platform::NotificationPermission::Answer::Granted
                                         : platform::NotificationPermission::Answer::Denied);
        // One frame lets the game react to the answer before the next command runs.
        world.Frame(world.fixedStep());
        return {};
    });
    runner.Define("video", 1, 1, [&world](const ScenarioRunner::Args& a) -> std::string {
        if (a[0] != "watch" && a[0] != "close") return "video takes watch or close, got '" + a[0] + "'";
        auto* player = world.FindObjectOfType<platform::HouseVideoPlayer>();
        if (!player || !player->playing()) return "no house video is playing";
        if (a[0] == "watch") {
            // Runs slightly past the end: with 12 seconds left the world plays 12.05, so rounding
            // in the frame steps does not leave the video just short of finished.
            world.RunFor(player->remaining() + 0.05);
            world.Frame(world.fixedStep());
        }
        // Both words end here; the difference is that "close" gets here with play time still
        // remaining.
        player->Close();
        world.Frame(world.fixedStep());
        return {};
    });
    runner.Define("notifications", 0, 0, [&world, &out](const ScenarioRunner::Args&) -> std::string {
        // The pointer form of the cast gives null for another kind of notification service, which
        // becomes a message instead of an exception.
        auto* record = dynamic_cast<platform::RecordingLocalNotifications*>(&world.services().Get<platform::LocalNotifications>());
        if (!record) return "the reminders of this run are not recorded";
        for (const auto& line : record->Describe()) out << line << '\n';
        return {};
    });
    runner.Define("clipboard", 0, 0, [&world, &out](const ScenarioRunner::Args&) -> std::string {
        // The text is printed as it is with a line end added, so an empty clipboard gives an empty
        // line.
        out << world.services().Get<platform::Clipboard>().GetText() << '\n';
        return {};
    });
}

}  // namespace app
