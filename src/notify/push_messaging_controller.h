#pragma once
// PushMessagingController: joins the game's push channel on its first frame.
// It says on `deviceToken` that a registration token came (never the token
// itself) and shows each incoming message for a few seconds as a notice.
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"
#include "platform/services/push_messaging.h"
#include "platform/ui/text.h"

namespace game {

class PushMessagingController : public platform::Component {
public:
    platform::Ref<platform::Text> deviceToken;
    /// The notice for incoming messages, hidden between them, and its text.
    platform::Ref<platform::GameObject> notice;
    platform::Ref<platform::Text> noticeText;
    float noticeSeconds = 5;

    PushMessagingController();
    void Start() override;
    void OnDestroy() override;
    void OnTokenReceived(const std::string& sender, const std::string& token);
    void OnMessageReceived(const std::string& sender, const platform::PushMessage& e);

private:
    void HideNotice();
    bool subscribed_ = false;
};

}  // namespace game
