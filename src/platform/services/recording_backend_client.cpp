/*
 * Stands in for the account service by turning every request down. Each request method builds a
 * text line and passes it with its error handler to Refuse, which records the line at once and
 * posts the error to the main thread queue. The success handlers are left unnamed because nothing
 * here calls them.
 */
#include "platform/services/recording_backend_client.h"

#include "platform/scene/world.h"

namespace platform {

// The client shares the current world's queue, so its answers arrive when that world drains it.
std::shared_ptr<BackendClient> BackendClient::MakeDefault() {
    return std::make_shared<RecordingBackendClient>(World::Current().mainThread());
}

RecordingBackendClient::RecordingBackendClient(std::shared_ptr<MainThreadQueue> mainThread)
    : mainThread_(std::move(mainThread)) {}

// The line is in calls_ as soon as the request returns, while the error waits for the next drain.
// InFlight counts the requests between those two moments.
void RecordingBackendClient::Refuse(std::string call, ErrorHandler onError) {
    calls_.push_back(std::move(call));
    ++*inFlight_;
    // The count is held by the answer too: a client gone before the frame that
    // drains it leaves nothing dangling.
    mainThread_->Post([inFlight = inFlight_, onError = std::move(onError)] {
        // Counted down before the handler runs, and also when there is none, so a handler that
        // reads InFlight no longer sees its own request.
        --*inFlight;
        if (!onError) return;
        BackendError e;
        e.code = "offline";
        e.message = "Cannot reach the game server. You are playing as a guest.";
        e.detail = "no game server is set up for this game";
        onError(e);
    });
}

void RecordingBackendClient::Register(const RegisterRequest& request, LoginHandler, ErrorHandler onError) {
    Refuse("register " + request.email + " " + request.username, std::move(onError));
}

// The password parameter stays unnamed and out of the recorded line.
void RecordingBackendClient::LoginWithEmail(const std::string& email, const std::string&, LoginHandler,
                                            ErrorHandler onError) {
    Refuse("login " + email, std::move(onError));
}

void RecordingBackendClient::Logout(DoneHandler, ErrorHandler onError) { Refuse("logout", std::move(onError)); }

void RecordingBackendClient::SendAccountRecoveryEmail(const std::string& email, const std::string& titleId,
                                                      DoneHandler, ErrorHandler onError) {
    Refuse("recovery " + email + " " + titleId, std::move(onError));
}

void RecordingBackendClient::UpdateDisplayName(const std::string& displayName,
                                               std::function<void(const std::string&)>, ErrorHandler onError) {
    Refuse("display-name " + displayName, std::move(onError));
}

void RecordingBackendClient::UpdatePlayerStatistic(const std::string& name, int32_t value, DoneHandler,
                                                   ErrorHandler onError) {
    Refuse("statistic " + name + " " + std::to_string(value), std::move(onError));
}

void RecordingBackendClient::GetLeaderboard(const std::string& statistic, int start, int maxResults,
                                            std::function<void(const std::vector<LeaderboardEntry>&)>,
                                            ErrorHandler onError) {
    // Start comes before the maximum: start 0 with 10 results ends the line in "0 10".
    Refuse("leaderboard " + statistic + " " + std::to_string(start) + " " + std::to_string(maxResults),
           std::move(onError));
}

void RecordingBackendClient::GetPlayerPosition(const std::string& statistic, std::function<void(std::optional<int>)>,
                                               ErrorHandler onError) {
    Refuse("position " + statistic, std::move(onError));
}

// A local call with no answer to give: it is recorded without going through Refuse, so InFlight
// does not change.
void RecordingBackendClient::ForgetAllCredentials() { calls_.push_back("forget-credentials"); }

}  // namespace platform
