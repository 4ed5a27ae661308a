// The push channel over a transport that answers on the caller's own thread
// (as the browser's fetch does): a failed try waits for the retry timer, not
// on a thread, with the pause doubling; a timer that fires after the channel
// is gone does nothing.
#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/http_push_channel.h"
#include "platform/services/main_thread_queue.h"

namespace {

using namespace std::chrono_literals;

/// Answers each call at once from a list of (status, body); calls past the list stay unanswered.
class ScriptedTransport : public platform::HttpTransport {
public:
    explicit ScriptedTransport(std::vector<std::string>& paths, std::deque<std::pair<int, std::string>> answers)
        : paths_(paths), answers_(std::move(answers)) {}
    void Submit(platform::HttpCall call, Done done, std::string) override {
        paths_.push_back(call.path);
        if (answers_.empty()) return;
        platform::HttpAnswer a;
        a.answered = true;
        a.status = answers_.front().first;
        a.body = answers_.front().second;
        answers_.pop_front();
        done(a);
    }
    const std::string& baseUrl() const override { return base_; }
    void Stop() override {}

private:
    std::vector<std::string>& paths_;
    std::deque<std::pair<int, std::string>> answers_;
    std::string base_;
};

struct Timers {
    std::vector<std::chrono::milliseconds> delays;
    std::vector<std::function<void()>> pending;
    platform::HttpPushChannel::RetryTimer timer() {
        return [this](std::chrono::milliseconds d, std::function<void()> next) {
            delays.push_back(d);
            pending.push_back(std::move(next));
        };
    }
    void FireOldest() {
        auto next = std::move(pending.front());
        pending.erase(pending.begin());
        next();
    }
};

TEST(HttpPushChannelTimerTest, FailedTriesWaitForTheTimerWithADoublingPauseThenTheTokenAndMessagesArrive) {
    std::vector<std::string> paths;
    Timers timers;
    auto queue = std::make_shared<platform::MainThreadQueue>();
    platform::HttpPushChannel channel(
        std::make_unique<ScriptedTransport>(
            paths, std::deque<std::pair<int, std::string>>{
                       {503, "{}"},
                       {503, "{}"},
                       {200, R"({"pushToken":"pt-9"})"},
                       {500, "{}"},
                       {200, R"({"messages":[{"id":3,"from":"slots-server","title":"T","body":"Bonus","data":{}}]})"}}),
        queue, platform::HttpPushChannel::Options{}, timers.timer());
    std::string token;
    std::vector<std::string> bodies;
    int owner = 0;
    channel.Subscribe(
        &owner, [&](const std::string&, const std::string& t) { token = t; },
        [&](const std::string&, const platform::PushMessage& m) { bodies.push_back(m.body); });

    // The first refusal asks the timer; nothing more goes out until it fires.
    ASSERT_EQ(paths.size(), 1u);
    ASSERT_EQ(timers.delays, (std::vector<std::chrono::milliseconds>{2000ms}));
    timers.FireOldest();
    ASSERT_EQ(paths.size(), 2u);
    EXPECT_EQ(timers.delays.back(), 4000ms);
    timers.FireOldest();
    // Registered: the token reaches the handler on the main thread, and the poll starts (and fails once).
    queue->Drain();
    EXPECT_EQ(token, "pt-9");
    ASSERT_EQ(paths.size(), 4u);
    EXPECT_EQ(paths[3], "/v1/push/messages");
    EXPECT_EQ(timers.delays.back(), 2000ms) << "a success starts the pause over";
    timers.FireOldest();
    queue->Drain();
    EXPECT_EQ(bodies, (std::vector<std::string>{"Bonus"}));
    EXPECT_EQ(paths.size(), 6u) << "the next poll is on its way";
}

TEST(HttpPushChannelTimerTest, ATimerThatFiresAfterTheChannelIsGoneDoesNothing) {
    std::vector<std::string> paths;
    Timers timers;
    {
        platform::HttpPushChannel channel(
            std::make_unique<ScriptedTransport>(paths, std::deque<std::pair<int, std::string>>{{503, "{}"}}),
            std::make_shared<platform::MainThreadQueue>(), platform::HttpPushChannel::Options{}, timers.timer());
        int owner = 0;
        channel.Subscribe(&owner, nullptr, nullptr);
        ASSERT_EQ(timers.pending.size(), 1u);
    }
    timers.FireOldest();
    EXPECT_EQ(paths.size(), 1u);
}

}  // namespace
