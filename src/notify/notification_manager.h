#pragma once
// NotificationManager: asks for the permission to post reminders at every
// start while it is missing (the question is the same one the requester
// shows; both on one start share it).
#include "platform/scene/component.h"

namespace game {

class NotificationManager : public platform::Component {
public:
    static constexpr int REQUEST_NOTIFICATION_PERMISSION = 1;

    void Start() override;
};

}  // namespace game
