// The service's operations under /v1/: accounts and sessions, password
// recovery, the display name, the "CoinsRanking" statistic and its
// leaderboard, and the push-message channel; beside them the liveness and
// readiness checks and the operator's /metrics. Every answer is JSON (the
// recovery pages and the metrics excepted); every refusal is a 4xx/5xx with
// an error code and a message fit to show the player.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "server/http_server.h"
#include "server/login_throttle.h"
#include "server/mailer.h"
#include "server/metrics.h"
#include "server/password_hasher.h"
#include "server/request_limiter.h"
#include "server/storage.h"

namespace server {

class Api {
public:
    struct Settings {
        std::string senderId = "slots-server";
        std::string publicUrl;  // where the mailed recovery links point
        std::string mailFrom = "slots-server@localhost";
        std::chrono::seconds sessionLifetime{30 * 24 * 3600};
        std::chrono::seconds recoveryLifetime{3600};
        double requestsPerSecond = 30;  // per client address; 0 for no limit
        double burst = 200;
        std::size_t threads = 16;       // workers that run the handlers
        int maxLongPolls = 64;          // push polls held open at once
        std::string trustedProxy;       // its X-Forwarded-For names the client
    };

    Api(Storage& storage, const Mailer& mailer, Settings settings);

    // Routes the server's requests to this API, with its limits and log.
    void Bind(HttpServer& http);
    // Ends the push polls that are waiting, so that a stop does not wait for them.
    void Stop() { stopping_ = true; }

private:
    struct PushPoll;
    using Sync = void (Api::*)(const HttpRequest&, HttpResponse&);

    std::string ClientAddress(const HttpRequest& req) const;
    std::int64_t Authenticate(const HttpRequest& req);

    void Health(const HttpRequest& req, HttpResponse& res);
    void Ready(const HttpRequest& req, HttpResponse& res);
    void MetricsText(const HttpRequest& req, HttpResponse& res);
    void Register(const HttpRequest& req, HttpResponse& res);
    // Fills the answer and how long to hold it back (failed logins are slowed).
    void Login(const HttpRequest& req, HttpResponse& res, std::chrono::milliseconds& holdBack);
    void Logout(const HttpRequest& req, HttpResponse& res);
    void Recovery(const HttpRequest& req, HttpResponse& res);
    void RecoverForm(const HttpRequest& req, HttpResponse& res);
    void Recover(const HttpRequest& req, HttpResponse& res);
    void DisplayName(const HttpRequest& req, HttpResponse& res);
    // Answers once the values are kept (the database may do it later).
    void Statistics(const HttpRequest& req, HttpResponse& res, HttpServer::Done done);
    void Leaderboard(const HttpRequest& req, HttpResponse& res);
    void AroundMe(const HttpRequest& req, HttpResponse& res);
    void Me(const HttpRequest& req, HttpResponse& res);
    void PushRegister(const HttpRequest& req, HttpResponse& res);
    // Checks the poll; nothing when it was answered at once (a refusal).
    std::shared_ptr<PushPoll> StartPushPoll(const HttpRequest& req, HttpResponse& res, HttpServer::Done done);
    // One look for messages; answers or looks again a moment later.
    void PollPush(const std::shared_ptr<PushPoll>& poll);

    std::string StartSession(std::int64_t accountId);
    void SendRecoveryMail(const Account& account);

    Storage& storage_;
    const Mailer& mailer_;
    Settings settings_;
    PasswordHasher hasher_;
    RequestLimiter requests_;
    RequestLimiter recoveryMails_;
    LoginThrottle pairLogins_;     // one account from one address
    LoginThrottle addressLogins_;  // one address, whatever the account
    LoginThrottle accountLogins_;  // one account from everywhere: slowed, never locked
    Metrics metrics_;
    HttpServer* http_ = nullptr;
    std::set<std::string> routes_;
    std::atomic<bool> stopping_{false};
    std::atomic<int> longPolls_{0};
};

}  // namespace server
