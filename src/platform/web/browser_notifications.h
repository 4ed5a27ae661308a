#pragma once
// BrowserNotifications: reminders through the browser's Notification API.
// The first batch asks for the browser's permission (its own prompt); each
// reminder is shown when its delay has passed while the page is open (a page
// cannot post after it is closed). A batch with remove-earlier, and Stop,
// take every waiting reminder away. Nothing is shown without the permission.
#include "platform/services/local_notifications.h"

namespace platform::web {

class BrowserNotifications : public LocalNotifications {
public:
    void Initialize() override;
    void Start(const std::vector<LocalNotification>& batch, const StartOptions& options) override;
    void Stop() override;
};

}  // namespace platform::web
