// The account-deletion request: the prepared e-mail's address, and the panel
// that asks once for a plausible address.
#include <gtest/gtest.h>

#include "online/email_button.h"
#include "online/email_submission.h"
#include "platform/log/log.h"
#include "platform/prefs/prefs_store.h"
#include "platform/scene/world.h"
#include "platform/services/recording_url_opener.h"
#include "platform/ui/input_field.h"
#include "scenes/game_world_reset.h"

namespace {

// Checks the two halves of an account-deletion request without a server or a mail program. The
// button's draft is compared as the exact mailto link handed to a recording opener, first with the
// component's own subject and body, then with text that needs escaping. The panel is fed bad and
// good addresses and must hide itself, remember that in the preferences, and keep the address out
// of them.
TEST(EmailButtonTest, OpensTheMailtoDraftWithSpacesAsPercent20AndATypedPlusKept) {
    platform::World world;
    scenes::ResetGameWorld();
    auto* button = world.CreateGameObject("Email")->AddComponent<game::EmailButton>();
    button->emailAddress = "support@slots.example";
    button->OpenEmailClient();
    button->subject = "Delete my account + data";
    button->body = "a+b c&d=é";
    button->OpenEmailClient();
    // The cast is to a reference, so it throws if the world does not use the recording opener,
    // instead of opening a real link.
    auto& opener = dynamic_cast<platform::RecordingUrlOpener&>(world.services().Get<platform::UrlOpener>());
    EXPECT_EQ(opener.opened(),
              (std::vector<std::string>{
                  "mailto:support@slots.example?subject=Delete%20my%20account&body=Hi%2C%20i%20want%20you%20to%20delete%20"
                  "my%20account%20linked%20to%20this%20e-mail%3A",
                  "mailto:support@slots.example?subject=Delete%20my%20account%20%2B%20data&body=a%2Bb%20c%26d%3D%C3%A9"}));
}

TEST(EmailSubmissionTest, AnAddressWithAnAtSignAndAFullStopHidesThePanelForGood) {
    platform::World world;
    scenes::ResetGameWorld();
    // The panel is its own hide target. The single frame lets the component start and act on the
    // saved flag before the caller looks.
    auto make = [&] {
        world.BeginBatch();
        auto* panel = world.CreateGameObject("Panel");
        auto* s = panel->AddComponent<game::EmailSubmission>();
        s->emailInput = world.CreateGameObject("Field")->AddComponent<platform::InputField>();
        s->hide1 = panel;
        world.EndBatch();
        world.Frame(world.fixedStep());
        return s;
    };
    game::EmailSubmission* s = make();
    // Each entry lacks the at sign, the full stop or both.
    for (const char* bad : {"", "player.example.org", "player@example", "@"}) {
        s->emailInput->text = bad;
        s->SubmitEmailWrapper();
        EXPECT_TRUE(s->hide1->activeSelf()) << bad;
        EXPECT_EQ(world.prefs().GetInt("ShouldHide"), 0);
    }
    // Looks at the last line only, so it speaks for the final bad address, "@".
    EXPECT_NE(platform::Log::All().back().text.find("Invalid email format!"), std::string::npos);
    s->emailInput->text = "player@example.org";
    s->SubmitEmailWrapper();
    EXPECT_FALSE(s->hide1->activeSelf());
    EXPECT_EQ(world.prefs().GetInt("ShouldHide"), 1);
    EXPECT_FALSE(world.prefs().ToJson().find("player@example.org") != std::string::npos);  // not stored
    // A later start keeps it hidden.
    game::EmailSubmission* again = make();
    // Built in the same world, so it shares the preferences with the first panel.
    EXPECT_FALSE(again->hide1->activeSelf());
}

}  // namespace
