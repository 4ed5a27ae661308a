/*
 * Replaces a world's account service and push channel with offline ones, and turns every failing
 * request into one fixed error, posted to the main-thread queue instead of being raised inside the
 * call.
 */
#include "offline_backend.h"

#include "platform/scene/world.h"

namespace testing_support {

namespace {

class SilentPushChannel : public platform::PushMessaging {
public:
    void Subscribe(const void*, TokenHandler, MessageHandler) override {}
    void Unsubscribe(const void*) override {}
};

}  // namespace

void OfflineBackend::Install(platform::World& world) {
    world.services().Set<platform::BackendClient>(std::make_shared<OfflineBackend>(world.mainThread()));
    world.services().Set<platform::PushMessaging>(std::make_shared<SilentPushChannel>());
}

void OfflineBackend::Fail(const ErrorHandler& onError) {
    // onError is captured by value, since the caller's reference may be gone when the queue runs
    // this; an empty handler is skipped.
    mainThread_->Post([onError] {
        platform::BackendError e;
        e.code = "unreachable";
        e.message = "Cannot reach the game server. You are playing as a guest.";
        if (onError) onError(e);
    });
}

}  // namespace testing_support
