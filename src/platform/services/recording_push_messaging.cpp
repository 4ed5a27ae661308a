/*
 * Logs each call and tracks the current owners, leaving the handlers unused.
 */
#include "platform/services/recording_push_messaging.h"

namespace platform {

std::shared_ptr<PushMessaging> PushMessaging::MakeDefault() { return std::make_shared<RecordingPushMessaging>(); }

// An owner that subscribes twice adds two lines but counts once.
void RecordingPushMessaging::Subscribe(const void* owner, TokenHandler, MessageHandler) {
    calls_.push_back("subscribe");
    owners_.insert(owner);
}

void RecordingPushMessaging::Unsubscribe(const void* owner) {
    calls_.push_back("unsubscribe");
    owners_.erase(owner);
}

}  // namespace platform
