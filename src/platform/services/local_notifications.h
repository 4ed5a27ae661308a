#pragma once
// LocalNotifications: reminders shown to the player after a delay, also once
// the game has closed. A batch is started at once; a start with remove-earlier
// first takes away every reminder of the game still waiting, so a batch
// replaces the one before. Stop cancels everything still waiting.
//
// The default is a RecordingLocalNotifications (headless runs, scenarios,
// tests); the window driver installs the desktop one.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct LocalNotification {
    int id = 0;
    /// Seconds from the start of the batch until it is shown.
    int64_t delaySeconds = 0;
    std::string ticker;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    bool vibrate = true;
    bool sound = true;
    uint32_t accentRgba = 0x0000FFFF;
    uint32_t ledRgba = 0x00FF00FF;
    int ledOnMs = 200;
    int ledOffMs = 200;
};

class LocalNotifications {
public:
    struct StartOptions {
        bool removeEarlier = true;
        bool keepAfterReboot = false;
    };
    virtual ~LocalNotifications() = default;
    virtual void Initialize() = 0;
    virtual void Start(const std::vector<LocalNotification>& batch, const StartOptions& options) = 0;
    virtual void Stop() = 0;
    static std::shared_ptr<LocalNotifications> MakeDefault();
};

}  // namespace platform
