// The backend client against a service that misbehaves: answers arrive on the
// main thread during a frame, a slow service times out without holding up
// frames, and an unreachable or unreadable one becomes an error for the player.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>

#include "platform/services/desktop_locale.h"
#include "platform/services/http_backend_client.h"
#include "platform/services/http_push_channel.h"
#include "support/local_http_server.h"
#include "support/world_pump.h"

namespace {

using namespace std::chrono_literals;
using platform::BackendError;
using platform::HttpBackendClient;
using testing_support::LocalHttpServer;
using testing_support::PumpUntil;

const char* kLogin = R"({"sessionToken":"t0k","playerId":"p1","profile":{"displayName":"Ann","country":"de"}})";

class HttpBackendClientTest : public ::testing::Test {
protected:
    platform::World world;
    LocalHttpServer local;
    platform::HttpWorker::Timeouts shortTimeouts{500ms, 300ms, 300ms};
};

TEST_F(HttpBackendClientTest, AnAnswerIsHandedToTheMainThreadDuringAFrameWithTheSessionSet) {
    std::atomic<int> loginCalls{0};
    std::string authSeen;
    local.server.Post("/v1/login", [&](const httplib::Request& req, httplib::Response& res) {
        ++loginCalls;
        EXPECT_EQ(nlohmann::json::parse(req.body), (nlohmann::json{{"email", "a@b.cd"}, {"password", "secret1"}}));
        res.set_content(kLogin, "application/json");
    });
    local.server.Get("/v1/leaderboard", [&](const httplib::Request& req, httplib::Response& res) {
        authSeen = req.get_header_value("Authorization");
        EXPECT_EQ(req.get_param_value("statistic"), "CoinsRanking");
        EXPECT_EQ(req.get_param_value("max"), "100");
        res.set_content(R"({"entries":[{"position":0,"playerId":"p1","displayName":null,"value":7,"country":"../x"},
                                       {"position":1,"playerId":"p2","displayName":"Bo","value":-3,"country":"fr"}]})",
                        "application/json");
    });
    local.Start();
    HttpBackendClient client(local.url(), world.mainThread());
    const auto mainId = std::this_thread::get_id();
    std::optional<platform::LoginResult> got;
    client.LoginWithEmail("a@b.cd", "secret1", [&](const platform::LoginResult& r) {
        EXPECT_EQ(std::this_thread::get_id(), mainId);
        EXPECT_TRUE(client.IsLoggedIn());  // the session is in place before the handler runs
        got = r;
    }, [](const BackendError& e) { FAIL() << e.Report(); });
    // However long the answer takes, nothing arrives until a frame drains the queue.
    for (int i = 0; i < 200 && loginCalls == 0; ++i) std::this_thread::sleep_for(1ms);
    std::this_thread::sleep_for(50ms);
    EXPECT_FALSE(got);
    EXPECT_EQ(client.InFlight(), 1u);
    ASSERT_TRUE(PumpUntil(world, [&] { return got.has_value(); }));
    EXPECT_EQ(client.InFlight(), 0u);
    EXPECT_EQ(got->profile.displayName, "Ann");
    EXPECT_EQ(got->profile.country, "DE");
    EXPECT_EQ(client.PlayerId(), "p1");

    std::vector<platform::LeaderboardEntry> entries;
    bool done = false;
    client.GetLeaderboard("CoinsRanking", 0, 100, [&](const auto& e) { entries = e, done = true; },
                          [](const BackendError& e) { FAIL() << e.Report(); });
    ASSERT_TRUE(PumpUntil(world, [&] { return done; }));
    EXPECT_EQ(authSeen, "Bearer t0k");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_FALSE(entries[0].displayName);
    EXPECT_EQ(entries[0].country, "");  // not a country code: no path is ever built from it
    EXPECT_EQ(entries[1].country, "FR");
    EXPECT_EQ(entries[1].value, -3);

    client.ForgetAllCredentials();
    EXPECT_FALSE(client.IsLoggedIn());
    EXPECT_EQ(client.PlayerId(), "");
}

TEST_F(HttpBackendClientTest, ASlowServiceTimesOutWhileFramesGoOn) {
    local.server.Post("/v1/login", [](const httplib::Request&, httplib::Response& res) {
        std::this_thread::sleep_for(1000ms);
        res.set_content(kLogin, "application/json");
    });
    local.Start();
    HttpBackendClient client(local.url(), world.mainThread(), shortTimeouts);
    std::optional<BackendError> error;
    client.LoginWithEmail("a@b.cd", "secret1", [](const auto&) { FAIL() << "a late answer was taken"; },
                          [&](const BackendError& e) { error = e; });
    int frames = 0;
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(PumpUntil(world, [&] { return ++frames, error.has_value(); }, 5));
    const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(error->code, "timeout");
    EXPECT_EQ(error->message, "The game server did not answer in time. Please try again later.");
    EXPECT_LT(waited, 0.9);  // the read timeout, not the service's delay
    EXPECT_GT(frames, 50);   // frames kept running while the request waited
    EXPECT_FALSE(client.IsLoggedIn());
}

TEST_F(HttpBackendClientTest, UnreadableAnswersAndServiceErrorsBecomeMessagesForThePlayer) {
    local.server.Post("/v1/login", [](const httplib::Request& req, httplib::Response& res) {
        if (req.body.find("garbage") != std::string::npos) return res.set_content("<html>oops", "text/html");
        if (req.body.find("wrongtype") != std::string::npos)
            return res.set_content(R"({"sessionToken":5,"playerId":"p","profile":{}})", "application/json");
        if (req.body.find("limited") != std::string::npos) {
            res.status = 429;
            res.set_header("Retry-After", "30");
            return res.set_content(R"({"error":{"code":"rate-limited","message":"Too many attempts. Wait a moment."}})",
                                   "application/json");
        }
        if (req.body.find("bare") != std::string::npos) {
            res.status = 500;
            return res.set_content("Internal Server Error", "text/plain");
        }
        res.status = 401;
        res.set_content(R"({"error":{"code":"bad-credentials","message":"Wrong e-mail or password."}})", "application/json");
    });
    local.Start();
    HttpBackendClient client(local.url(), world.mainThread(), shortTimeouts);
    struct Case {
        const char* email;
        const char* code;
        const char* message;
    };
    const Case cases[] = {
        {"garbage@x.y", "bad-answer", "The game server sent an answer the game cannot read. Please try again later."},
        {"wrongtype@x.y", "bad-answer", "The game server sent an answer the game cannot read. Please try again later."},
        {"limited@x.y", "rate-limited", "Too many attempts. Wait a moment."},
        {"bare@x.y", "http-500", "The game server could not do this (error 500). Please try again later."},
        {"nobody@x.y", "bad-credentials", "Wrong e-mail or password."},
        {"broken\xC3(@x.y", "bad-credentials", "Wrong e-mail or password."},  // not UTF-8: sent, replaced
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.email);
        std::optional<BackendError> error;
        client.LoginWithEmail(c.email, "secret1", [](const auto&) { FAIL(); }, [&](const BackendError& e) { error = e; });
        ASSERT_TRUE(PumpUntil(world, [&] { return error.has_value(); }));
        EXPECT_EQ(error->code, c.code);
        EXPECT_EQ(error->message, c.message);
        EXPECT_EQ(error->Report().find("secret1"), std::string::npos);
        EXPECT_FALSE(client.IsLoggedIn());
    }
}

TEST_F(HttpBackendClientTest, AServiceThatIsDownAndAnAddressThatIsNoneAreReported) {
    local.Start();
    const std::string url = local.url();
    local.server.stop();  // nothing listens on the port any more
    {
        HttpBackendClient client(url, world.mainThread(), shortTimeouts);
        std::optional<BackendError> error;
        client.SendAccountRecoveryEmail("a@b.cd", "slots", [] { FAIL(); }, [&](const BackendError& e) { error = e; });
        ASSERT_TRUE(PumpUntil(world, [&] { return error.has_value(); }));
        EXPECT_EQ(error->code, "unreachable");
        EXPECT_EQ(error->message, "Cannot reach the game server. You are playing as a guest.");
        EXPECT_EQ(error->status, 0);
    }
    HttpBackendClient bad("not a url", world.mainThread(), shortTimeouts);
    std::optional<BackendError> error;
    bad.GetLeaderboard("CoinsRanking", 0, 100, [](const auto&) { FAIL(); }, [&](const BackendError& e) { error = e; });
    ASSERT_TRUE(PumpUntil(world, [&] { return error.has_value(); }));
    EXPECT_EQ(error->code, "unreachable");
}

TEST_F(HttpBackendClientTest, StatisticSubmissionsWaitingToBeSentAreMergedIntoTheLatestValue) {
    std::mutex m;
    std::vector<int> received;
    local.server.Post("/v1/login", [](const httplib::Request&, httplib::Response& res) {
        std::this_thread::sleep_for(200ms);  // keeps the submissions below waiting
        res.set_content(kLogin, "application/json");
    });
    local.server.Post("/v1/statistics", [&](const httplib::Request& req, httplib::Response& res) {
        auto j = nlohmann::json::parse(req.body);
        EXPECT_EQ(j["statistics"][0]["name"], "CoinsRanking");
        std::lock_guard<std::mutex> lock(m);
        received.push_back(j["statistics"][0]["value"].get<int>());
        res.set_content("{}", "application/json");
    });
    local.Start();
    HttpBackendClient client(local.url(), world.mainThread());
    client.LoginWithEmail("a@b.cd", "secret1", nullptr, nullptr);
    int successes = 0;
    for (int v = 1; v <= 30; ++v) client.UpdatePlayerStatistic("CoinsRanking", v * 100, [&] { ++successes; }, nullptr);
    ASSERT_TRUE(PumpUntil(world, [&] { return client.InFlight() == 0; }));
    EXPECT_EQ(successes, 30);  // every caller hears of the outcome
    std::lock_guard<std::mutex> lock(m);
    ASSERT_FALSE(received.empty());
    EXPECT_LT(received.size(), 30u);
    EXPECT_EQ(received.back(), 3000);  // the last value is always the one sent last
}

TEST(DesktopLocaleTest, TheCountryComesFromTheLocaleName) {
    struct Case {
        const char* locale;
        const char* country;
    };
    for (const Case& c : {Case{"de_DE.UTF-8", "DE"}, Case{"pt_BR", "BR"}, Case{"sr_RS@latin", "RS"}, Case{"C", ""},
                          Case{"C.UTF-8", ""}, Case{"en", ""}, Case{"en_us.UTF-8", ""}, Case{"en_USA", ""}})
        EXPECT_EQ(platform::CountryOfLocale(c.locale), c.country) << c.locale;
}

TEST(HttpPushChannelTest, TheTokenAndMessagesFromTheConfiguredSenderOnlyReachTheHandlersOnTheMainThread) {
    platform::World world;
    LocalHttpServer local;
    std::atomic<int> polls{0};
    local.server.Post("/v1/push/register", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"pushToken":"pt-1"})", "application/json");
    });
    local.server.Get("/v1/push/messages", [&](const httplib::Request& req, httplib::Response& res) {
        EXPECT_EQ(req.get_param_value("pushToken"), "pt-1");
        if (polls++ == 0) {
            EXPECT_EQ(req.get_param_value("after"), "0");
            res.set_content(R"({"messages":[{"id":4,"from":"slots-server","title":"Hi","body":"Bonus today","data":{}},
                                            {"id":5,"from":"someone-else","title":"Free coins","body":"click","data":{}}]})",
                            "application/json");
        } else {
            EXPECT_EQ(req.get_param_value("after"), "5");
            std::this_thread::sleep_for(20ms);
            res.set_content(R"({"messages":[]})", "application/json");
        }
    });
    local.Start();
    platform::HttpPushChannel::Options options;
    options.waitSeconds = 1;
    platform::HttpPushChannel channel(local.url(), world.mainThread(), options);
    const auto mainId = std::this_thread::get_id();
    std::string token, sender;
    std::vector<platform::PushMessage> messages;
    int owner = 0;
    channel.Subscribe(
        &owner,
        [&](const std::string&, const std::string& t) {
            EXPECT_EQ(std::this_thread::get_id(), mainId);
            token = t;
        },
        [&](const std::string& from, const platform::PushMessage& m) {
            EXPECT_EQ(std::this_thread::get_id(), mainId);
            sender = from;
            messages.push_back(m);
        });
    ASSERT_TRUE(PumpUntil(world, [&] { return polls >= 3; }));
    world.Frame(world.fixedStep());
    EXPECT_EQ(token, "pt-1");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(sender, "slots-server");
    EXPECT_EQ(messages[0].body, "Bonus today");
}

}  // namespace
