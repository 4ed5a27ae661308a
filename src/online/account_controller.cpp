#include "online/account_controller.h"

#include <cstdint>

#include "core/coins.h"
#include "core/game.h"
#include "platform/log/log.h"
#include "platform/prefs/prefs_store.h"
#include "platform/scene/world.h"
#include "platform/services/credential_store.h"

namespace game {
namespace {

using platform::Log;
using platform::World;

constexpr const char* kPasswordKey = "Password";
constexpr const char* kStatistic = "CoinsRanking";
// Counted in characters, not bytes; see RegisterButton.
constexpr size_t kShortestPassword = 6;

platform::PrefsStore& Prefs() { return World::Current().prefs(); }
platform::BackendClient& Backend() { return World::Current().services().Get<platform::BackendClient>(); }
platform::CredentialStore& Credentials() { return World::Current().services().Get<platform::CredentialStore>(); }

// An unassigned field reads as an empty string, so the button methods need no null checks of their
// own.
std::string InputText(const platform::Ref<platform::InputField>& field) { return field ? field->text : std::string(); }

// True when `text` is well-formed UTF-8: no stray, cut-short, overlong or
// surrogate sequence and nothing past U+10FFFF.
bool IsUtf8(const std::string& text) {
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        size_t extra;
        uint32_t code, least;
        if ((lead & 0xE0) == 0xC0) {
            extra = 1, code = lead & 0x1Fu, least = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2, code = lead & 0x0Fu, least = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3, code = lead & 0x07u, least = 0x10000;
        } else {
            return false;
        }
        if (text.size() - i <= extra) return false;
        for (size_t k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3Fu);
        }
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

}  // namespace

// Unassigned widgets are skipped here and in SetActive, which lets a controller run in a scene
// that has only some of them.
void AccountController::SetText(const platform::Ref<platform::Text>& t, const std::string& s) {
    if (t) t->text = s;
}

void AccountController::SetActive(const platform::Ref<platform::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

void AccountController::SetIcons(bool on) {
    if (IconImage) IconImage->gameObject()->SetActive(on);
    SetActive(IconImageGreen, on);
}

void AccountController::Awake() {
    if (!instance) {
        instance = this;
        World::Current().DontDestroyOnLoad(gameObject());
    }
    if (!loginButton) Log::Warning("Login Button reference is missing!");
}

// The flag is static, so enabling one controller outside "Main Menu" clears it for all of them.
// Only the flag and the labels change; the backend session is not touched.
void AccountController::OnEnable() {
    if (World::Current().scenes().GetActiveScene().name != "Main Menu") {
        HasLogedIn = false;
        SetText(loginBtnText, "Login");
        SetText(usernameText, "");
    }
}

std::string AccountController::LoadPassword() {
    auto& prefs = Prefs();
    if (prefs.HasKey(kPasswordKey)) {
        // An older game kept the password with the preferences: it moves to the
        // credential storage once and leaves the preference store for good.
        const std::string old = prefs.GetString(kPasswordKey);
        if (!IsUtf8(old)) {
            // Bytes that are no text can neither be kept in the credential
            // storage nor be sent to the service: dropped once, for good.
            prefs.DeleteKey(kPasswordKey);
            prefs.Save();
            Log::Warning("the saved password of an older version is not readable text and was dropped; "
                         "log in again to keep a new one");
            return "";
        }
        if (Credentials().Store(kPasswordKey, old)) {
            prefs.DeleteKey(kPasswordKey);
            prefs.Save();
            Log::Info("the saved password moved to the credential storage");
        }
        return old;
    }
    return Credentials().Load(kPasswordKey).value_or("");
}

// Fills the members and input fields from saved data, then logs in without the player's help if it
// can. The saved "isLogin" value chooses only the name and the green marker; whether a request is
// sent depends on HasLogedIn and on having both credentials.
void AccountController::Start() {
    auto& prefs = Prefs();
    email = prefs.GetString("Email");
    password = LoadPassword();
    username = prefs.GetString("Username");
    if (emailInput) emailInput->text = email;
    if (passwordInput) passwordInput->text = password;
    if (usernameInput) usernameInput->text = username;

    if (prefs.GetInt("isLogin") == 1) {
        SetText(usernameText, username);
        SetActive(IconImageGreen, true);
    } else {
        SetActive(IconImageGreen, false);
        SetText(usernameText, "Guest");
    }
    if (passwordInput) {
        // The text was set before the field became a password field, so the label is refreshed to
        // show it masked.
        passwordInput->contentType = platform::InputField::ContentType::Password;
        passwordInput->ForceLabelUpdate();
    }
    // The flag outlives a scene load, so a controller starting later in the same run only adjusts
    // its widgets and sends no second login.
    if (HasLogedIn) {
        SetText(loginBtnText, "Logout");
        if (IconImage) IconImage->gameObject()->SetActive(true);
        return;
    }
    SetText(loginBtnText, "Login");
    if (IconImage) IconImage->gameObject()->SetActive(false);
    // Both values are needed for a login; with either one empty the player stays logged out and no
    // request is sent.
    if (email.empty() || password.empty()) {
        Log::Info("Needs login/register");
        return;
    }
    LoginStart();
}

// The full report goes to the log and only the short message to the player. The returned handler
// may run long after the request, so it checks that the controller still exists before touching
// its text.
platform::BackendClient::ErrorHandler AccountController::OnError() {
    platform::Ref<AccountController> self(this);
    return [self](const platform::BackendError& error) {
        Log::Error(error.Report());
        if (self) SetText(self->messageText, error.message);
    };
}

// Uses the email and password members, not the input fields, so they must be set beforehand: Start
// loads them and OnRegisterSuccess sets them through SavePrefs.
void AccountController::LoginStart() {
    platform::Ref<AccountController> self(this);
    Backend().LoginWithEmail(email, password, [self](const platform::LoginResult& r) {
        if (self) self->OnLoginSuccessStart(r);
    }, OnError());
}

// The silent counterpart of OnLoginSuccess: it leaves the panels and the message text as they are,
// because no one pressed a button for this login.
void AccountController::OnLoginSuccessStart(const platform::LoginResult& result) {
    HasLogedIn = true;
    Log::Info("Successful login!");
    SetText(loginBtnText, "Logout");
    // The name comes from the service's profile, so a display name changed elsewhere replaces the
    // one saved here.
    SavePrefs(email, password, result.profile.displayName);
    username = result.profile.displayName;
    SetText(usernameText, username);
    SendLeaderboard(Game::noOfCoinsLeft);
}

void AccountController::LoginButton() {
    platform::Ref<AccountController> self(this);
    const std::string mail = InputText(emailInput), pass = InputText(passwordInput);
    Backend().LoginWithEmail(mail, pass, [self](const platform::LoginResult& r) {
        if (self) self->OnLoginSuccess(r);
    }, OnError());
}

void AccountController::Login() {
    SetActive(IconImageGreen, true);
    LoginButton();
}

void AccountController::OnLoginSuccess(const platform::LoginResult& result) {
    HasLogedIn = true;
    SetText(messageText, "Logged in!");
    Log::Info("Successful login!");
    SavePrefs(InputText(emailInput), InputText(passwordInput), result.profile.displayName);
    SetText(loginBtnText, "Logout");
    username = result.profile.displayName;
    SetText(usernameText, username);
    SendLeaderboard(Game::noOfCoinsLeft);
    SetActive(LoginPanel, false);
    SetActive(ThemesPanel, true);
    SetIcons(HasLogedIn);
    Prefs().SetInt("isLogin", 1);
}

void AccountController::RegisterButton() {
    // SavePrefs sets this value after a login as well as after a registration, so either one
    // blocks registering until ClearAllCredentials removes it.
    if (Prefs().GetInt("HasAnAccount") == 1) {
        Log::Info("Player already has an account");
        SetText(messageText, "You already have registered account: " + email);
        return;
    }
    Log::Info("Player don't has an account");
    const std::string pass = InputText(passwordInput);
    // Characters, not bytes: a password of six accented letters is six long.
    size_t characters = 0;
    // In UTF-8 the continuation bytes have the top bits 10 and are not counted. An "é" is the
    // bytes C3 A9: C3 masked with C0 gives C0 and counts, A9 gives 80 and does not, so the letter
    // adds one.
    for (unsigned char c : pass) characters += (c & 0xC0) != 0x80;
    if (characters < kShortestPassword) {
        SetText(messageText, "Password too short!");
        return;
    }
    platform::RegisterRequest request;
    request.email = InputText(emailInput);
    request.password = pass;
    request.username = InputText(usernameInput);
    request.displayName = request.username;
    request.requireBoth = true;
    platform::Ref<AccountController> self(this);
    Backend().Register(request, [self](const platform::LoginResult&) {
        if (self) self->OnRegisterSuccess();
    }, OnError());
}

void AccountController::OnRegisterSuccess() {
    HasLogedIn = true;
    SetText(messageText, "Registered and logged in");
    Log::Info("Registration success");
    // Must come before LoginStart below, which logs in with the members this call sets.
    SavePrefs(InputText(emailInput), InputText(passwordInput));
    SetText(usernameText, InputText(usernameInput));
    SendLeaderboard(Game::noOfCoinsLeft);
    SetActive(LoginPanel, false);
    SetActive(ThemesPanel, true);
    // The login that follows brings back the profile, and OnLoginSuccessStart then saves its
    // display name and shows it in place of the typed one.
    LoginStart();
}

void AccountController::ResetPasswordButton() {
    platform::Ref<AccountController> self(this);
    Backend().SendAccountRecoveryEmail(InputText(emailInput), titleId, [self] {
        if (self) SetText(self->messageText, "Password reset email sent!");
    }, OnError());
}

void AccountController::UpdateUsernameButton() {
    const std::string name = InputText(usernameInput);
    // Compared with the name from the last login, update or start, so an unchanged name costs no
    // request.
    if (name == username) {
        SetText(messageText, "Username is already up-to-date!");
        return;
    }
    RequestDisplayName(name);
}

void AccountController::UpdateUsername() {
    const std::string name = InputText(usernameInput);
    if (name.empty()) {
        SetText(messageText, "Username cannot be empty!");
        return;
    }
    RequestDisplayName(name);
}

// The service answers with the name it stored, and that answer, not the typed text, becomes the
// new username.
void AccountController::RequestDisplayName(const std::string& name) {
    platform::Ref<AccountController> self(this);
    Backend().UpdateDisplayName(name, [self](const std::string& stored) {
        if (self) self->OnUsernameUpdated(stored);
    }, OnError());
}

void AccountController::OnUsernameUpdated(const std::string& stored) {
    username = stored;
    SetText(usernameText, username);
    SavePrefs(email, password, username);
    SetText(messageText, "Username updated successfully!");
    Prefs().SetString("Username", username);
    Prefs().Save();
}

void AccountController::GoToLeaderboard() {
    if (HasLogedIn) {
        World::Current().scenes().LoadScene("Leaderboard");
    } else if (LoginPanel) {
        LoginPanel->SetActive(true);
        SetActive(ThemesPanel, false);
        // The panel says why it came instead of the list.
        SetText(messageText, "Sign in to appear on the leaderboard.");
    }
}

// Does nothing without a session. Callers do not wait for the answer: they reset their own state
// at once, and a failed logout leaves only a warning in the log.
void AccountController::ForgetBackendCredentials() {
    auto& backend = Backend();
    if (!backend.IsLoggedIn()) return;
    backend.Logout(nullptr, [](const platform::BackendError& e) { Log::Warning("logout: " + e.Report()); });
}

void AccountController::LogButton() {
    if (HasLogedIn) {
        ForgetBackendCredentials();
        SetText(usernameText, " ");
        SetText(loginBtnText, "Login");
        HasLogedIn = false;
        Prefs().SetString("Email", email);
        Prefs().SetString("Username", username);
    } else {
        SetActive(LoginPanel, true);
        SetActive(ThemesPanel, false);
    }
    // The logout branch has not opened the panel, so this does; after the other branch it is
    // already active and nothing changes.
    if (LoginPanel && !LoginPanel->activeSelf()) LoginPanel->SetActive(true);
    SetIcons(HasLogedIn);
}

// One button for both directions, chosen by HasLogedIn. Logging out also clears "isLogin", so that
// the next Start shows "Guest".
void AccountController::LoginOrLogoutButton() {
    if (!HasLogedIn) {
        Login();
        return;
    }
    Prefs().SetInt("isLogin", 0);
    ForgetBackendCredentials();
    HasLogedIn = false;
    SetText(loginBtnText, "Login");
    SetText(messageText, "Logged out.");
    SetText(usernameText, "Guest");
    // Leaves the credential storage with nothing for LoadPassword to return, which is what keeps a
    // later Start from logging in by itself.
    Credentials().Remove(kPasswordKey);
    SetIcons(false);
    SetActive(LoginPanel, false);
}

// Resets local state only: the flag, the stored password and the widgets. No request goes to the
// service.
void AccountController::OnLogout() {
    HasLogedIn = false;
    Prefs().SetInt("isLogin", 0);
    Credentials().Remove(kPasswordKey);
    Prefs().Save();
    SetText(messageText, "Logged Out");
    SetText(usernameText, "Guest");
    SetIcons(false);
    SetText(loginBtnText, "Login");
}

// Goes further than a logout: removing "HasAnAccount" lets RegisterButton proceed again, and
// removing "CumulativeScore" drops the running total kept by UpdateCumulativeLeaderboardScore.
void AccountController::ClearAllCredentials() {
    ForgetBackendCredentials();
    password.clear();
    HasLogedIn = false;
    Credentials().Remove(kPasswordKey);
    auto& prefs = Prefs();
    prefs.DeleteKey("Username");
    prefs.DeleteKey("HasAnAccount");
    prefs.DeleteKey("CumulativeScore");
    prefs.Save();
    SetText(loginBtnText, "Login");
    SetText(usernameText, "");
    SetText(messageText, "All credentials cleared.");
    SetActive(LoginPanel, true);
    if (IconImage) IconImage->gameObject()->SetActive(false);
    Log::Info("All credentials and saved data cleared.");
}

// This and the next method set only the shared flag; they send no request and change no widget.
void AccountController::OnLogin() { HasLogedIn = true; }
void AccountController::OnPlayerLoggedIn() { HasLogedIn = true; }
void AccountController::OnUserLoggedIn() {
    if (IconImage) IconImage->gameObject()->SetActive(true);
}
// Asks the backend client, not HasLogedIn. The two can differ, for example after OnLogin, which
// sets the flag without any session.
bool AccountController::IsLoggedIn() { return Backend().IsLoggedIn(); }

void AccountController::SavePrefs(const std::string& mail, const std::string& pass) {
    auto& prefs = Prefs();
    prefs.SetString("Email", mail);
    // A refused password is only logged: the rest is still saved and the member below keeps the
    // password for this run, but it cannot be loaded at the next start.
    if (!Credentials().Store(kPasswordKey, pass)) Log::Error("the password could not be kept for the next start");
    prefs.SetInt("HasAnAccount", 1);
    prefs.Save();
    email = mail;
    password = pass;
}

void AccountController::SavePrefs(const std::string& mail, const std::string& pass, const std::string& name) {
    // Written first so that the save inside the two-argument overload covers the name too.
    Prefs().SetString("Username", name);
    SavePrefs(mail, pass);
}

// The handlers only log and capture no controller, so they need no check that it still exists.
void AccountController::SendLeaderboard(int32_t cumulativeScore) {
    Backend().UpdatePlayerStatistic(
        kStatistic, cumulativeScore,
        [cumulativeScore] { Log::Info("Leaderboard updated successfully with score: " + std::to_string(cumulativeScore)); },
        [](const platform::BackendError& e) { Log::Error("Error updating leaderboard: " + e.Report()); });
}

// The new total is saved before it is sent, so a failed request loses no points. With 300 stored,
// a level score of 50 saves and sends 350; if that fails, the next call sends a total that
// includes it.
void AccountController::UpdateCumulativeLeaderboardScore(int32_t levelScore) {
    auto& prefs = Prefs();
    const int32_t total = SatAdd(prefs.GetInt("CumulativeScore"), levelScore);
    prefs.SetInt("CumulativeScore", total);
    prefs.Save();
    SendLeaderboard(total);
    Log::Info("Updated leaderboard score: " + std::to_string(total));
}

void AccountController::UpdateLeaderboardPosition(int playerRank) {
    if (!leaderboardPositionText) return;
    // Rank 7 gives "Pos: 7" and rank 100 still counts; 0, negative ranks and 101 upwards give
    // "Out".
    leaderboardPositionText->text = playerRank <= 0 || playerRank > 100 ? "Out" : "Pos: " + std::to_string(playerRank);
}

}  // namespace game
