/*
 * Requests the notification permission from Start when it is not yet granted; the request carries
 * a null callback, so the answer is not handled here and nothing is remembered between starts.
 */
#include "notify/notification_manager.h"

#include <string>

#include "platform/log/log.h"
#include "platform/scene/world.h"
#include "platform/services/notification_permission.h"

namespace game {

void NotificationManager::Start() {
    auto& permission = platform::World::Current().services().Get<platform::NotificationPermission>();
    if (permission.Granted()) return;
    platform::Log::Info("notification permission missing: asking (request " +
                        std::to_string(REQUEST_NOTIFICATION_PERMISSION) + ")");
    permission.Request(nullptr);
}

}  // namespace game
