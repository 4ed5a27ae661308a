#pragma once
// AccountController: the lobby's account panel. The player may register with
// e-mail, password and a name, log in and out, have a password-reset e-mail
// sent and change the display name; a returning player is logged in at start
// with the saved e-mail and password. Every login and registration submits
// the coin balance as the player's leaderboard score. The first controller
// survives scene loads; a later one works on its own scene's widgets.
//
// The password lives only in the desktop's credential storage: never in the
// preference store (a value found there under "Password" is moved once),
// never shown unmasked and never logged.
#include <cstdint>
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"
#include "platform/services/backend_client.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"

namespace game {

class AccountController : public platform::Component {
public:
    static inline thread_local platform::Ref<AccountController> instance;
    /// The player is logged in during this run.
    static inline thread_local bool HasLogedIn = false;
    /// The current display name.
    static inline thread_local std::string username;

    platform::Ref<platform::InputField> emailInput, passwordInput, usernameInput;
    platform::Ref<platform::Text> messageText, usernameText, loginBtnText;
    platform::Ref<platform::GameObject> LoginPanel, ThemesPanel;
    platform::Ref<platform::Image> IconImage;
    platform::Ref<platform::GameObject> IconImageGreen;
    platform::Ref<platform::Button> loginButton;
    platform::Ref<platform::Text> leaderboardPositionText;
    /// The game's title on the backend service, sent with a recovery request.
    std::string titleId = "slots";

    /// The current account's credentials.
    std::string email, password;

    void Awake() override;
    void OnEnable() override;
    void Start() override;

    void RegisterButton();
    void LoginButton();
    /// As LoginButton, showing the green marker at once.
    void Login();
    void LoginStart();
    void ResetPasswordButton();
    void UpdateUsernameButton();
    void UpdateUsername();
    void GoToLeaderboard();
    void LogButton();
    void LoginOrLogoutButton();
    void ClearAllCredentials();
    void OnLogin();
    void OnLogout();
    void OnPlayerLoggedIn();
    void OnUserLoggedIn();
    bool IsLoggedIn();

    void SavePrefs(const std::string& email, const std::string& password);
    void SavePrefs(const std::string& email, const std::string& password, const std::string& username);

    /// Submits the score as the "CoinsRanking" statistic.
    void SendLeaderboard(int32_t cumulativeScore);
    void UpdateCumulativeLeaderboardScore(int32_t levelScore);
    void UpdateLeaderboardPosition(int playerRank);

private:
    void OnLoginSuccessStart(const platform::LoginResult& result);
    void OnLoginSuccess(const platform::LoginResult& result);
    void OnRegisterSuccess();
    void OnUsernameUpdated(const std::string& stored);
    void RequestDisplayName(const std::string& name);
    /// The error handler of every account request.
    platform::BackendClient::ErrorHandler OnError();
    /// Revokes the session on the service and forgets it in the client.
    void ForgetBackendCredentials();
    /// The stored password, after moving one left in the preference store.
    std::string LoadPassword();
    void SetIcons(bool on);
    static void SetText(const platform::Ref<platform::Text>& t, const std::string& s);
    static void SetActive(const platform::Ref<platform::GameObject>& go, bool on);
};

}  // namespace game
