/*
 * Records reminder calls instead of showing anything. Start turns each delay into a due time on
 * the world's clock and stores it with the permission held at that moment; Describe later compares
 * the due times with the clock to tell what would have been shown.
 */
#include "platform/services/recording_local_notifications.h"

#include "platform/clock/clock.h"
#include "platform/log/log.h"
#include "platform/scene/world.h"
#include "platform/services/notification_permission.h"

namespace platform {

std::shared_ptr<LocalNotifications> LocalNotifications::MakeDefault() {
    return std::make_shared<RecordingLocalNotifications>();
}

void RecordingLocalNotifications::Initialize() { calls_.push_back("initialise"); }

void RecordingLocalNotifications::Start(const std::vector<LocalNotification>& batch, const StartOptions& options) {
    World& world = World::Current();
    calls_.push_back("start " + std::to_string(batch.size()) + (options.removeEarlier ? " remove-earlier" : ""));
    if (options.removeEarlier) pending_.clear();
    // Read once per batch: a permission granted or withdrawn later does not change reminders
    // already recorded.
    const bool permitted = world.services().Get<NotificationPermission>().Granted();
    const DateTime now = world.clock().Now();
    for (const auto& n : batch) {
        pending_.push_back({n, now.AddSeconds(static_cast<double>(n.delaySeconds)), permitted});
        Log::Info("reminder " + std::to_string(n.id) + " in " + std::to_string(n.delaySeconds) + " s: " + n.title);
    }
}

void RecordingLocalNotifications::Stop() {
    calls_.push_back("stop");
    pending_.clear();
}

std::vector<std::string> RecordingLocalNotifications::Describe() const {
    std::vector<std::string> lines;
    for (const auto& call : calls_) lines.push_back("call " + call);
    const DateTime now = World::Current().clock().Now();
    for (const auto& p : pending_) {
        const auto& n = p.notification;
        // Lack of permission outranks the due time. A permitted reminder with a 60 s delay started
        // at 12:00:00 is "waiting" until 12:01:00 and "shown" from then on; it stays in the list
        // either way.
        const char* state = !p.permitted ? "held: no permission" : p.due <= now ? "shown" : "waiting";
        lines.push_back("reminder " + std::to_string(n.id) + " at " + Clock::ToCultureText(p.due) + " (" + state +
                        "): \"" + n.title + "\" \"" + n.text + "\"");
    }
    return lines;
}

}  // namespace platform
