#pragma once
// DesktopNotifications: reminders on a Linux desktop. A reminder due now is
// shown through the desktop notification service (libnotify). Later ones are
// handed to the user's systemd as transient timers named
// "slots-reminder-<id>" that run notify-send, so they fire after the game has
// exited; remove-earlier and Stop take every such timer away first, so no
// stale reminder is left. Where systemd-run or notify-send is missing, later
// reminders are shown by the game itself while it runs. Nothing is shown
// without the player's permission.
//
// All outside work (libnotify, systemctl, systemd-run) runs on a thread of
// its own, never on the game's; the batch handed over last is finished before
// the object goes away. Texts reach the programs as separate arguments, never
// through a shell.
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/local_notifications.h"

namespace platform::sdl {

class DesktopNotifications : public LocalNotifications {
public:
    DesktopNotifications();
    ~DesktopNotifications() override;

    void Initialize() override;
    void Start(const std::vector<LocalNotification>& batch, const StartOptions& options) override;
    void Stop() override;

    /// The systemd unit of a reminder.
    static std::string UnitName(int id);
    /// The command that schedules a reminder `delaySeconds` from now with systemd.
    static std::vector<std::string> TimerCommand(const LocalNotification& n, const std::string& notifySend);

private:
    using Clock = std::chrono::steady_clock;
    struct Job {
        enum class Kind { RemoveAll, Show, Schedule } kind;
        LocalNotification notification;
        Clock::time_point due;
    };
    void Work();
    void RunJob(const Job& job);
    void ShowNow(const LocalNotification& n);
    void Post(std::vector<Job> jobs);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    /// Reminders the game shows itself (no systemd), by due time.
    std::vector<Job> inProcess_;
    bool stopping_ = false;
    bool notifyReady_ = false;
    std::string systemdRun_, systemctl_, notifySend_;
    std::thread worker_;
};

}  // namespace platform::sdl
