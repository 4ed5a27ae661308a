/*
 * Runs the real server program as a child process and checks, over HTTP and through a direct
 * storage handle, how it starts, stops, limits requests, sends mail and shares a database. Most
 * tests start a ServerProcess with options of their own, while others work against the long-lived
 * SharedServer or run the program just to see it fail. Where stored data matters, TestDatabase
 * opens the storage behind the server's data folder, seeds players before the requests and reads
 * back what was kept.
 */
#include <gtest/gtest.h>

#include <signal.h>

#include <atomic>
#include <chrono>
#include <future>
#include <limits>
#include <thread>

#include "server/fake_smtp_relay.h"
#include "server/server_process.h"
#include "server/shared_server.h"
#include "server/test_database.h"

namespace {

using nlohmann::json;
using server_test::ApiClient;
using server_test::ServerProcess;
using server_test::SharedServer;
using server_test::TestDatabase;

TEST(LifecycleTest, SigtermLetsRequestsInFlightFinishThenStops) {
    ServerProcess process;
    ApiClient client(process.Host(), process.Port());
    std::string token = client.Post("/v1/push/register", json::object()).body["pushToken"];
    // The poll blocks while it waits for messages, so it runs on its own thread with its own
    // client and leaves this thread free to stop the server.
    auto poll = std::async(std::launch::async, [&] {
        ApiClient own(process.Host(), process.Port());
        return own.Get("/v1/push/messages?pushToken=" + token + "&wait=25");
    });
    // Gives the poll time to reach the server; if the stop came first, no request would be in
    // flight and the test would prove nothing.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(process.Stop(), 0);
    // The poll asked to wait 25 s, so a stop in under 10 s shows that the server ends the wait
    // early instead of sitting it out.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
    auto answer = poll.get();
    EXPECT_EQ(answer.status, 200) << "the waiting poll got its answer";
    EXPECT_EQ(answer.body["messages"], json::array());
    EXPECT_NE(process.Output().find("slots-server stopped"), std::string::npos) << process.Output();
    // The database was closed cleanly: it opens again with everything in it.
    auto storage = TestDatabase::Open(process.DataDir());
    // The kind depends on the run: without a database URL the tests use SQLite, otherwise
    // PostgreSQL.
    EXPECT_EQ(storage->Kind(), TestDatabase::Url().empty() ? "sqlite" : "postgresql");
}

// Writes are acknowledged only once they are committed: a server killed
// mid-run keeps every value a player was told was kept.
TEST(LifecycleTest, AcknowledgedUpdatesSurviveASigkill) {
    // Thousands of posts come from one address here, so the test starts the server with a rate of
    // 0 to keep 429 answers from ending the loops.
    ServerProcess process({"--rate", "0"});
    std::vector<server_test::SeededPlayer> players;
    {
        // The block closes this handle once the players are seeded, before the writing threads
        // start.
        auto storage = TestDatabase::Open(process.DataDir());
        for (int i = 0; i < 8; ++i) players.push_back(TestDatabase::Seed(*storage, "Killed" + std::to_string(i)));
    }
    std::atomic<int> acknowledged{0};
    std::atomic<bool> killed{false};
    // Each thread writes only its own slot, and the slots are read after the joins, so they need
    // no lock.
    std::vector<int> kept(players.size(), 0);
    std::vector<std::thread> threads;
    for (std::size_t p = 0; p < players.size(); ++p) {
        threads.emplace_back([&, p] {
            ApiClient client(process.Host(), process.Port());
            // The upper bound is far more than is needed: 8 threads could send 160000 updates, and
            // the kill comes at the 3000th acknowledgement.
            for (int value = 1; value <= 20000; ++value) {
                auto answer = client.Post("/v1/statistics", {{"statistics", {{{"name", "CoinsRanking"}, {"value", value}}}}},
                                          players[p].token);
                // Once the server is dead a post no longer returns 200, which is how every thread
                // finds its way out of the loop.
                if (answer.status != 200) break;
                // Recorded only after the 200 has arrived, so the slot holds the highest value
                // this player was told was kept.
                kept[p] = value;
                // The atomic increment gives each thread a different count, so just one of them
                // sees 3000 and sends the signal.
                if (++acknowledged == 3000 && !killed.exchange(true)) kill(process.Pid(), SIGKILL);
            }
        });
    }
    for (auto& thread : threads) thread.join();
    // Guards against an empty success: if the threads gave up before 3000 acknowledgements, no
    // kill took place.
    ASSERT_TRUE(killed);
    auto storage = TestDatabase::Open(process.DataDir());
    // The stored value may be ahead of the acknowledged one, because the kill can fall between the
    // commit and the answer. With 375 acknowledged, a stored 376 is right and 374 is a lost
    // update.
    for (std::size_t p = 0; p < players.size(); ++p)
        EXPECT_GE(storage->Statistic(players[p].id, "CoinsRanking").value_or(0), kept[p]) << "player " << p;
}

TEST(LifecycleTest, ABurstFromOneAddressIsAnswered429WithRetryAfter) {
    ServerProcess process({"--rate", "1", "--burst", "5"});
    ApiClient client(process.Host(), process.Port());
    // These five spend the whole burst of 5, so the sixth request, sent straight after them, is
    // the one refused.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(client.Get("/v1/health").status, 200) << i;
    auto refused = client.Get("/v1/health");
    EXPECT_EQ(refused.status, 429);
    EXPECT_EQ(refused.ErrorCode(), "too_many_requests");
    EXPECT_GE(std::stoi(refused.Header("Retry-After")), 1);
}

TEST(LifecycleTest, WithoutOptionsItServesSqliteFromItsDataFolderOnLoopback) {
    if (!TestDatabase::Url().empty()) GTEST_SKIP() << "the defaults are the SQLite set-up";
    // HOME points to a temporary folder and XDG_DATA_HOME is blanked, so the default data folder
    // falls under .local/share in it and the real user's data stays untouched.
    auto home = ServerProcess::TempDir("home");
    // The default port may be taken on this machine; everything else is default.
    ServerProcess process({}, {"HOME=" + home.string(), "XDG_DATA_HOME="}, false);
    EXPECT_NE(process.Output().find("listening on http://127.0.0.1:"), std::string::npos) << process.Output();
    EXPECT_TRUE(std::filesystem::exists(home / ".local/share/slots-server/slots-server.db"));
    ApiClient client(process.Host(), process.Port());
    EXPECT_EQ(client.Get("/v1/health").body["storage"], "sqlite");
    // The server must have ended before its data folder is removed below.
    EXPECT_EQ(process.Stop(), 0);
    std::filesystem::remove_all(home);
}

TEST(LifecycleTest, ABadDatabaseIsReportedAtStart) {
    // The first address fails on its scheme, the second on connecting to port 1, where
    // connect_timeout=2 keeps the wait short.
    for (const std::string& db : {std::string("mysql://nowhere"),
                                  std::string("postgresql://nobody@127.0.0.1:1/none?connect_timeout=2")}) {
        auto result = ServerProcess::Run({SLOTS_SERVER_BINARY, "--port", "0", "--db", db});
        EXPECT_EQ(result.exitCode, 1) << result.output;
        EXPECT_NE(result.output.find("slots-server: "), std::string::npos) << result.output;
        // The port must not be announced before the database is known to work.
        EXPECT_EQ(result.output.find("listening"), std::string::npos) << result.output;
    }
}

TEST(LifecycleTest, DeleteAccountRemovesThePlayerFromTheLeaderboard) {
    auto& storage = SharedServer::Storage();
    // Both players get the highest possible score so that they rank at the top. With a low score,
    // the deleted one could be missing from the 100 entries merely because of its rank.
    auto gone = TestDatabase::Seed(storage, "Leaving", std::numeric_limits<std::int32_t>::max());
    auto stays = TestDatabase::Seed(storage, "Staying", std::numeric_limits<std::int32_t>::max());
    std::string upper = gone.email;
    // The upper-case form checks that the command finds the account whatever the case of the
    // address. The cast is needed because toupper is undefined for negative char values.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    auto result = SharedServer::Process().Command({"delete-account", "--email", upper});
    EXPECT_EQ(result.exitCode, 0) << result.output;
    auto client = SharedServer::Client();
    EXPECT_EQ(client.Get("/v1/me", gone.token).status, 401);
    auto board = client.Get("/v1/leaderboard?statistic=CoinsRanking&max=100", stays.token);
    bool listed = false;
    // The API gives player ids as strings while the storage uses numbers, hence the conversion.
    for (const auto& entry : board.body["entries"]) listed |= entry["playerId"] == std::to_string(gone.id);
    EXPECT_FALSE(listed);
    EXPECT_FALSE(storage.Statistic(gone.id, "CoinsRanking"));
    EXPECT_EQ(storage.Statistic(stays.id, "CoinsRanking"), std::numeric_limits<std::int32_t>::max());

    auto again = SharedServer::Process().Command({"delete-account", "--email", gone.email});
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_NE(again.output.find("no account"), std::string::npos) << again.output;
    // The text must be treated as an address that matches no account; the request after it shows
    // that the accounts table still answers.
    EXPECT_NE(SharedServer::Process().Command({"delete-account", "--email", "'; DROP TABLE accounts;--"}).exitCode, 0);
    EXPECT_EQ(client.Get("/v1/me", stays.token).status, 200);
}

}  // namespace

namespace {

TEST(LifecycleTest, TwoServerProcessesOnOneDatabaseServeTheSamePlayers) {
    auto& first = SharedServer::Process();
    std::vector<std::string> sameStorage;
    // With SQLite the second server has to be pointed at the first one's file, or it would open a
    // database in its own folder.
    if (TestDatabase::Url().empty()) sameStorage = {"--db", "sqlite:" + (first.DataDir() / "slots-server.db").string()};
    ServerProcess second(sameStorage);
    ApiClient a = SharedServer::Client();
    ApiClient b(second.Host(), second.Port());
    std::string email = TestDatabase::UniqueEmail("twice");
    for (char& c : email) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    auto reg = a.Post("/v1/register", {{"email", email}, {"password", "shared-pass"}, {"username", "Both"},
                                       {"displayName", "Both"}, {"requireBoth", true}});
    ASSERT_EQ(reg.status, 200) << reg.text;
    std::string token = reg.body["sessionToken"];
    // The token was issued by the first server and is accepted by the second, so sessions must
    // live in the database and not in one process.
    EXPECT_EQ(b.Post("/v1/statistics", {{"statistics", {{{"name", "CoinsRanking"}, {"value", 99}}}}}, token).status, 200);
    EXPECT_EQ(SharedServer::Storage().Statistic(std::stoll(reg.body["playerId"].get<std::string>()), "CoinsRanking"),
              99);
    // This opens a second session through one server, which is then ended through the other.
    auto login = b.Post("/v1/login", {{"email", email}, {"password", "shared-pass"}});
    ASSERT_EQ(login.status, 200);
    EXPECT_EQ(a.Post("/v1/logout", json::object(), login.body["sessionToken"]).status, 200);
    EXPECT_EQ(b.Get("/v1/me", login.body["sessionToken"]).status, 401) << "a logout on one ends it on all";
    // The session from the registration is a separate one, so it outlives the logout.
    EXPECT_EQ(b.Get("/v1/me", token).status, 200);
}

}  // namespace


namespace {

TEST(LifecycleTest, RecoveryMailGoesToAConfiguredRelay) {
    // The relay comes first because its port goes into the server's options; being declared first,
    // it also outlives the server.
    server_test::FakeSmtpRelay relay;
    ServerProcess process({"--smtp-url", "smtp://127.0.0.1:" + std::to_string(relay.Port()), "--mail-from",
                           "noreply@slots.example", "--public-url", "https://slots.example/"});
    auto player = TestDatabase::Seed(*TestDatabase::Open(process.DataDir()), "Relayed");
    ApiClient client(process.Host(), process.Port());
    auto answer = client.Post("/v1/recovery", {{"email", player.email}, {"titleId", "slots"}});
    ASSERT_EQ(answer.status, 200) << answer.text;
    // The mail is looked for as soon as the answer is in, so the test relies on the server handing
    // it over before it replies.
    auto mails = relay.Mails();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].from, "noreply@slots.example");
    EXPECT_EQ(mails[0].recipients, std::vector<std::string>{player.email});
    EXPECT_NE(mails[0].data.find("To: " + player.email + "\r\n"), std::string::npos) << mails[0].data;
    // The public URL was given with a trailing slash, yet the link must have a single slash before
    // v1.
    EXPECT_NE(mails[0].data.find("https://slots.example/v1/recover?token="), std::string::npos) << mails[0].data;
    // With a relay configured, no mail may be put in the data folder instead.
    EXPECT_FALSE(std::filesystem::exists(process.DataDir() / "outbox"));
}

TEST(LifecycleTest, ARelayThatIsDownIsAClearError) {
    ServerProcess process({"--smtp-url", "smtp://127.0.0.1:1"});
    auto player = TestDatabase::Seed(*TestDatabase::Open(process.DataDir()), "Unlucky");
    ApiClient client(process.Host(), process.Port());
    auto answer = client.Post("/v1/recovery", {{"email", player.email}, {"titleId", "slots"}});
    EXPECT_EQ(answer.status, 503);
    EXPECT_EQ(answer.ErrorCode(), "mail_unavailable");
}

TEST(LifecycleTest, ServesHttpsWithACertificate) {
    auto dir = ServerProcess::TempDir("tls");
    // Makes a self-signed certificate for one day. The address is listed as a subject alternative
    // name because the client checks it against the IP it connects to, and -nodes leaves the key
    // without a passphrase.
    auto made = ServerProcess::Run({"/usr/bin/env", "openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes",
                                    "-keyout", (dir / "key.pem").string(), "-out", (dir / "cert.pem").string(),
                                    "-days", "1", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"});
    if (made.exitCode != 0) GTEST_SKIP() << "no openssl program to make a test certificate: " << made.output;
    ServerProcess process({"--tls-cert", (dir / "cert.pem").string(), "--tls-key", (dir / "key.pem").string()});
    EXPECT_EQ(process.BaseUrl().rfind("https://", 0), 0u) << process.BaseUrl();
    httplib::SSLClient client(process.Host(), process.Port());
    // A self-signed certificate is its own issuer, so naming it as the CA lets verification
    // succeed.
    client.set_ca_cert_path((dir / "cert.pem").c_str());
    client.enable_server_certificate_verification(true);
    auto answer = client.Get("/v1/health");
    ASSERT_TRUE(answer) << httplib::to_string(answer.error());
    EXPECT_EQ(answer->status, 200);
    EXPECT_EQ(ApiClient(process.Host(), process.Port()).Get("/v1/health").status, 0) << "no plain HTTP on it";
    std::filesystem::remove_all(dir);
}

}  // namespace

namespace {

TEST(LifecycleTest, BehindATrustedProxyTheForwardedAddressIsTheClient) {
    // At a rate of 0.01 next to nothing is regained during the test, so each address has just its
    // burst of 2.
    ServerProcess process({"--rate", "0.01", "--burst", "2", "--trusted-proxy", "127.0.0.1"});
    httplib::Client client(process.Host(), process.Port());
    auto from = [&](const std::string& forwarded) {
        auto res = client.Get("/v1/health", {{"X-Forwarded-For", forwarded}});
        return res ? res->status : 0;
    };
    EXPECT_EQ(from("203.0.113.7"), 200);
    EXPECT_EQ(from("198.51.100.1, 203.0.113.7"), 200) << "the proxy's own entry, the last, counts";
    EXPECT_EQ(from("203.0.113.7"), 429);
    EXPECT_EQ(from("203.0.113.8"), 200);

    ServerProcess direct({"--rate", "0.01", "--burst", "2"});
    httplib::Client other(direct.Host(), direct.Port());
    for (const char* forwarded : {"203.0.113.1", "203.0.113.2"})
        EXPECT_EQ(other.Get("/v1/health", {{"X-Forwarded-For", forwarded}})->status, 200);
    EXPECT_EQ(other.Get("/v1/health", {{"X-Forwarded-For", "203.0.113.3"}})->status, 429)
        << "without a trusted proxy the header names nobody";
}

}  // namespace
