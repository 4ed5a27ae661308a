// The backend client against a service that misbehaves: answers arrive on the
// main thread during a frame, a slow service times out without holding up
// frames or the requests after it, a huge answer is cut off unread, and an
// unreachable or unreadable one becomes an error for the player.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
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

// The country is in lower case on purpose: the login test expects it back as "DE".
const char* kLogin = R"({"sessionToken":"t0k","playerId":"p1","profile":{"displayName":"Ann","country":"de"}})";

// Handlers added to the server live as long as the fixture, which outlasts the locals of a test
// body. The world also outlives a client made in a test, so the main-thread queue handed to that
// client stays valid until the client is gone.
class HttpBackendClientTest : public ::testing::Test {
protected:
    platform::World world;
    LocalHttpServer local;
    // The second value is the read timeout, which ends the wait for a silent service after 300 ms.
    // A fourth value, the deadline for the whole request, is left at its default here.
    platform::HttpWorker::Timeouts shortTimeouts{500ms, 300ms, 300ms};
};

TEST_F(HttpBackendClientTest, AnAnswerIsHandedToTheMainThreadDuringAFrameWithTheSessionSet) {
    // The handler raises this on a server thread while the test polls it, hence the atomic. The
    // plain string below is read only after the answer to its request has reached the main thread.
    std::atomic<int> loginCalls{0};
    std::string authSeen;
    local.server.Post("/v1/login", [&](const httplib::Request& req, httplib::Response& res) {
        ++loginCalls;
        // Compared as parsed JSON, so neither the order of the keys nor the spacing matters.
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
    // Gives the answer time to travel back to the client. Without this pause the next check could
    // pass just because the answer was still on its way, and would not show that it waits for a
    // frame.
    std::this_thread::sleep_for(50ms);
    EXPECT_FALSE(got);
    // A request counts as in flight until its outcome has been handed over in a frame, not just
    // until the service has answered.
    EXPECT_EQ(client.InFlight(), 1u);
    ASSERT_TRUE(PumpUntil(world, [&] { return got.has_value(); }));
    EXPECT_EQ(client.InFlight(), 0u);
    EXPECT_EQ(got->profile.displayName, "Ann");
    EXPECT_EQ(got->profile.country, "DE");
    EXPECT_EQ(client.PlayerId(), "p1");

    std::vector<platform::LeaderboardEntry> entries;
    bool done = false;
    // The comma operator stores the entries first and then sets the flag that ends the pumping.
    client.GetLeaderboard("CoinsRanking", 0, 100, [&](const auto& e) { entries = e, done = true; },
                          [](const BackendError& e) { FAIL() << e.Report(); });
    ASSERT_TRUE(PumpUntil(world, [&] { return done; }));
    EXPECT_EQ(authSeen, "Bearer t0k");
    ASSERT_EQ(entries.size(), 2u);
    // A null name stays absent instead of turning into an empty text.
    EXPECT_FALSE(entries[0].displayName);
    EXPECT_EQ(entries[0].country, "");  // not a country code: no path is ever built from it
    EXPECT_EQ(entries[1].country, "FR");
    EXPECT_EQ(entries[1].value, -3);

    // No frame runs between this call and the checks, so the session must be gone by the time it
    // returns.
    client.ForgetAllCredentials();
    EXPECT_FALSE(client.IsLoggedIn());
    EXPECT_EQ(client.PlayerId(), "");
}

// The service takes 1000 ms and the read timeout is 300 ms, so the error has to come well before
// the answer would. The limit of 0.9 s tells the two apart and leaves room for a slow machine.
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
    // Counted in the condition, which PumpUntil checks again and again as it runs frames. A
    // request that blocked the main thread would leave the count far below 50.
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

// One client goes through all the cases in turn, so a failed login must also leave it able to send
// the next request.
TEST_F(HttpBackendClientTest, UnreadableAnswersAndServiceErrorsBecomeMessagesForThePlayer) {
    local.server.Post("/v1/login", [](const httplib::Request& req, httplib::Response& res) {
        // The service picks its answer by a word in the request body, which comes from the e-mail
        // of the case. Addresses with none of these words, such as "nobody" and "broken", fall
        // through to the 401 at the end.
        if (req.body.find("garbage") != std::string::npos) return res.set_content("<html>oops", "text/html");
        // Valid JSON with a number where the token should be text: it must end as an error for the
        // player, not as an exception that escapes the client.
        if (req.body.find("wrongtype") != std::string::npos)
            return res.set_content(R"({"sessionToken":5,"playerId":"p","profile":{}})", "application/json");
        // The type is right but the token is empty, which is no session either, so it gets the
        // same error as an unreadable answer.
        if (req.body.find("emptytoken") != std::string::npos)
            return res.set_content(R"({"sessionToken":"","playerId":"p","profile":{}})", "application/json");
        if (req.body.find("limited") != std::string::npos) {
            res.status = 429;
            res.set_header("Retry-After", "30");
            return res.set_content(R"({"error":{"code":"rate-limited","message":"Too many attempts. Wait a moment."}})",
                                   "application/json");
        }
        // There is no JSON error to take a code from, so the client makes one from the status: 500
        // becomes "http-500", and the number also appears in the message.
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
        {"emptytoken@x.y", "bad-answer", "The game server sent an answer the game cannot read. Please try again later."},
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
        // The report is the text meant for logs and failure output, so the password sent with the
        // request must not show up in it.
        EXPECT_EQ(error->Report().find("secret1"), std::string::npos);
        EXPECT_FALSE(client.IsLoggedIn());
    }
}

TEST_F(HttpBackendClientTest, AServiceThatIsDownAndAnAddressThatIsNoneAreReported) {
    // The server is started first only to get a real port. Once it is stopped, the same address
    // refuses connections.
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
        // Status 0 means that no HTTP answer came at all, unlike an error sent by the service.
        EXPECT_EQ(error->status, 0);
    }
    // A malformed address does not make the constructor fail. The error comes through the same
    // handler and the same frames as for a service that is down, so callers need no second path.
    HttpBackendClient bad("not a url", world.mainThread(), shortTimeouts);
    std::optional<BackendError> error;
    bad.GetLeaderboard("CoinsRanking", 0, 100, [](const auto&) { FAIL(); }, [&](const BackendError& e) { error = e; });
    ASSERT_TRUE(PumpUntil(world, [&] { return error.has_value(); }));
    EXPECT_EQ(error->code, "unreachable");
}

TEST_F(HttpBackendClientTest, AfterLogoutTheClientHoldsNoSessionAndSendsNoToken) {
    // Held by shared pointers that the handler copies, because the handler stays in the fixture's
    // server after this test's locals are gone. The mutex is needed since the handler runs on
    // server threads.
    auto authSeen = std::make_shared<std::vector<std::string>>();
    auto m = std::make_shared<std::mutex>();
    // Serves both the logout and the leaderboard, and notes which token each request carried. A
    // request without the header leaves nothing after the space.
    auto record = [authSeen, m](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard<std::mutex> lock(*m);
        authSeen->push_back(req.path + " " + req.get_header_value("Authorization"));
        res.set_content(R"({"entries":[]})", "application/json");
    };
    local.server.Post("/v1/login", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(kLogin, "application/json");
    });
    local.server.Post("/v1/logout", record);
    local.server.Get("/v1/leaderboard", record);
    local.Start();
    HttpBackendClient client(local.url(), world.mainThread(), shortTimeouts);
    // With no success handler to signal the end, the test waits for the session itself to appear.
    client.LoginWithEmail("a@b.cd", "secret1", nullptr, [](const BackendError& e) { FAIL() << e.Report(); });
    ASSERT_TRUE(PumpUntil(world, [&] { return client.IsLoggedIn(); }));
    bool loggedOut = false;
    // The session is forgotten before the request is answered, yet the service must still be told
    // which session to end. The token therefore has to go into the request before it is cleared,
    // as the first recorded line below proves.
    client.Logout([&] { loggedOut = true; }, [](const BackendError& e) { FAIL() << e.Report(); });
    EXPECT_FALSE(client.IsLoggedIn());  // forgotten at once, whatever the service answers
    EXPECT_EQ(client.PlayerId(), "");
    ASSERT_TRUE(PumpUntil(world, [&] { return loggedOut; }));
    bool fetched = false;
    client.GetLeaderboard("CoinsRanking", 0, 100, [&](const auto&) { fetched = true; }, nullptr);
    ASSERT_TRUE(PumpUntil(world, [&] { return fetched; }));
    std::lock_guard<std::mutex> lock(*m);
    // The logout carries the token and the later request ends in a bare space: no header was sent.
    // The order is fixed because the second request starts only after the first has been answered.
    EXPECT_EQ(*authSeen, (std::vector<std::string>{"/v1/logout Bearer t0k", "/v1/leaderboard "}));
}

TEST_F(HttpBackendClientTest, AHugeAnswerIsCutOffUnreadAndTheGameIsToldItCannotReadIt) {
    // Far more than any answer of the service, sent in pieces for as long as the game reads.
    constexpr size_t kHuge = size_t{300} << 20;
    // Counts the bytes the server managed to hand over, which shows from outside how much the
    // client let in.
    auto written = std::make_shared<std::atomic<size_t>>(0);
    auto provide = [written](size_t offset, httplib::DataSink& sink) {
        static const std::string piece(size_t{64} << 10, ' ');
        // Stops at the full size or when the write fails. The failed write is the expected end: it
        // means the client has closed the connection.
        if (offset >= kHuge || !sink.write(piece.data(), piece.size())) return false;
        *written += piece.size();
        return true;
    };
    local.server.Get("/v1/leaderboard", [provide](const httplib::Request& req, httplib::Response& res) {
        const std::string kind = req.get_param_value("statistic");
        // The limit must hold for error answers too. The client then reports "bad-answer" and not
        // "http-500", since it never got a whole body.
        if (kind == "error") res.status = 500;
        // A declared length lets the client refuse from the header alone. The chunked form gives
        // no size in advance, so there the client has to count while it reads.
        if (kind == "declared")
            res.set_content_provider(kHuge, "application/json",
                                     [provide](size_t offset, size_t, httplib::DataSink& sink) { return provide(offset, sink); });
        else
            res.set_chunked_content_provider("application/json", provide);
    });
    local.Start();
    HttpBackendClient client(local.url(), world.mainThread(), shortTimeouts);
    // The kind travels as the statistic name, which is what the handler above uses to choose the
    // form of the answer.
    for (const char* kind : {"declared", "chunked", "error"}) {
        SCOPED_TRACE(kind);
        *written = 0;
        std::optional<BackendError> error;
        client.GetLeaderboard(kind, 0, 100, [](const auto&) { FAIL() << "a huge answer was taken"; },
                              [&](const BackendError& e) { error = e; });
        ASSERT_TRUE(PumpUntil(world, [&] { return error.has_value(); }, 5));
        EXPECT_EQ(error->code, "bad-answer");
        EXPECT_EQ(error->message, "The game server sent an answer the game cannot read. Please try again later.");
        // The bound is generous because bytes resting in socket buffers count as written although
        // the game never read them. It is still far below the 300 MiB on offer.
        EXPECT_LT(written->load(), size_t{32} << 20) << "the game went on reading";
    }
}

TEST_F(HttpBackendClientTest, AnAnswerThatComesAByteASecondEndsAtTheDeadlineAndHoldsUpNoLaterRequest) {
    // Lets the slow handler stop early at the end of the test. Without it the server thread would
    // go on waiting between bytes while the fixture is torn down.
    auto over = std::make_shared<std::atomic<bool>>(false);
    local.server.Post("/v1/login", [over](const httplib::Request&, httplib::Response& res) {
        res.set_chunked_content_provider("application/json", [over](size_t, httplib::DataSink& sink) {
            // Waits one second in ten short naps, so that the flag is noticed within about 100 ms.
            for (int i = 0; i < 10 && !*over; ++i) std::this_thread::sleep_for(100ms);
            return !*over && sink.write("{", 1);
        });
    });
    local.server.Get("/v1/leaderboard", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"entries":[]})", "application/json");
    });
    local.Start();
    // Each byte comes well within the read timeout: only the deadline ends the wait.
    HttpBackendClient client(local.url(), world.mainThread(), {500ms, 2000ms, 500ms, 2500ms});
    std::optional<BackendError> loginError;
    bool fetched = false;
    const auto start = std::chrono::steady_clock::now();
    client.LoginWithEmail("a@b.cd", "secret1", [](const auto&) { FAIL() << "a broken answer was taken"; },
                          [&](const BackendError& e) { loginError = e; });
    client.GetLeaderboard("CoinsRanking", 0, 100, [&](const auto&) { fetched = true; },
                          [](const BackendError& e) { FAIL() << e.Report(); });
    // The limit of 2 s is shorter than the deadline of the slow login, so this passes only if the
    // two requests run side by side.
    ASSERT_TRUE(PumpUntil(world, [&] { return fetched; }, 2)) << "the later request waited for the slow one";
    EXPECT_FALSE(loginError);
    int frames = 0;
    ASSERT_TRUE(PumpUntil(world, [&] { return ++frames, loginError.has_value(); }, 6));
    const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(loginError->code, "timeout");
    EXPECT_EQ(loginError->message, "The game server did not answer in time. Please try again later.");
    // Ending later than 2.4 s rules out the read timeout of 2 s as the cause; the upper bound
    // shows that the deadline does not drift with each new byte.
    EXPECT_GT(waited, 2.4);
    EXPECT_LT(waited, 4.0);
    EXPECT_GT(frames, 100);  // the game kept running meanwhile
    EXPECT_FALSE(client.IsLoggedIn());
    *over = true;
}

// The game does not ignore SIGPIPE. The threads that write the service's
// sockets must not die of it: a write cut off by the deadline or by the end
// of the game fails in the client, and a write to a socket whose peer has
// gone fails with EPIPE on those threads instead of ending the process.
TEST(HttpWorkerBrokenPipeTest, AWriteToAClosedSocketOnTheServiceThreadsLeavesTheGameRunning) {
    // In this style the child process runs the test binary afresh instead of going on from a fork,
    // which matters because threads are started here.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The block runs in a child process, and its exit code tells which step failed: 3 the
    // listener, 4 the timed-out update, 5 the socket pair, 6 the write on the worker thread. Death
    // by SIGPIPE is no normal exit, so it fails the expectation as well.
    EXPECT_EXIT(
        {
            std::signal(SIGPIPE, SIG_DFL);
            // A listener whose connections nobody reads: a large request fills them and the write waits.
            const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in addr{};
            addr.sin_family = AF_INET;
            addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            socklen_t length = sizeof addr;
            if (::bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listener, 4) != 0 ||
                ::getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &length) != 0)
                std::exit(3);
            const std::string url = "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port));
            platform::World world;
            const std::string name(size_t{32} << 20, 'x');
            {
                HttpBackendClient client(url, world.mainThread(), {500ms, 500ms, 5000ms, 300ms});
                std::optional<BackendError> error;
                client.UpdateDisplayName(name, nullptr, [&](const BackendError& e) { error = e; });
                if (!PumpUntil(world, [&] { return error.has_value(); }, 5) || error->code != "timeout") std::exit(4);
                client.UpdateDisplayName(name, nullptr, nullptr);
                std::this_thread::sleep_for(100ms);  // the game ends while this write waits
            }
            int pair[2];
            if (::socketpair(AF_UNIX, SOCK_STREAM, 0, pair) != 0) std::exit(5);
            ::close(pair[1]);
            std::atomic<bool> written{false};
            {
                platform::HttpWorker worker(url, {500ms, 500ms, 500ms, 300ms});
                worker.Submit({}, [&](const platform::HttpAnswer&) {
                    // The flag turns true when the write fails, not when it succeeds. The other
                    // end is closed, so the write raises SIGPIPE, which would end the process here
                    // unless the worker thread keeps it from being delivered.
                    written = ::write(pair[0], "x", 1) < 0;  // on a worker thread, as the client's own writes
                });
                for (int i = 0; i < 500 && !written; ++i) std::this_thread::sleep_for(10ms);
            }
            ::close(listener);
            std::exit(written ? 0 : 6);
        },
        ::testing::ExitedWithCode(0), "");
}

// Submissions of one statistic may be folded together while they wait, but each caller must still
// get its answer and the service must end up with the newest value.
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
    // Sends 100, 200 and so on up to 3000 without running a frame in between, so they pile up
    // faster than they can be sent.
    for (int v = 1; v <= 30; ++v) client.UpdatePlayerStatistic("CoinsRanking", v * 100, [&] { ++successes; }, nullptr);
    ASSERT_TRUE(PumpUntil(world, [&] { return client.InFlight() == 0; }));
    EXPECT_EQ(successes, 30);  // every caller hears of the outcome
    std::lock_guard<std::mutex> lock(m);
    ASSERT_FALSE(received.empty());
    // Only an upper bound, since how many submissions merge depends on the timing of the threads.
    EXPECT_LT(received.size(), 30u);
    EXPECT_EQ(received.back(), 3000);  // the last value is always the one sent last
}

TEST(DesktopLocaleTest, TheCountryComesFromTheLocaleName) {
    struct Case {
        const char* locale;
        const char* country;
    };
    // The country is exactly two capital letters after the underscore, with any encoding after a
    // dot or modifier after an @ left out. "en_us" fails on case, "en_USA" on length, and "C" and
    // "en" have no country part.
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
        // Only the first poll, which starts after id 0, gets messages. Later polls must ask for
        // what follows them.
        if (polls++ == 0) {
            EXPECT_EQ(req.get_param_value("after"), "0");
            res.set_content(R"({"messages":[{"id":4,"from":"slots-server","title":"Hi","body":"Bonus today","data":{}},
                                            {"id":5,"from":"someone-else","title":"Free coins","body":"click","data":{}}]})",
                            "application/json");
        } else {
            // The message with id 5 is dropped for its sender, yet it still moves the position on.
            // If only accepted messages counted, the channel would ask after 4 and get the same
            // foreign message again and again.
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
    // A third poll starts only after the first two answers have been dealt with, so by then the
    // messages have been passed on towards the main thread.
    ASSERT_TRUE(PumpUntil(world, [&] { return polls >= 3; }));
    // One more frame delivers whatever was queued after the last one PumpUntil ran.
    world.Frame(world.fixedStep());
    EXPECT_EQ(token, "pt-1");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(sender, "slots-server");
    EXPECT_EQ(messages[0].body, "Bonus today");
}

}  // namespace
