/*
 * Turns reminder batches into jobs and carries them out one at a time on a worker thread. Start
 * and Stop only build jobs and queue them through Post; Work takes them off in order and RunJob
 * picks the route: an immediate notification, a systemd timer, or the in-process list that Work
 * itself watches. The mutex guards the queue, the stop flag and that list, and is released while a
 * program or libnotify call runs, so callers never wait for the desktop.
 */
#include "platform/sdl/desktop_notifications.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fcntl.h>
#include <sstream>

#include "platform/log/log.h"
#include "platform/scene/world.h"
#include "platform/services/notification_permission.h"

#ifdef SLOTS_HAVE_LIBNOTIFY
#include <libnotify/notify.h>
#endif

extern char** environ;

namespace platform::sdl {
namespace {

/// The full path of a program on PATH, or "".
std::string FindOnPath(const std::string& program) {
    // An unset PATH reads as empty text, so the loop finds no directory and the program counts as
    // missing.
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        if (dir.empty()) continue;
        std::string full = dir + "/" + program;
        if (::access(full.c_str(), X_OK) == 0) return full;
    }
    return "";
}

/// Runs a program with these arguments (no shell), its output discarded;
/// returns its exit status, or -1 when it could not be started.
int RunProgram(const std::vector<std::string>& args) {
    // The pointers borrow the strings in args, which outlive the call, and the closing null marks
    // the end of the list for posix_spawn.
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    // posix_spawn does not search PATH, so the first argument must be a full path such as
    // FindOnPath returns. The child inherits the environment, through which the desktop tools find
    // the user's session.
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid) return -1;
    // A child ended by a signal also gives -1, so callers need only compare with 0 for success.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

DesktopNotifications::DesktopNotifications()
    : systemdRun_(FindOnPath("systemd-run")), systemctl_(FindOnPath("systemctl")), notifySend_(FindOnPath("notify-send")) {
    // Started last because the worker reads the program paths without a lock; they must be set
    // before it runs and stay unchanged afterwards.
    worker_ = std::thread([this] { Work(); });
}

// Work empties the queue before it looks at the stop flag, so the join waits for jobs already
// posted but not for in-process reminders that are still to come due.
DesktopNotifications::~DesktopNotifications() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    worker_.join();
}

std::string DesktopNotifications::UnitName(int id) { return "slots-reminder-" + std::to_string(id); }

// A delay of 90 with id 7 gives "--on-active=90s" and the unit slots-reminder-7. The accuracy
// property keeps systemd from batching the timer with later ones, and "--" makes a title that
// begins with a dash plain text. RunJob replaces the bare program name with its full path.
std::vector<std::string> DesktopNotifications::TimerCommand(const LocalNotification& n, const std::string& notifySend) {
    return {"systemd-run", "--user", "--quiet", "--collect", "--unit=" + UnitName(n.id),
            "--on-active=" + std::to_string(n.delaySeconds) + "s", "--timer-property=AccuracySec=1s", notifySend,
            "--app-name=Slots", "--", n.title, n.text};
}

void DesktopNotifications::Initialize() {
    if (systemdRun_.empty() || notifySend_.empty())
        Log::Warning("systemd-run or notify-send is missing: reminders show only while the game runs");
}

void DesktopNotifications::Start(const std::vector<LocalNotification>& batch, const StartOptions& options) {
    std::vector<Job> jobs;
    // Queued first and before the permission check, so old reminders go even when new ones are
    // refused, and the removal cannot take away this batch.
    if (options.removeEarlier) jobs.push_back({Job::Kind::RemoveAll, {}, {}});
    // Asked here because World::Current belongs to the calling thread; the worker has no world of
    // its own.
    if (!World::Current().services().Get<NotificationPermission>().Granted()) {
        Log::Info("reminders are not shown: the player has not allowed notifications");
    } else {
        const auto now = Clock::now();
        for (const auto& n : batch)
            jobs.push_back({n.delaySeconds <= 0 ? Job::Kind::Show : Job::Kind::Schedule, n,
                            now + std::chrono::seconds(n.delaySeconds)});
    }
    Post(std::move(jobs));
}

void DesktopNotifications::Stop() { Post({{Job::Kind::RemoveAll, {}, {}}}); }

void DesktopNotifications::Post(std::vector<Job> jobs) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The whole batch goes in under one lock, so jobs from another caller cannot land in its
        // middle.
        for (auto& j : jobs) jobs_.push_back(std::move(j));
    }
    wake_.notify_one();
}

void DesktopNotifications::Work() {
#ifdef SLOTS_HAVE_LIBNOTIFY
    notifyReady_ = notify_init("Slots");
#endif
    std::unique_lock<std::mutex> lock(mutex_);
    while (true) {
        if (jobs_.empty() && !stopping_) {
            if (inProcess_.empty()) {
                wake_.wait(lock);
            } else {
                // The list is in order of arrival, not of due time, so the earliest has to be
                // searched for.
                auto next = inProcess_.front().due;
                for (const auto& j : inProcess_) next = std::min(next, j.due);
                wake_.wait_until(lock, next);
            }
        }
        while (!jobs_.empty()) {
            Job job = std::move(jobs_.front());
            jobs_.pop_front();
            // RunJob takes the same non-recursive mutex, so it must be entered unlocked.
            lock.unlock();
            RunJob(job);
            lock.lock();
        }
        if (stopping_) break;  // the game exits: what systemd holds stays, the rest goes with it
        const auto now = Clock::now();
        for (size_t i = 0; i < inProcess_.size();) {
            if (inProcess_[i].due > now) {
                ++i;
                continue;
            }
            // Copied out before the erase because it is shown after the lock is released. The
            // index stays valid meanwhile, since only this thread changes the list; after an erase
            // it already points at the next entry.
            LocalNotification n = inProcess_[i].notification;
            inProcess_.erase(inProcess_.begin() + static_cast<long>(i));
            lock.unlock();
            ShowNow(n);
            lock.lock();
        }
    }
#ifdef SLOTS_HAVE_LIBNOTIFY
    if (notifyReady_) notify_uninit();
#endif
}

void DesktopNotifications::RunJob(const Job& job) {
    switch (job.kind) {
        case Job::Kind::RemoveAll: {
            std::lock_guard<std::mutex> lock(mutex_);
            inProcess_.clear();
        }
            // systemctl matches the pattern itself, as no shell is there to expand it.
            if (!systemctl_.empty()) RunProgram({systemctl_, "--user", "--quiet", "stop", "slots-reminder-*.timer"});
            break;
        case Job::Kind::Show: ShowNow(job.notification); break;
        case Job::Kind::Schedule: {
            if (!systemdRun_.empty() && !notifySend_.empty()) {
                auto command = TimerCommand(job.notification, notifySend_);
                command[0] = systemdRun_;
                if (RunProgram(command) == 0) break;
                Log::Warning("systemd-run did not take reminder " + std::to_string(job.notification.id) +
                             ": it shows only while the game runs");
            }
            // The job keeps the due time computed in Start, so time spent in the queue or on a
            // failed systemd-run does not postpone it.
            std::lock_guard<std::mutex> lock(mutex_);
            inProcess_.push_back(job);
            break;
        }
    }
}

// Tries libnotify, then notify-send, and logs the reminder if neither accepts it.
void DesktopNotifications::ShowNow(const LocalNotification& n) {
#ifdef SLOTS_HAVE_LIBNOTIFY
    if (notifyReady_) {
        NotifyNotification* shown = notify_notification_new(n.title.c_str(), n.text.c_str(), nullptr);
        GError* error = nullptr;
        const bool ok = notify_notification_show(shown, &error);
        if (error) g_error_free(error);
        g_object_unref(G_OBJECT(shown));
        if (ok) return;
    }
#endif
    if (!notifySend_.empty() && RunProgram({notifySend_, "--app-name=Slots", "--", n.title, n.text}) == 0) return;
    Log::Info("reminder " + std::to_string(n.id) + " could not reach the desktop: " + n.title);
}

}  // namespace platform::sdl
