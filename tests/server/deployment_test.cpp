/*
 * Runs two server processes behind a real nginx with TLS, kills one under load and checks in the
 * database that writes answered with 200 were kept. Player threads write through nginx and repeat
 * a request that got no usable answer, while a shared count of acknowledgements picks the moment
 * of the kill. The stored values are compared only after the threads have joined. PostgreSQL is
 * stopped last, because the comparison still needs it.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <thread>

#include "server/server_process.h"
#include "server/test_database.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using server_test::ServerProcess;
using server_test::TestDatabase;

constexpr const char* kNginx = "/usr/sbin/nginx";

// Binding to port 0 lets the kernel choose a port, which getsockname then reads back. The socket
// is closed before returning so that nginx can bind the same number.
int FreePort() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    close(fd);
    return ntohs(address.sin_port);
}

// The search resumes behind the inserted text, so a replacement that contains the pattern is not
// replaced again. Replacing {{X}} by 12 in a{{X}}b matches at 1 and searches on from 3. The
// pattern must not be empty, since that matches everywhere.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// nginx from the deployment's own configuration, in the foreground; stopped
// when the test ends.
class Nginx {
public:
    Nginx(const std::filesystem::path& prefix, const std::string& config) : prefix_(prefix) {
        // The user directive belongs at the top level of the configuration and matters only when
        // the master runs as root, so it is put in front just then. The temporary stream closes at
        // the end of the statement, so the file is complete before the fork.
        std::ofstream(prefix / "nginx.conf") << (geteuid() == 0 ? "user nobody nogroup;\n" : "") << config;
        pid_ = fork();
        if (pid_ == 0) {
            // With the daemon off, the nginx master stays the forked process itself, so pid_ is
            // the process the destructor has to signal.
            execl(kNginx, kNginx, "-p", prefix.c_str(), "-c", (prefix / "nginx.conf").c_str(), "-g", "daemon off;",
                  static_cast<char*>(nullptr));
            // Reached only if execl fails. _exit ends the child without running the exit handlers
            // or flushing the buffers it copied from the test process.
            _exit(127);
        }
    }
    ~Nginx() {
        kill(pid_, SIGQUIT);
        // SIGQUIT asks nginx for a graceful stop. waitpid returns 0 while the child still runs, so
        // this waits at most 100 times 50 ms, or 5 s.
        for (int i = 0; i < 100 && waitpid(pid_, nullptr, WNOHANG) == 0; ++i) std::this_thread::sleep_for(50ms);
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    // Gives an empty string when nginx has not written the log.
    std::string ErrorLog() const {
        std::ifstream in(prefix_ / "error.log");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    std::filesystem::path prefix_;
    pid_t pid_ = -1;
};

// A player's writes as the game sends them, through nginx: each repeated
// while the answer says to try again (no answer, 502, 503, 504).
class Player {
public:
    Player(int port, const std::filesystem::path& ca, std::string email)
        : client_("127.0.0.1", port), email_(std::move(email)) {
        // The test's self-signed certificate is its own authority, so verification stays on
        // without touching the system's certificates.
        client_.set_ca_cert_path(ca.c_str());
        client_.enable_server_certificate_verification(true);
        client_.set_connection_timeout(5);
        client_.set_read_timeout(20);
    }

    // The final status; retries and what they saw are counted.
    int Send(const std::string& path, const json& body) {
        for (int attempt = 0; attempt < 20; ++attempt) {
            httplib::Headers headers;
            if (!token_.empty()) headers.emplace("Authorization", "Bearer " + token_);
            auto res = client_.Post(path.c_str(), headers, body.dump(), "application/json");
            // A refused connection, a timeout or a connection cut off midway gives no result,
            // counted here as status 0 and repeated like a 502. The sender can't tell whether such
            // a write was stored, so the same body goes out again.
            int status = res ? res->status : 0;
            // Registration and login answers carry the session token for later requests; an answer
            // without one leaves the old token in place.
            if (status == 200 && path != "/v1/statistics") token_ = json::parse(res->body).value("sessionToken", token_);
            if (status != 0 && status != 502 && status != 503 && status != 504) return status;
            ++retries;
            std::this_thread::sleep_for(100ms);
        }
        // Twenty attempts without a final answer; -1 can't be mistaken for an HTTP status.
        return -1;
    }

    // Registers; a repeat that finds the e-mail taken logs in instead.
    bool Register() {
        json registration = {{"email", email_}, {"password", "deploy-pass"}, {"username", "Deployed"},
                             {"displayName", "Deployed"}, {"requireBoth", true}};
        int status = Send("/v1/register", registration);
        // If the server stores the account but dies before answering, the repeat gets 409. Logging
        // in with the same password then yields the token that the lost answer held.
        if (status == 409) status = Send("/v1/login", {{"email", email_}, {"password", "deploy-pass"}});
        return status == 200;
    }

    const std::string& Email() const { return email_; }
    int retries = 0;

private:
    httplib::SSLClient client_;
    std::string email_;
    std::string token_;
};

TEST(DeploymentTest, TwoServersBehindNginxOnPostgresqlLoseNoAcknowledgedWriteWhenOneIsKilled) {
    // It stops its PostgreSQL at the end: only on a cluster of its own.
    if (TestDatabase::Url().empty() || !std::getenv("SLOTS_TEST_PG_STOP") || !std::getenv("SLOTS_TEST_DEPLOYMENT"))
        GTEST_SKIP() << "runs on a PostgreSQL cluster of its own (the server_deployment test)";
    if (!std::filesystem::exists(kNginx)) GTEST_SKIP() << "nginx is not installed (Debian package nginx-light)";
    auto prefix = ServerProcess::TempDir("nginx");
    auto made = ServerProcess::Run({"/usr/bin/env", "openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes",
                                    "-keyout", (prefix / "key.pem").string(), "-out", (prefix / "cert.pem").string(),
                                    "-days", "1", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"});
    ASSERT_EQ(made.exitCode, 0) << made.output;

    std::vector<std::string> options = {"--trusted-proxy", "127.0.0.1", "--rate", "0"};
    ServerProcess first(options);
    ServerProcess second(options);
    std::ifstream in(std::string(SLOTS_SOURCE_DIR) + "/server/deploy/nginx.conf");
    std::stringstream config;
    config << in.rdbuf();
    int port = FreePort();
    std::string servers;
    // After one failed attempt nginx leaves a server out for 5 s, so requests go to the survivor
    // instead of trying the dead one each time.
    for (auto* server : {&first, &second})
        servers += "server 127.0.0.1:" + std::to_string(server->Port()) + " max_fails=1 fail_timeout=5s;\n        ";
    std::string filled = config.str();
    for (const auto& [key, value] : std::vector<std::pair<std::string, std::string>>{
             {"{{PREFIX}}", prefix.string()},
             {"{{LISTEN}}", "127.0.0.1:" + std::to_string(port)},
             {"{{CERT}}", (prefix / "cert.pem").string()},
             {"{{KEY}}", (prefix / "key.pem").string()},
             {"{{WEB_ROOT}}", (prefix / "web").string()},
             {"{{SERVERS}}", servers},
             {"{{RATE}}", "2000"},
             {"{{BURST}}", "2000"}})
        filled = Replace(filled, key, value);
    Nginx nginx(prefix, filled);
    bool up = false;
    // Polls for about 10 s. A 200 here needs both nginx and a server behind it, and the
    // certificate is not what is being tested yet.
    for (int i = 0; i < 100 && !up; ++i) {
        httplib::SSLClient probe("127.0.0.1", port);
        probe.enable_server_certificate_verification(false);
        auto res = probe.Get("/v1/health");
        up = res && res->status == 200;
        if (!up) std::this_thread::sleep_for(100ms);
    }
    ASSERT_TRUE(up) << nginx.ErrorLog();

    // Six players register and send rising balances; one server is killed
    // once a third of the writes are acknowledged.
    constexpr int kPlayers = 6, kUpdates = 40;
    std::atomic<int> acknowledged{0};
    std::atomic<bool> killed{false};
    std::mutex mutex;
    std::vector<std::string> failures;
    // Sized before the threads start, and each thread writes only its own element, so no lock is
    // needed; the mutex guards failures. The number is -1 until registration succeeds, then 0,
    // then the last value answered with 200.
    std::vector<std::pair<std::string, int>> lastAcknowledged(kPlayers);
    std::atomic<int> retries{0};
    std::vector<std::thread> threads;
    for (int p = 0; p < kPlayers; ++p) {
        // p is captured by value because the loop goes on changing it; the rest is shared by
        // reference and outlives the threads, which are joined below.
        threads.emplace_back([&, p] {
            std::string email = TestDatabase::UniqueEmail("deployed");
            // The address is looked up in storage later, and InputRules::Email hands addresses on
            // in lower case.
            for (char& c : email) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            Player player(port, prefix / "cert.pem", email);
            lastAcknowledged[p] = {email, -1};
            if (!player.Register()) {
                std::lock_guard lock(mutex);
                failures.push_back("registration of " + email);
                return;
            }
            lastAcknowledged[p].second = 0;
            ++acknowledged;
            for (int value = 1; value <= kUpdates; ++value) {
                int status = player.Send("/v1/statistics", {{"statistics", {{{"name", "CoinsRanking"}, {"value", value}}}}});
                if (status != 200) {
                    std::lock_guard lock(mutex);
                    failures.push_back("update " + std::to_string(value) + ": " + std::to_string(status));
                    break;
                }
                lastAcknowledged[p].second = value;
                // The threshold is 6 * 40 / 3 = 80 acknowledgements, registrations included.
                // Several threads can pass it together; exchange lets only the first one send the
                // signal.
                if (++acknowledged >= kPlayers * kUpdates / 3 && !killed.exchange(true)) kill(first.Pid(), SIGKILL);
                std::this_thread::sleep_for(5ms);
            }
            retries += player.retries;
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_TRUE(killed);
    // GoogleTest evaluates the message only when the check fails, so front() is not called on an
    // empty vector.
    EXPECT_TRUE(failures.empty()) << failures.front() << " (" << failures.size() << " in all)";

    // Every acknowledged write is in the database.
    auto storage = TestDatabase::Open(second.DataDir());
    for (const auto& [email, value] : lastAcknowledged) {
        auto account = storage->AccountByEmail(email);
        ASSERT_TRUE(account) << email;
        // More than the acknowledged value is allowed: if 17 was the last one answered and 18 was
        // stored but its answers were lost, 18 is still correct.
        EXPECT_GE(storage->Statistic(account->id, "CoinsRanking").value_or(-1), value) << email;
    }
    std::cout << "retries seen by the players: " << retries << "\n";

    // Readiness follows the database; liveness the process.
    httplib::Client direct(second.Host(), second.Port());
    EXPECT_EQ(direct.Get("/v1/ready")->status, 200);
    ASSERT_EQ(std::system(std::getenv("SLOTS_TEST_PG_STOP")), 0);
    auto ready = direct.Get("/v1/ready");
    ASSERT_TRUE(ready);
    EXPECT_EQ(ready->status, 503) << ready->body;
    EXPECT_EQ(direct.Get("/v1/health")->status, 200);
    std::filesystem::remove_all(prefix);
}

}  // namespace
