#pragma once
// NotificationPermissionRequester: asks for the permission to post reminders
// once, on the first start ("NotificationPermissionAsked"), and whenever a
// settings control asks by hand. The answers only reach the log.
#include "platform/scene/component.h"

namespace game {

class NotificationPermissionRequester : public platform::Component {
public:
    static constexpr const char* kPermission = "android.permission.POST_NOTIFICATIONS";

    NotificationPermissionRequester();
    void Start() override;
    void RequestNotificationPermissionManually();

private:
    void Ask(bool automatic);
};

}  // namespace game
