#pragma once
// PushMessaging: the game's push channel. Once something subscribes, the
// channel gets a registration token from the service and then waits for
// messages; the token and every message from the expected sender reach the
// subscribers on the main thread. Messages from any other sender are dropped.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace platform {

struct PushMessage {
    int64_t id = 0;
    std::string from;
    std::string title;
    std::string body;
    std::map<std::string, std::string> data;
};

class PushMessaging {
public:
    /// (sender, token): the channel that issued the token.
    using TokenHandler = std::function<void(const std::string& sender, const std::string& token)>;
    /// (sender, message): the sender the message came from.
    using MessageHandler = std::function<void(const std::string& sender, const PushMessage& message)>;

    virtual ~PushMessaging() = default;
    /// Adds handlers under `owner` (replacing that owner's earlier ones) and starts the channel.
    virtual void Subscribe(const void* owner, TokenHandler onToken, MessageHandler onMessage) = 0;
    virtual void Unsubscribe(const void* owner) = 0;
    /// The offline channel (RecordingPushMessaging); only the game program installs the networked one.
    static std::shared_ptr<PushMessaging> MakeDefault();
};

}  // namespace platform
