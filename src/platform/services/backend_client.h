#pragma once
// BackendClient: the game's account and leaderboard service. Every request
// takes a success and an error handler; the answer arrives later, on the
// world's main thread (drained once per frame), never inside the call. The
// client holds the session of the account it last logged into: its token is
// sent with the requests that touch the account, and is forgotten locally by
// ForgetAllCredentials.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// A failed request: the HTTP status (0 when no answer came), the service's
/// short code and its message, fit to show to the player.
struct BackendError {
    int status = 0;
    std::string code;
    std::string message;
    std::string detail;  // what went wrong underneath, for the log only
    /// The full report for the diagnostic log.
    std::string Report() const;
};

struct PlayerProfile {
    std::string displayName;
    std::string country;  // two-letter code, "" when unknown
};

struct LoginResult {
    std::string sessionToken;
    std::string playerId;
    PlayerProfile profile;
};

struct LeaderboardEntry {
    int position = 0;  // 0-based, as the service ranks
    std::string playerId;
    std::optional<std::string> displayName;  // absent when the player has none
    int32_t value = 0;
    std::string country;  // two-letter code, "" when unknown
};

struct RegisterRequest {
    std::string email, password, username, displayName;
    bool requireBoth = true;
    std::string country;  // "" sends none
};

class BackendClient {
public:
    using ErrorHandler = std::function<void(const BackendError&)>;
    using LoginHandler = std::function<void(const LoginResult&)>;
    using DoneHandler = std::function<void()>;

    virtual ~BackendClient() = default;

    virtual void Register(const RegisterRequest& request, LoginHandler onSuccess, ErrorHandler onError) = 0;
    virtual void LoginWithEmail(const std::string& email, const std::string& password, LoginHandler onSuccess,
                                ErrorHandler onError) = 0;
    /// Revokes the session on the service and forgets it here.
    virtual void Logout(DoneHandler onSuccess, ErrorHandler onError) = 0;
    virtual void SendAccountRecoveryEmail(const std::string& email, const std::string& titleId, DoneHandler onSuccess,
                                          ErrorHandler onError) = 0;
    virtual void UpdateDisplayName(const std::string& displayName, std::function<void(const std::string&)> onSuccess,
                                   ErrorHandler onError) = 0;
    /// Submits one statistic. Submissions of the same statistic that are still
    /// waiting to be sent are merged: only the latest value goes out, and every
    /// merged caller's handler gets that request's outcome.
    virtual void UpdatePlayerStatistic(const std::string& name, int32_t value, DoneHandler onSuccess,
                                       ErrorHandler onError) = 0;
    virtual void GetLeaderboard(const std::string& statistic, int start, int maxResults,
                                std::function<void(const std::vector<LeaderboardEntry>&)> onSuccess,
                                ErrorHandler onError) = 0;
    /// The logged-in player's 0-based place on the statistic's leaderboard,
    /// also past the first page; nothing when the player has no value.
    virtual void GetPlayerPosition(const std::string& statistic, std::function<void(std::optional<int>)> onSuccess,
                                   ErrorHandler onError) = 0;

    /// Forgets the session locally (nothing is sent).
    virtual void ForgetAllCredentials() = 0;
    virtual bool IsLoggedIn() const = 0;
    /// The backend id of the logged-in player, "" when none.
    virtual std::string PlayerId() const = 0;
    /// Requests sent or waiting whose answers have not yet been handed to the main thread.
    virtual size_t InFlight() const = 0;
    /// The service's address.
    virtual std::string ServerUrl() const = 0;

    /// The offline client (RecordingBackendClient), answering on the current world's main thread;
    /// only the game program installs the networked one.
    static std::shared_ptr<BackendClient> MakeDefault();
};

}  // namespace platform
