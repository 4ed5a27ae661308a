/*
 * Builds the lobby's account panel and push notice and connects their buttons and texts to the
 * components behind them. BuildAccountPanel creates the controller first, then the dialog that the
 * row builders fill, storing the widgets in the controller's fields as they go. Presses travel the
 * other way: Call and ShowPanel wrap the controller in a Ref, so a button acts only while the
 * controller exists. The lobby's themesPanel, overlays and bottomBar are read during the build, so
 * they must be set beforehand.
 */
#include "scenes/account_panel.h"

#include "notify/push_messaging_controller.h"
#include "online/account_controller.h"
#include "online/email_button.h"
#include "online/email_submission.h"
#include "online/map_scene_leaderboard.h"
#include "online/signed_in_actions.h"
#include "platform/scene/world.h"
#include "platform/ui/image.h"
#include "scenes/lobby_layout.h"
#include "scenes/lobby_widgets.h"
#include "scenes/main_menu_scene.h"

namespace scenes {

using namespace platform;
using game::AccountController;
namespace L = lobby_layout;

namespace {

constexpr Vector3 kOpButton = {2.9f, 0.62f, 0};
constexpr Vector3 kField = {6.2f, 0.6f, 0};

/// A press that runs an operation of the controller, if it still exists.
std::function<void()> Call(AccountController* c, void (AccountController::*op)()) {
    // The Ref is tested at each press, not when the listener is made, so a press after the
    // controller is destroyed does nothing. `op` picks the method, which lets one helper serve the
    // whole table of operations.
    return [ref = Ref<AccountController>(c), op] {
        if (ref) (ref.get()->*op)();
    };
}

/// Shows the login panel in place of the theme panel, or the other way round.
std::function<void()> ShowPanel(AccountController* c, bool show) {
    // The two panels are read from the controller at press time and tested one by one, so a
    // missing theme panel still lets the login panel open and close.
    return [ref = Ref<AccountController>(c), show] {
        if (!ref) return;
        if (ref->LoginPanel) ref->LoginPanel->SetActive(show);
        if (ref->ThemesPanel) ref->ThemesPanel->SetActive(!show);
    };
}

Image* MakeImage(const std::string& name, Transform* parent, Vector3 at, Vector3 size, const std::string& sprite, int order = 0) {
    auto* image = MakeObject(name, parent, at)->AddComponent<Image>();
    image->sprite = sprite;
    image->size = size;
    image->sortingOrder = order;
    return image;
}

TextMesh* LeftText(const std::string& name, Transform* parent, Vector3 at, const std::string& text, TextStyle style) {
    style.alignment = TextAlign::Left;
    return MakeText(name, parent, at, text, style);
}

/// The account's state: marker, name, the login/logout toggle and the leaderboard position.
void BuildStatusRow(AccountController* c, Transform* t) {
    c->IconImage = MakeImage("Account Icon", t, {-4.7f, 2.75f, -0.05f}, {0.7f, 0.7f, 0}, "online/icon");
    // Both markers share a place and size; the green one gets sorting order 1 against 0 and its
    // own depth, so the two don't tie when both are shown.
    c->IconImageGreen = MakeImage("Account Icon Green", t, {-4.7f, 2.75f, -0.06f}, {0.7f, 0.7f, 0}, "online/icon_green", 1)
                            ->gameObject();
    c->usernameText = LeftText("Account Name Text", t, {-2.2f, 2.75f, -0.05f}, "Guest", Style(0.4f, {3.8f, 0.6f, 0}, Color::white(), true));
    Button* login = CaptionedButton("Account Login Button", t, {1.3f, 2.75f, -0.05f}, {2.2f, 0.62f, 0}, "lobby/button_blue", "Login");
    login->AddListener(Call(c, &AccountController::LogButton));
    c->loginButton = login;
    // The lookup relies on the caption being named after the button plus " Caption"; renaming the
    // button means changing this string too.
    c->loginBtnText = login->transform()->Find("Account Login Button Caption")->gameObject()->GetComponent<Text>();

    GameObject* position = MakeObject("Leaderboard Position", t, {3.9f, 2.75f, -0.05f});
    auto* widget = position->AddComponent<game::MapSceneLeaderboard>();
    widget->IconImage = MakeImage("Position Icon", position->transform(), {-0.6f, 0, 0}, {0.55f, 0.55f, 0}, "online/podium")
                            ->gameObject();
    widget->GreenIconImage =
        MakeImage("Position Icon Green", position->transform(), {-0.6f, 0, -0.01f}, {0.45f, 0.45f, 0}, "online/icon_green", 1)
            ->gameObject();
    widget->leaderboardPositionText =
        LeftText("Position Text", position->transform(), {0.45f, 0, 0}, "NA", Style(0.36f, {1.3f, 0.6f, 0}, kGold, true));
    // The widget and the controller hold the same text object, so whatever either writes shows in
    // the one place.
    c->leaderboardPositionText = widget->leaderboardPositionText;
}

void BuildFields(AccountController* c, Transform* t) {
    // Right alignment makes the labels end at one x whatever their length, level with each other
    // beside the fields.
    const TextStyle label = [] {
        TextStyle s = Style(0.3f, {1.7f, 0.6f, 0}, kSoftWhite);
        s.alignment = TextAlign::Right;
        return s;
    }();
    MakeText("Email Label", t, {-4.2f, 1.85f, -0.05f}, "E-mail", label);
    c->emailInput = MakeInputField("Email Input", t, {0.9f, 1.85f, -0.05f}, kField, "online/field", "you@example.com",
                                   InputField::ContentType::Email);
    MakeText("Password Label", t, {-4.2f, 1.1f, -0.05f}, "Password", label);
    c->passwordInput = MakeInputField("Password Input", t, {0.9f, 1.1f, -0.05f}, kField, "online/field",
                                      "6 characters or more", InputField::ContentType::Password);
    MakeText("Username Label", t, {-4.2f, 0.35f, -0.05f}, "Name", label);
    c->usernameInput = MakeInputField("Username Input", t, {0.9f, 0.35f, -0.05f}, kField, "online/field", "your name");
}

void BuildOperations(AccountController* c, Transform* t) {
    struct Op {
        const char* name;
        const char* caption;
        const char* picture;
        void (AccountController::*op)();
        Vector3 at;
    };
    // Two rows of three: x is -3.1, 0 or 3.1 and y is -0.5 or -1.25. A new entry needs a free
    // place, since the loop below doesn't compute positions.
    const Op ops[] = {
        {"Panel Login Button", "LOG IN", "lobby/button_green", &AccountController::LoginButton, {-3.1f, -0.5f, -0.05f}},
        {"Register Button", "REGISTER", "lobby/button_blue", &AccountController::RegisterButton, {0, -0.5f, -0.05f}},
        {"Reset Password Button", "NEW PASSWORD", "lobby/button_purple", &AccountController::ResetPasswordButton,
         {3.1f, -0.5f, -0.05f}},
        {"Update Username Button", "CHANGE NAME", "lobby/button_purple", &AccountController::UpdateUsernameButton,
         {-3.1f, -1.25f, -0.05f}},
        {"Logout Button", "LOG OUT", "lobby/button_orange", &AccountController::LoginOrLogoutButton, {0, -1.25f, -0.05f}},
        {"Clear Credentials Button", "FORGET LOGIN", "lobby/button_red", &AccountController::ClearAllCredentials,
         {3.1f, -1.25f, -0.05f}},
    };
    auto* signedIn = t->gameObject()->AddComponent<game::SignedInActions>();
    for (const Op& op : ops) {
        Button* b = TapButton(op.name, t, op.at, kOpButton, op.picture, op.caption, Call(c, op.op));
        // Actions are picked by the operation they run, not by name or place, so rows of the table
        // can move freely. Only the name change and the logout go into the signed-in list.
        if (op.op == &AccountController::UpdateUsernameButton || op.op == &AccountController::LoginOrLogoutButton)
            signedIn->actions.emplace_back(b->gameObject());
    }
    c->messageText = MakeText("Account Message Text", t, {0, -1.95f, -0.05f}, "", Style(0.3f, {9.6f, 0.5f, 0}, Color{1, 0.92f, 0.6f, 1}));
}

/// The account-deletion request: the panel that asks once for the address the
/// account uses, and a prepared e-mail to the support.
void BuildDeletionRequest(Transform* t) {
    MakeText("Deletion Title", t, {0, -2.6f, -0.05f}, "Delete my online account", Style(0.28f, {6, 0.45f, 0}, kSoftWhite));
    GameObject* ask = MakeObject("Email Submission Panel", t, {-1.6f, -3.25f, -0.05f});
    auto* submission = ask->AddComponent<game::EmailSubmission>();
    // `ask` is the parent of both the input and the OK button, so switching it off hides both.
    submission->hide1 = ask;
    submission->emailInput = MakeInputField("Email Submission Input", ask->transform(), {-0.9f, 0, 0}, {4.2f, 0.58f, 0},
                                            "online/field", "account e-mail", InputField::ContentType::Email);
    TapButton("Email Submission Button", ask->transform(), {2.05f, 0, 0}, {1.4f, 0.58f, 0}, "lobby/button_blue", "OK",
              [s = Ref<game::EmailSubmission>(submission)] {
                  if (s) s->SubmitEmailWrapper();
              });
    // The component sits on its own host under the panel, outside `ask`, so the support button
    // doesn't depend on the address panel staying active.
    auto* mail = MakeObject("Email Button Host", t)->AddComponent<game::EmailButton>();
    TapButton("Email Button", t, {3.3f, -3.25f, -0.05f}, {2.6f, 0.58f, 0}, "lobby/button_red", "E-MAIL SUPPORT",
              [b = Ref<game::EmailButton>(mail)] {
                  if (b) b->OpenEmailClient();
              });
}

}  // namespace

void BuildAccountPanel(Lobby& lobby) {
    GameObject* host = World::Current().CreateGameObject("AccountController");
    auto* c = host->AddComponent<AccountController>();
    c->ThemesPanel = lobby.themesPanel;

    GameObject* panel = MakeDialog("LoginPanel", lobby.overlays, L::kDialogZ, "ACCOUNT", "", {11.2f, 8.2f, 0});
    c->LoginPanel = panel;
    Transform* t = panel->transform();
    EscapePresses(panel, TapButton("Close Login Panel Button", t, {5.3f, 3.8f, -0.1f}, {0.8f, 0.8f, 0},
                                   "lobby/close_button", "", ShowPanel(c, false)));
    BuildStatusRow(c, t);
    BuildFields(c, t);
    BuildOperations(c, t);
    BuildDeletionRequest(t);
    // The panel starts hidden and the theme panel is left as it is; the Account button on the bar
    // later swaps them.
    panel->SetActive(false);

    // The bottom bar's free slots: the leaderboard, then the account.
    Transform* bar = lobby.bottomBar;
    // Indexes kBarSlotX directly, so that table must reach at least kFirstFreeBarSlot + 3.
    auto slot = [](int i) { return Vector3{L::kBarSlotX[i], L::kBottomBarY, 0}; };
    // Both buttons hang from the bar, not the dialog, so they stay usable while the dialog is
    // inactive.
    TapButton("Leaderboard Button", bar, slot(L::kFirstFreeBarSlot + 2), L::kBarButton, "lobby/button_green", "LEADERBOARD",
              Call(c, &AccountController::GoToLeaderboard));
    TapButton("Account Button", bar, slot(L::kFirstFreeBarSlot + 3), L::kBarButton, "lobby/button_blue", "ACCOUNT",
              ShowPanel(c, true));
}

// The controller sits on `host`, which is left active; only the child `notice` is switched off.
// That lets the controller keep running while no notice is shown.
void BuildPushNotice(Lobby& lobby) {
    GameObject* host = MakeObject("Push Messaging", lobby.overlays, {0, 3.35f, L::kBarsZ - 0.5f});
    auto* push = host->AddComponent<game::PushMessagingController>();
    TextStyle token = Style(0.2f, {3, 0.35f, 0}, Color{0.7f, 0.9f, 0.7f, 1});
    token.alignment = TextAlign::Right;
    // The token text is a child of `host`, not of `notice`, so hiding the notice leaves it
    // visible. Its y of -6.95 from the host's 3.35 puts it at -3.6 in the overlays' space.
    push->deviceToken = MakeText("Device Token Text", host->transform(), {5.8f, -6.95f, 0}, "", token);
    GameObject* notice = MakeSprite("Push Notice", host->transform(), {0, 0, 0}, {11, 0.62f, 0}, "lobby/notice")->gameObject();
    push->noticeText = MakeText("Push Notice Text", notice->transform(), {0, 0, -0.01f}, "",
                                Style(0.28f, {10.4f, 0.5f, 0}, Color::white(), true));
    push->notice = notice;
    notice->SetActive(false);
}

}  // namespace scenes
