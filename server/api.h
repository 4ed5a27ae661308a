// The service's operations under /v1/: accounts and sessions, password
// recovery, the display name, the "CoinsRanking" statistic and its
// leaderboard, and the push-message channel. Every answer is JSON (the
// recovery pages excepted); every refusal is a 4xx/5xx with an error code and
// a message fit to show the player.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>

#include "server/login_throttle.h"
#include "server/mailer.h"
#include "server/password_hasher.h"
#include "server/request_limiter.h"
#include "server/storage.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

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
        std::size_t threads = 16;       // for requests other than push polls
        int maxLongPolls = 64;          // push polls held open at once
        std::string trustedProxy;       // its X-Forwarded-For names the client
    };

    Api(Storage& storage, const Mailer& mailer, Settings settings);

    // Sets up the server (threads, limits, routes) to answer with this API.
    void Bind(httplib::Server& http);
    // Ends the push polls that are waiting, so that a stop does not wait for them.
    void Stop() { stopping_ = true; }

private:
    std::string ClientAddress(const httplib::Request& req) const;
    std::int64_t Authenticate(const httplib::Request& req);

    void Health(const httplib::Request& req, httplib::Response& res);
    void Register(const httplib::Request& req, httplib::Response& res);
    void Login(const httplib::Request& req, httplib::Response& res);
    void Logout(const httplib::Request& req, httplib::Response& res);
    void Recovery(const httplib::Request& req, httplib::Response& res);
    void RecoverForm(const httplib::Request& req, httplib::Response& res);
    void Recover(const httplib::Request& req, httplib::Response& res);
    void DisplayName(const httplib::Request& req, httplib::Response& res);
    void Statistics(const httplib::Request& req, httplib::Response& res);
    void Leaderboard(const httplib::Request& req, httplib::Response& res);
    void Me(const httplib::Request& req, httplib::Response& res);
    void PushRegister(const httplib::Request& req, httplib::Response& res);
    void PushMessages(const httplib::Request& req, httplib::Response& res);

    std::string StartSession(std::int64_t accountId);
    void SendRecoveryMail(const Account& account);

    Storage& storage_;
    const Mailer& mailer_;
    Settings settings_;
    PasswordHasher hasher_;
    RequestLimiter requests_;
    RequestLimiter recoveryMails_;
    LoginThrottle accountLogins_;
    LoginThrottle addressLogins_;
    std::atomic<bool> stopping_{false};
    std::atomic<int> longPolls_{0};
};

}  // namespace server
