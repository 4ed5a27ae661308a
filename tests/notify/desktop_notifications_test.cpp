// The desktop reminders, run against stand-ins for systemctl, systemd-run and
// notify-send placed first on PATH, which write down how they were called.
#ifdef SLOTS_HAVE_SDL
#include "platform/sdl/desktop_notifications.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "platform/prefs/prefs_store.h"
#include "platform/scene/world.h"
#include "platform/services/notification_permission.h"
#include "scenes/game_world_reset.h"

namespace {

namespace fs = std::filesystem;
using platform::LocalNotification;
using platform::sdl::DesktopNotifications;

// Checks which commands the reminders turn into, by comparing the whole call log, so the order,
// the number of calls and every argument count. SetUp writes the scripts into a temporary folder
// and narrows the environment, the tests start a batch and let the service go out of scope before
// reading the log, and TearDown puts the environment back for the tests that follow in the same
// process.
class DesktopNotificationsTest : public ::testing::Test {
protected:
    platform::World world;
    fs::path dir;
    std::map<std::string, std::optional<std::string>> savedEnv;

    void SetUp() override {
        scenes::ResetGameWorld();
        // The process id keeps test processes running at the same time from sharing a folder and a
        // call log.
        dir = fs::temp_directory_path() / ("slots-desktop-notes-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        for (const char* tool : {"systemctl", "systemd-run", "notify-send"}) {
            fs::path p = dir / tool;
            // printf repeats its format for each argument, so every one ends in a bar and the echo
            // closes the line: a call with arguments a and b is logged as notify-send|a|b|. The
            // bars show where one argument stops and the next begins.
            std::ofstream(p) << "#!/bin/sh\nprintf '%s|' \"$(basename \"$0\")\" \"$@\" >> '" << (dir / "calls").string()
                             << "'\necho >> '" << (dir / "calls").string() << "'\n";
            fs::permissions(p, fs::perms::owner_all);
        }
        // No desktop session: libnotify cannot show, so immediate reminders go through notify-send.
        for (const char* name : {"PATH", "DBUS_SESSION_BUS_ADDRESS", "DISPLAY", "WAYLAND_DISPLAY"}) {
            const char* v = std::getenv(name);
            // An unset variable is kept apart from an empty one, so TearDown can unset it again
            // instead of leaving it empty.
            savedEnv[name] = v ? std::optional<std::string>(v) : std::nullopt;
            unsetenv(name);
        }
        // The system folders stay on PATH because the scripts themselves need basename.
        setenv("PATH", (dir.string() + ":/usr/bin:/bin").c_str(), 1);
    }
    void TearDown() override {
        for (auto& [name, value] : savedEnv) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
        fs::remove_all(dir);
    }
    std::vector<std::string> Calls() {
        // If no tool was called the file does not exist, the stream fails to open and the list
        // comes back empty.
        std::ifstream in(dir / "calls");
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    static LocalNotification Note(int id, int64_t delay, std::string title) {
        LocalNotification n;
        n.id = id;
        n.delaySeconds = delay;
        n.title = std::move(title);
        n.text = "Come back!";
        return n;
    }
};

TEST_F(DesktopNotificationsTest, ABatchReplacesTheEarlierTimersAndPassesTextsAsPlainArguments) {
    // Without a saved answer nothing but the stop calls would be logged, as the next test shows.
    world.prefs().SetInt(platform::NotificationPermission::kAnswerKey, 1);
    {
        DesktopNotifications notes;
        // Note 2 has no delay and goes straight to notify-send, while note 1 becomes a timer of
        // 100 s with its id in the unit name. The first title is full of shell syntax: had a shell
        // read it, the semicolon would split it and $(id) would be replaced, so it must appear
        // unchanged between two bars.
        notes.Start({Note(2, 0, "Now; rm -rf ~ $(id)"), Note(1, 100, "You have got 1000 coins")}, {});
    }  // the batch is finished before the service goes
    // The timer's command holds the full path of the notify-send found on PATH. The immediate call
    // shows the bare name because the script logs its basename.
    const std::string notify = (dir / "notify-send").string();
    EXPECT_EQ(Calls(), (std::vector<std::string>{
                           "systemctl|--user|--quiet|stop|slots-reminder-*.timer|",
                           "notify-send|--app-name=Slots|--|Now; rm -rf ~ $(id)|Come back!|",
                           "systemd-run|--user|--quiet|--collect|--unit=slots-reminder-1|--on-active=100s|"
                           "--timer-property=AccuracySec=1s|" + notify + "|--app-name=Slots|--|You have got 1000 coins|Come back!|",
                       }));
}

TEST_F(DesktopNotificationsTest, WithoutPermissionOnlyTheEarlierRemindersAreTakenAway) {
    {
        DesktopNotifications notes;
        notes.Start({Note(1, 100, "You have got 1000 coins")}, {});
        notes.Stop();
    }
    // One stop comes from Start and one from Stop. Start clears the earlier timers even when it
    // may not set new ones.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"systemctl|--user|--quiet|stop|slots-reminder-*.timer|",
                                                 "systemctl|--user|--quiet|stop|slots-reminder-*.timer|"}));
}

}  // namespace
#endif
