#pragma once
// HttpPushChannel: the push channel over the game server's long poll. On the
// first subscription it registers for a push token, then keeps one request
// open asking for messages after the last one seen; a failed request is
// retried after a pause that doubles up to a minute. Only messages whose
// sender is the configured one are delivered. Over sockets the pause is a wait
// on the transport's thread; where nothing may wait (a browser page) a retry
// timer runs the next try instead.
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

#include "platform/services/http_worker.h"
#include "platform/services/main_thread_queue.h"
#include "platform/services/push_messaging.h"

namespace platform {

class HttpPushChannel : public PushMessaging {
public:
    static constexpr const char* kDefaultSender = "slots-server";

    struct Options {
        std::string sender = kDefaultSender;
        int waitSeconds = 25;  // how long the server may hold one poll (at most 30)
        std::chrono::milliseconds firstRetry{2000};
        HttpWorker::Timeouts timeouts;
    };
    /// Runs `next` once `delay` has passed, without waiting on the caller's thread.
    using RetryTimer = std::function<void(std::chrono::milliseconds delay, std::function<void()> next)>;

    /// Over sockets: an HttpWorker whose timeouts let a poll be held for waitSeconds.
    HttpPushChannel(std::string serverUrl, std::shared_ptr<MainThreadQueue> mainThread, Options options);
    /// Over any transport (whose timeout must outlast a held poll), retrying by `timer`.
    HttpPushChannel(std::unique_ptr<HttpTransport> transport, std::shared_ptr<MainThreadQueue> mainThread,
                    Options options, RetryTimer timer);
    HttpPushChannel(std::string serverUrl, std::shared_ptr<MainThreadQueue> mainThread)
        : HttpPushChannel(std::move(serverUrl), std::move(mainThread), Options{}) {}
    ~HttpPushChannel() override;

    void Subscribe(const void* owner, TokenHandler onToken, MessageHandler onMessage) override;
    void Unsubscribe(const void* owner) override;

private:
    struct Subscribers {
        struct Entry {
            TokenHandler onToken;
            MessageHandler onMessage;
        };
        std::map<const void*, Entry> entries;
        std::string token;  // once received
    };
    void RegisterToken();
    void Poll(const std::string& token, int64_t after);
    /// Runs `next` after the pause (doubling it), unless the channel stops first.
    void Retry(std::function<void()> next);
    /// Waits before the next try; false when the channel is stopping.
    bool Pause();
    void PostLog(bool warning, std::string text);

    const Options options_;
    std::shared_ptr<MainThreadQueue> mainThread_;
    std::shared_ptr<Subscribers> subscribers_ = std::make_shared<Subscribers>();  // main thread only
    std::mutex mutex_;
    std::condition_variable stop_;
    bool stopping_ = false;
    bool started_ = false;  // main thread only
    std::chrono::milliseconds retry_;
    RetryTimer timer_;  // empty: Pause on the transport's thread
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // what a pending retry looks for
    std::unique_ptr<HttpTransport> worker_;
};

}  // namespace platform
