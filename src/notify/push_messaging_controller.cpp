/*
 * Subscribes to the push service in Start, turns its two callbacks into widget text and
 * unsubscribes in OnDestroy. A shown message arms a delayed HideNotice, which is called through
 * the name exposed in the constructor.
 */
#include "notify/push_messaging_controller.h"

#include "platform/log/log.h"
#include "platform/scene/world.h"

namespace game {

PushMessagingController::PushMessagingController() {
    Expose("HideNotice", [this] { HideNotice(); });
}

void PushMessagingController::Start() {
    // The callbacks test this reference before use, so one that arrives after the component is
    // gone does nothing.
    platform::Ref<PushMessagingController> self(this);
    platform::World::Current().services().Get<platform::PushMessaging>().Subscribe(
        this,
        [self](const std::string& sender, const std::string& token) {
            if (self) self->OnTokenReceived(sender, token);
        },
        [self](const std::string& sender, const platform::PushMessage& m) {
            if (self) self->OnMessageReceived(sender, m);
        });
    subscribed_ = true;
    // The desktop has no storage-write permission to ask for.
}

void PushMessagingController::OnDestroy() {
    if (!subscribed_) return;
    if (auto* push = platform::World::Current().services().Find<platform::PushMessaging>()) push->Unsubscribe(this);
}

void PushMessagingController::OnTokenReceived(const std::string&, const std::string&) {
    platform::Log::Info("Received Registration Token: ");
    if (deviceToken) deviceToken->text = "Push messages: on";
}

void PushMessagingController::OnMessageReceived(const std::string& sender, const platform::PushMessage& e) {
    platform::Log::Info("Received a new message from: " + sender);
    if (!noticeText) return;
    // "Bonus" with "100 coins" reads "Bonus: 100 coins"; if either part is empty the other stands
    // alone, without the colon.
    noticeText->text = e.title.empty() ? e.body : e.body.empty() ? e.title : e.title + ": " + e.body;
    if (notice) notice->SetActive(true);
    // Without the cancel, a message arriving 3 seconds after another would vanish after 2 seconds
    // instead of the default 5.
    CancelInvoke("HideNotice");
    Invoke("HideNotice", noticeSeconds);
}

void PushMessagingController::HideNotice() {
    if (notice) notice->SetActive(false);
}

}  // namespace game
