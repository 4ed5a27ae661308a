#pragma once
// HttpBackendClient: the backend client over HTTP with JSON bodies (the
// service's "/v1/" operations). Requests go out on a few worker connections,
// each with timeouts, an overall deadline and a cap on the answer's size, so
// a slow request never holds up the ones after it; each answer is read there
// and handed, with its handler, to the main-thread queue, where the session
// is updated before the handler runs. A service that cannot be reached,
// answers too late or too much, or answers something unreadable becomes an
// error with a message fit for the player.
#include <atomic>
#include <memory>
#include <string>

#include "platform/services/backend_client.h"
#include "platform/services/http_worker.h"
#include "platform/services/main_thread_queue.h"

namespace platform {

class HttpBackendClient : public BackendClient {
public:
    /// Requests that may be on the wire at once.
    static constexpr size_t kConnections = 4;

    HttpBackendClient(std::unique_ptr<HttpTransport> transport, std::shared_ptr<MainThreadQueue> mainThread);
    /// Over sockets: an HttpWorker with kConnections connections.
    HttpBackendClient(std::string serverUrl, std::shared_ptr<MainThreadQueue> mainThread,
                      HttpWorker::Timeouts timeouts = {})
        : HttpBackendClient(std::make_unique<HttpWorker>(std::move(serverUrl), timeouts, kConnections),
                            std::move(mainThread)) {}

    void Register(const RegisterRequest& request, LoginHandler onSuccess, ErrorHandler onError) override;
    void LoginWithEmail(const std::string& email, const std::string& password, LoginHandler onSuccess,
                        ErrorHandler onError) override;
    void Logout(DoneHandler onSuccess, ErrorHandler onError) override;
    void SendAccountRecoveryEmail(const std::string& email, const std::string& titleId, DoneHandler onSuccess,
                                  ErrorHandler onError) override;
    void UpdateDisplayName(const std::string& displayName, std::function<void(const std::string&)> onSuccess,
                           ErrorHandler onError) override;
    void UpdatePlayerStatistic(const std::string& name, int32_t value, DoneHandler onSuccess,
                               ErrorHandler onError) override;
    void GetLeaderboard(const std::string& statistic, int start, int maxResults,
                        std::function<void(const std::vector<LeaderboardEntry>&)> onSuccess,
                        ErrorHandler onError) override;
    void GetPlayerPosition(const std::string& statistic, std::function<void(std::optional<int>)> onSuccess,
                           ErrorHandler onError) override;

    void ForgetAllCredentials() override;
    bool IsLoggedIn() const override { return !session_->token.empty(); }
    std::string PlayerId() const override { return session_->playerId; }
    size_t InFlight() const override { return *inFlight_; }
    std::string ServerUrl() const override { return worker_->baseUrl(); }

private:
    struct Session {
        std::string token;
        std::string playerId;
    };
    /// What the worker made of an answer: a value for the success handler, or an error.
    template <class T>
    struct Outcome;
    /// Sends a call; `read` turns a 200 body into T on the worker thread (throwing on a
    /// body it cannot read); `deliver` runs on the main thread.
    template <class T, class Read, class Deliver>
    void Send(HttpCall call, Read read, Deliver deliver, ErrorHandler onError, std::string mergeKey = {});
    void LoginCall(HttpCall call, LoginHandler onSuccess, ErrorHandler onError);

    std::shared_ptr<MainThreadQueue> mainThread_;
    std::shared_ptr<Session> session_ = std::make_shared<Session>();
    std::shared_ptr<std::atomic<size_t>> inFlight_ = std::make_shared<std::atomic<size_t>>(0);
    std::unique_ptr<HttpTransport> worker_;
};

}  // namespace platform
