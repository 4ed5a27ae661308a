#pragma once
// RecordingLocalNotifications: the headless reminders. It shows nothing; it
// keeps every call in order and the reminders still waiting, each with the
// local time it is due and whether the player's permission lets it show.
#include <string>
#include <vector>

#include "platform/clock/date_time.h"
#include "platform/services/local_notifications.h"

namespace platform {

class RecordingLocalNotifications : public LocalNotifications {
public:
    struct Pending {
        LocalNotification notification;
        DateTime due;
        bool permitted;
    };
    void Initialize() override;
    void Start(const std::vector<LocalNotification>& batch, const StartOptions& options) override;
    void Stop() override;

    /// Every call, one line each ("start 3 remove-earlier", "stop", ...).
    const std::vector<std::string>& calls() const { return calls_; }
    /// The reminders waiting, in the order they were started.
    const std::vector<Pending>& pending() const { return pending_; }
    /// The record as text lines, for the scenario runner.
    std::vector<std::string> Describe() const;

private:
    std::vector<std::string> calls_;
    std::vector<Pending> pending_;
};

}  // namespace platform
