// A game world that was given no game server plays offline: the account panel
// and the push channel talk to no one, a login says the server cannot be
// reached, and what the game asked for is kept (never a password).
#include <gtest/gtest.h>

#include "online/account_controller.h"
#include "platform/services/recording_backend_client.h"
#include "platform/services/recording_push_messaging.h"
#include "platform/ui/input_field.h"
#include "support/scene_harness.h"

namespace {

using testing_support::SceneHarness;

void Type(SceneHarness& h, const std::string& field, const std::string& text) {
    auto* input = h.Object(field).GetComponent<platform::InputField>();
    ASSERT_NE(input, nullptr) << field;
    input->text.clear();
    input->Type(text);
    h.Frames(1);
}

TEST(OfflineAccountTest, ALobbyWithoutAServerSendsNothingAndTheLoginSaysTheServerCannotBeReached) {
    SceneHarness h;
    h.LoadScene("Main Menu");
    testing_support::AnswerReminderQuestion(h.world);
    auto& backend = dynamic_cast<platform::RecordingBackendClient&>(h.world.services().Get<platform::BackendClient>());
    auto& push = dynamic_cast<platform::RecordingPushMessaging&>(h.world.services().Get<platform::PushMessaging>());
    EXPECT_EQ(push.subscribers(), 1u);  // the lobby's push controller joined the offline channel

    ASSERT_TRUE(h.Press("Account Button"));
    Type(h, "Email Input", "ann@example.org");
    Type(h, "Password Input", "secret-77");
    ASSERT_TRUE(h.Press("Panel Login Button"));
    h.Frames(1);
    EXPECT_EQ(backend.InFlight(), 0u);
    EXPECT_EQ(h.Text("Account Message Text"), "Cannot reach the game server. You are playing as a guest.");
    EXPECT_FALSE(game::AccountController::HasLogedIn);
    EXPECT_EQ(h.Text("Account Name Text"), "Guest");
    EXPECT_EQ(backend.calls(), std::vector<std::string>{"login ann@example.org"});
    h.expectedErrors = {
        "backend error offline: Cannot reach the game server. You are playing as a guest. [no game server is set up for this game]"};
}

}  // namespace
