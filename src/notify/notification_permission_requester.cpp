#include "notify/notification_permission_requester.h"

#include <string>

#include "platform/log/log.h"
#include "platform/prefs/prefs_store.h"
#include "platform/scene/world.h"
#include "platform/services/notification_permission.h"

namespace game {
namespace {
constexpr const char* kAskedKey = "NotificationPermissionAsked";
}  // namespace

NotificationPermissionRequester::NotificationPermissionRequester() {
    Expose("RequestNotificationPermissionManually", [this] { RequestNotificationPermissionManually(); });
}

void NotificationPermissionRequester::Start() {
    if (platform::World::Current().prefs().GetInt(kAskedKey, 0) == 0) Ask(true);
}

void NotificationPermissionRequester::RequestNotificationPermissionManually() {
    platform::Log::Info("Manual notification permission request triggered.");
    Ask(false);
}

void NotificationPermissionRequester::Ask(bool automatic) {
    auto& world = platform::World::Current();
    if (automatic && world.prefs().GetInt(kAskedKey, 0) == 1) {
        platform::Log::Info("Notification permission already asked.");
        return;
    }
    auto& permission = world.services().Get<platform::NotificationPermission>();
    if (permission.Granted()) {
        platform::Log::Info("Notification permission already granted.");
    } else {
        permission.Request(
            [](platform::NotificationPermission::Answer answer) {
                const bool granted = answer == platform::NotificationPermission::Answer::Granted;
                platform::Log::Info(std::string(kPermission) + (granted ? " granted." : " denied."));
            },
            !automatic);
    }
    if (automatic) {
        world.prefs().SetInt(kAskedKey, 1);
        world.prefs().Save();
    }
}

}  // namespace game
