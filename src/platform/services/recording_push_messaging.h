#pragma once
// RecordingPushMessaging: the offline push channel, the default of every world
// that is not given a networked one. It talks to no one and so never issues a
// token or a message; it keeps who subscribed.
#include <set>
#include <string>
#include <vector>

#include "platform/services/push_messaging.h"

namespace platform {

class RecordingPushMessaging : public PushMessaging {
public:
    void Subscribe(const void* owner, TokenHandler onToken, MessageHandler onMessage) override;
    void Unsubscribe(const void* owner) override;

    /// Every call, one line each ("subscribe", "unsubscribe"), in order.
    const std::vector<std::string>& calls() const { return calls_; }
    size_t subscribers() const { return owners_.size(); }

private:
    std::vector<std::string> calls_;
    std::set<const void*> owners_;
};

}  // namespace platform
