#include "scenes/account_panel.h"

#include "notify/push_messaging_controller.h"
#include "online/account_controller.h"
#include "online/email_button.h"
#include "online/email_submission.h"
#include "online/map_scene_leaderboard.h"
#include "platform/scene/world.h"
#include "platform/ui/image.h"
#include "scenes/scene_widgets.h"

namespace scenes {

using namespace platform;
using game::AccountController;

namespace {

constexpr Vector3 kButton = {2.8f, 0.62f, 0};
constexpr Color kSoft = {0.85f, 0.8f, 1, 1};

/// A press that runs an operation of the controller, if it still exists.
std::function<void()> Call(AccountController* c, void (AccountController::*op)()) {
    return [ref = Ref<AccountController>(c), op] {
        if (ref) (ref.get()->*op)();
    };
}

TextMesh* Label(const std::string& name, Transform* parent, Vector3 local, const std::string& text) {
    TextStyle style = Style(0.3f, {1.6f, 0.6f, 0}, kSoft);
    style.alignment = TextAlign::Right;
    return MakeText(name, parent, local, text, style);
}

void BuildBar(AccountController* c, Transform* parent, Vector3 at) {
    GameObject* bar = MakeObject("Account Bar", parent, at);
    Transform* t = bar->transform();
    MakeSprite("Account Bar Frame", t, {0, 0, 0.05f}, {14.4f, 0.95f, 0}, "online/bar");
    GameObject* icon = MakeObject("Account Icon", t, {-6.7f, 0, 0});
    auto* iconImage = icon->AddComponent<Image>();
    iconImage->sprite = "online/icon";
    iconImage->size = {0.72f, 0.72f, 0};
    c->IconImage = iconImage;
    GameObject* green = MakeObject("Account Icon Green", t, {-6.7f, 0, -0.01f});
    auto* greenImage = green->AddComponent<Image>();
    greenImage->sprite = "online/icon_green";
    greenImage->size = {0.72f, 0.72f, 0};
    greenImage->sortingOrder = 1;
    c->IconImageGreen = green;
    TextStyle name = Style(0.36f, {3.4f, 0.7f, 0}, Color::white(), true);
    name.alignment = TextAlign::Left;
    c->usernameText = MakeText("Username Text", t, {-4.5f, 0, 0}, "Guest", name);

    GameObject* login = MakePressButton("Login Button", t, {-1.1f, 0, 0}, {2.2f, 0.62f, 0}, "online/button",
                                        Call(c, &AccountController::LogButton), "Login");
    c->loginButton = login->GetComponent<Button>();
    c->loginBtnText = login->transform()->Find("Login Button Caption")->gameObject()->GetComponent<TextMesh>();
    MakePressButton("Account Button", t, {1.4f, 0, 0}, {2.2f, 0.62f, 0}, "online/button",
                    [c = Ref<AccountController>(c)] {
                        if (!c) return;
                        if (c->LoginPanel) c->LoginPanel->SetActive(true);
                        if (c->ThemesPanel) c->ThemesPanel->SetActive(false);
                    },
                    "Account");
    MakePressButton("Leaderboard Button", t, {3.9f, 0, 0}, {2.6f, 0.62f, 0}, "online/button_green",
                    Call(c, &AccountController::GoToLeaderboard), "Leaderboard");

    GameObject* position = MakeObject("Leaderboard Position", t, {6.0f, 0, 0});
    auto* widget = position->AddComponent<game::MapSceneLeaderboard>();
    GameObject* crown = MakeObject("Position Icon", position->transform(), {-0.75f, 0, 0});
    auto* crownImage = crown->AddComponent<Image>();
    crownImage->sprite = "online/medal_gold";
    crownImage->size = {0.6f, 0.6f, 0};
    widget->IconImage = crown;
    GameObject* greenMark = MakeObject("Position Icon Green", position->transform(), {-0.75f, 0, -0.01f});
    auto* greenMarkImage = greenMark->AddComponent<Image>();
    greenMarkImage->sprite = "online/icon_green";
    greenMarkImage->size = {0.5f, 0.5f, 0};
    widget->GreenIconImage = greenMark;
    TextStyle pos = Style(0.34f, {1.0f, 0.6f, 0}, kGold, true);
    pos.alignment = TextAlign::Left;
    widget->leaderboardPositionText = MakeText("Position Text", position->transform(), {0.25f, 0, 0}, "NA", pos);
    c->leaderboardPositionText = widget->leaderboardPositionText;
}

void BuildLoginPanel(AccountController* c, Transform* parent, Vector3 at) {
    GameObject* panel = MakeObject("LoginPanel", parent, at);
    c->LoginPanel = panel;
    Transform* t = panel->transform();
    MakeSprite("Login Panel Frame", t, {0, 0, 0.05f}, {10, 8.0f, 0}, "online/panel");
    MakeText("Login Panel Title", t, {0, 3.4f, 0}, "ACCOUNT", Style(0.55f, {6, 0.8f, 0}, kGold, true));

    const Vector3 field = {6.0f, 0.62f, 0};
    Label("Email Label", t, {-3.95f, 2.6f, 0}, "E-mail");
    c->emailInput = MakeInputField("Email Input", t, {0.9f, 2.6f, 0}, field, "online/field", "you@example.com",
                                   InputField::ContentType::Email);
    Label("Password Label", t, {-3.95f, 1.8f, 0}, "Password");
    c->passwordInput = MakeInputField("Password Input", t, {0.9f, 1.8f, 0}, field, "online/field",
                                      "6 characters or more", InputField::ContentType::Password);
    Label("Username Label", t, {-3.95f, 1.0f, 0}, "Name");
    c->usernameInput = MakeInputField("Username Input", t, {0.9f, 1.0f, 0}, field, "online/field", "your name");

    struct Op {
        const char* name;
        const char* caption;
        const char* picture;
        void (AccountController::*op)();
        Vector3 at;
    };
    const Op ops[] = {
        {"Panel Login Button", "Log in", "online/button_green", &AccountController::LoginButton, {-3.0f, 0.05f, 0}},
        {"Register Button", "Register", "online/button", &AccountController::RegisterButton, {0, 0.05f, 0}},
        {"Reset Password Button", "Forgot password", "online/button", &AccountController::ResetPasswordButton,
         {3.0f, 0.05f, 0}},
        {"Update Username Button", "Change name", "online/button", &AccountController::UpdateUsernameButton,
         {-3.0f, -0.75f, 0}},
        {"Logout Button", "Log out", "online/button", &AccountController::LoginOrLogoutButton, {0, -0.75f, 0}},
        {"Clear Credentials Button", "Forget login", "online/button_red", &AccountController::ClearAllCredentials,
         {3.0f, -0.75f, 0}},
    };
    for (const Op& op : ops) MakePressButton(op.name, t, op.at, kButton, op.picture, Call(c, op.op), op.caption);

    TextStyle message = Style(0.32f, {9, 0.55f, 0}, Color{1, 0.92f, 0.6f, 1});
    c->messageText = MakeText("Message Text", t, {0, -1.5f, 0}, "", message);

    // Closing the panel brings the theme panel back.
    MakePressButton("Close Login Panel Button", t, {4.35f, 3.4f, 0}, {0.8f, 0.62f, 0}, "online/button_red",
                    [c = Ref<AccountController>(c)] {
                        if (!c) return;
                        if (c->LoginPanel) c->LoginPanel->SetActive(false);
                        if (c->ThemesPanel) c->ThemesPanel->SetActive(true);
                    },
                    "X");

    // The account-deletion request: a prepared e-mail to the support, and the
    // panel that asks once for the address the account uses.
    MakeText("Deletion Title", t, {0, -2.15f, 0}, "Delete my online account", Style(0.3f, {6, 0.5f, 0}, kSoft));
    GameObject* mail = MakeObject("Email Button Host", t);
    auto* emailButton = mail->AddComponent<game::EmailButton>();
    MakePressButton("Email Button", t, {3.0f, -2.85f, 0}, kButton, "online/button_red",
                    [b = Ref<game::EmailButton>(emailButton)] {
                        if (b) b->OpenEmailClient();
                    },
                    "E-mail support");
    GameObject* ask = MakeObject("Email Submission Panel", t, {-1.5f, -2.85f, 0});
    auto* submission = ask->AddComponent<game::EmailSubmission>();
    submission->hide1 = ask;
    submission->emailInput = MakeInputField("Email Submission Input", ask->transform(), {-0.9f, 0, 0}, {4.0f, 0.62f, 0},
                                            "online/field", "account e-mail", InputField::ContentType::Email);
    MakePressButton("Email Submission Button", ask->transform(), {2.0f, 0, 0}, {1.4f, 0.62f, 0}, "online/button",
                    [s = Ref<game::EmailSubmission>(submission)] {
                        if (s) s->SubmitEmailWrapper();
                    },
                    "OK");
    panel->SetActive(false);
}

}  // namespace

AccountController* BuildAccountPanel(Transform* parent, GameObject* themesPanel, const AccountPanelPlace& place) {
    GameObject* host = World::Current().CreateGameObject("AccountController");
    auto* c = host->AddComponent<AccountController>();
    c->ThemesPanel = themesPanel;
    BuildBar(c, parent, place.bar);
    BuildLoginPanel(c, parent, place.panel);
    return c;
}

void BuildPushNotice(Transform* parent, Vector3 local) {
    GameObject* host = MakeObject("Push Messaging", parent, local);
    auto* push = host->AddComponent<game::PushMessagingController>();
    TextStyle token = Style(0.22f, {3, 0.4f, 0}, Color{0.7f, 0.9f, 0.7f, 1});
    token.alignment = TextAlign::Right;
    push->deviceToken = MakeText("Device Token Text", host->transform(), {5.6f, 0.55f, 0}, "", token);
    TextMesh* notice = MakeText("Push Notice", host->transform(), {0, 0, 0}, "",
                                Style(0.34f, {12, 0.6f, 0}, Color{1, 0.95f, 0.7f, 1}, true));
    notice->gameObject()->SetActive(false);
    push->noticeText = notice;
}

}  // namespace scenes
