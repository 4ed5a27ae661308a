#pragma once
// OfflineBackend: an account service that no network reaches, for walking the
// game's screens without a server: every request fails as an unreachable
// service does, answered on the main thread in the next frame; its push
// channel never delivers anything.
#include <memory>
#include <string>
#include <vector>

#include "platform/services/backend_client.h"
#include "platform/services/main_thread_queue.h"
#include "platform/services/push_messaging.h"

namespace platform {
class World;
}

namespace testing_support {

class OfflineBackend : public platform::BackendClient {
public:
    explicit OfflineBackend(std::shared_ptr<platform::MainThreadQueue> mainThread) : mainThread_(std::move(mainThread)) {}
    /// Puts an offline service and a silent push channel into the world.
    static void Install(platform::World& world);

    void Register(const platform::RegisterRequest&, LoginHandler, ErrorHandler onError) override { Fail(onError); }
    void LoginWithEmail(const std::string&, const std::string&, LoginHandler, ErrorHandler onError) override {
        Fail(onError);
    }
    void Logout(DoneHandler, ErrorHandler onError) override { Fail(onError); }
    void SendAccountRecoveryEmail(const std::string&, const std::string&, DoneHandler, ErrorHandler onError) override {
        Fail(onError);
    }
    void UpdateDisplayName(const std::string&, std::function<void(const std::string&)>, ErrorHandler onError) override {
        Fail(onError);
    }
    void UpdatePlayerStatistic(const std::string&, int32_t, DoneHandler, ErrorHandler onError) override { Fail(onError); }
    void GetLeaderboard(const std::string&, int, int, std::function<void(const std::vector<platform::LeaderboardEntry>&)>,
                        ErrorHandler onError) override {
        Fail(onError);
    }
    void ForgetAllCredentials() override {}
    bool IsLoggedIn() const override { return false; }
    std::string PlayerId() const override { return ""; }
    size_t InFlight() const override { return 0; }
    std::string ServerUrl() const override { return "offline:"; }

private:
    void Fail(const ErrorHandler& onError);
    std::shared_ptr<platform::MainThreadQueue> mainThread_;
};

}  // namespace testing_support
