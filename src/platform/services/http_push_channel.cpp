#include "platform/services/http_push_channel.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/log/log.h"

namespace platform {
namespace {

using nlohmann::json;

constexpr std::chrono::milliseconds kLongestPause{60000};

/// The messages of a poll answer; false when the body is not one.
bool ReadMessages(const std::string& body, std::vector<PushMessage>& out) {
    // Returns false at the first malformed message, when out may already hold earlier ones; Poll
    // then drops the whole batch and asks again from the same id.
    json j = json::parse(body, nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("messages") || !j["messages"].is_array()) return false;
    for (const json& m : j["messages"]) {
        if (!m.is_object() || !m.contains("id") || !m["id"].is_number_integer()) return false;
        PushMessage msg;
        msg.id = m["id"].get<int64_t>();
        // A field that is missing or not text becomes an empty string; only the id is required,
        // since Poll uses it to move forward.
        auto text = [&m](const char* key) {
            auto it = m.find(key);
            return it != m.end() && it->is_string() ? it->get<std::string>() : std::string();
        };
        msg.from = text("from");
        msg.title = text("title");
        msg.body = text("body");
        // Text values are copied as they are and others kept as JSON text, so 5 becomes "5" and
        // true becomes "true".
        if (auto d = m.find("data"); d != m.end() && d->is_object())
            for (auto it = d->begin(); it != d->end(); ++it)
                msg.data[it.key()] = it->is_string() ? it->get<std::string>() : it->dump();
        out.push_back(std::move(msg));
    }
    return true;
}

}  // namespace

HttpPushChannel::HttpPushChannel(std::string serverUrl, std::shared_ptr<MainThreadQueue> mainThread, Options options)
    : options_(std::move(options)), mainThread_(std::move(mainThread)), retry_(options_.firstRetry) {
    HttpWorker::Timeouts t = options_.timeouts;
    // A poll is held by the service for up to waitSeconds: no timeout may end it sooner.
    t.read = std::max(t.read, std::chrono::milliseconds((options_.waitSeconds + 10) * 1000));
    t.total = std::max(t.total, t.read + t.connect);
    worker_ = std::make_unique<HttpWorker>(std::move(serverUrl), t);
}

HttpPushChannel::HttpPushChannel(std::unique_ptr<HttpTransport> transport, std::shared_ptr<MainThreadQueue> mainThread,
                                 Options options, RetryTimer timer)
    : options_(std::move(options)),
      mainThread_(std::move(mainThread)),
      retry_(options_.firstRetry),
      timer_(std::move(timer)),
      worker_(std::move(transport)) {}

HttpPushChannel::~HttpPushChannel() {
    {
        // Set under the mutex so that Pause cannot miss the wake-up between testing stopping_ and
        // going to sleep.
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    stop_.notify_all();
    // The worker's callbacks use this object, so the worker is stopped while the members still
    // exist, and after any pause has been woken.
    worker_->Stop();
}

void HttpPushChannel::Subscribe(const void* owner, TokenHandler onToken, MessageHandler onMessage) {
    // A second call with the same owner replaces its handlers.
    subscribers_->entries[owner] = {onToken, std::move(onMessage)};
    if (!subscribers_->token.empty()) {
        std::weak_ptr<Subscribers> subs = subscribers_;
        // The owner is looked up again when the task runs, because it may have unsubscribed in the
        // meantime.
        mainThread_->Post([subs, owner, sender = options_.sender] {
            auto live = subs.lock();
            if (!live) return;
            auto it = live->entries.find(owner);
            if (it != live->entries.end() && it->second.onToken) it->second.onToken(sender, live->token);
        });
    }
    if (!started_) {
        started_ = true;
        RegisterToken();
    }
}

void HttpPushChannel::Unsubscribe(const void* owner) { subscribers_->entries.erase(owner); }

void HttpPushChannel::PostLog(bool warning, std::string text) {
    mainThread_->Post([warning, text = std::move(text)] {
        if (warning)
            Log::Warning(text);
        else
            Log::Info(text);
    });
}

void HttpPushChannel::Retry(std::function<void()> next) {
    if (!timer_) {
        if (Pause()) next();
        return;
    }
    const std::chrono::milliseconds delay = retry_;
    retry_ = std::min(retry_ * 2, kLongestPause);
    timer_(delay, [alive = std::weak_ptr<bool>(alive_), next = std::move(next)] {
        auto live = alive.lock();
        if (live && *live) next();
    });
}

bool HttpPushChannel::Pause() {
    std::unique_lock<std::mutex> lock(mutex_);
    // wait_for returns the predicate, so true means the channel is stopping; Pause then returns
    // false and the caller sends nothing more.
    const bool stopped = stop_.wait_for(lock, retry_, [this] { return stopping_; });
    // Starting from 5 s, the pauses run 5, 10, 20, 40 and then 60 s; a good answer sets retry_
    // back to the first value.
    retry_ = std::min(retry_ * 2, kLongestPause);
    return !stopped;
}

void HttpPushChannel::RegisterToken() {
    HttpCall call{HttpCall::Method::Post, "/v1/push/register", {}, "{}"};
    worker_->Submit(std::move(call), [this](const HttpAnswer& a) {
        std::string token;
        if (a.answered && a.status == 200) {
            json j = json::parse(a.body, nullptr, false);
            if (!j.is_discarded() && j.is_object() && j.contains("pushToken") && j["pushToken"].is_string())
                token = j["pushToken"].get<std::string>();
        }
        if (token.empty()) {
            PostLog(true, "push channel: no registration token (" +
                              (a.answered ? "HTTP " + std::to_string(a.status) : a.failure) + "); trying again later");
            Retry([this] { RegisterToken(); });
            return;
        }
        retry_ = options_.firstRetry;
        std::weak_ptr<Subscribers> subs = subscribers_;
        const std::string sender = options_.sender;
        mainThread_->Post([subs, token, sender] {
            auto live = subs.lock();
            if (!live) return;
            live->token = token;
            auto copy = live->entries;
            for (auto& [owner, entry] : copy)
                if (entry.onToken) entry.onToken(sender, token);
        });
        Poll(token, 0);
    });
}

void HttpPushChannel::Poll(const std::string& token, int64_t after) {
    HttpCall call{HttpCall::Method::Get,
                  "/v1/push/messages",
                  {{"pushToken", token}, {"after", std::to_string(after)}, {"wait", std::to_string(options_.waitSeconds)}}};
    worker_->Submit(std::move(call), [this, token, after](const HttpAnswer& a) {
        std::vector<PushMessage> messages;
        if (!(a.answered && a.status == 200 && ReadMessages(a.body, messages))) {
            PostLog(true, "push channel: waiting for messages failed (" +
                              (a.answered ? "HTTP " + std::to_string(a.status) : a.failure) + "); trying again later");
            Retry([this, token, after] { Poll(token, after); });
            return;
        }
        retry_ = options_.firstRetry;
        int64_t last = after;
        std::vector<PushMessage> accepted;
        for (auto& m : messages) {
            last = std::max(last, m.id);
            if (m.from == options_.sender)
                accepted.push_back(std::move(m));
            else
                PostLog(true, "push channel: dropped a message from an unknown sender");
        }
        if (!accepted.empty()) {
            std::weak_ptr<Subscribers> subs = subscribers_;
            mainThread_->Post([subs, accepted = std::move(accepted)] {
                auto live = subs.lock();
                if (!live) return;
                for (const auto& m : accepted) {
                    auto copy = live->entries;
                    for (auto& [owner, entry] : copy)
                        if (entry.onMessage) entry.onMessage(m.from, m);
                }
            });
        }
        Poll(token, last);
    });
}

}  // namespace platform
