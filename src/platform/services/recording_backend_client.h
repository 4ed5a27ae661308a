#pragma once
// RecordingBackendClient: the offline account service, the default of every
// world that is not given a networked one. It talks to no one: each request
// is kept in order as a line ("login a@b.cd", "statistic CoinsRanking 500", ...;
// never a password) and answered on the main thread, during a later frame,
// with the error a player sees when the game server cannot be reached. Nobody
// is ever logged in.
#include <memory>
#include <string>
#include <vector>

#include "platform/services/backend_client.h"
#include "platform/services/main_thread_queue.h"

namespace platform {

class RecordingBackendClient : public BackendClient {
public:
    explicit RecordingBackendClient(std::shared_ptr<MainThreadQueue> mainThread);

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
    bool IsLoggedIn() const override { return false; }
    std::string PlayerId() const override { return {}; }
    size_t InFlight() const override { return *inFlight_; }
    std::string ServerUrl() const override { return "(offline)"; }

    /// Every request and local call, one line each, in order.
    const std::vector<std::string>& calls() const { return calls_; }

private:
    /// Records `call` and hands the offline error to `onError` on the main thread.
    void Refuse(std::string call, ErrorHandler onError);

    std::shared_ptr<MainThreadQueue> mainThread_;
    std::shared_ptr<size_t> inFlight_ = std::make_shared<size_t>(0);
    std::vector<std::string> calls_;
};

}  // namespace platform
