// The permission question: asked on the first start and at every start while
// missing, but after a "not now" not again before the next day; the answer
// saved, and no question once granted.
#include <gtest/gtest.h>

#include "missions/day_fixture.h"
#include "notify/notification_manager.h"
#include "notify/notification_permission_requester.h"
#include "platform/log/log.h"
#include "platform/scene/transform.h"
#include "platform/services/notification_permission.h"
#include "platform/ui/button.h"

namespace {

using platform::DateTime;
using platform::NotificationPermission;

// Checks when the player is asked for permission, with the requester and the manager both present
// and a plain two-button object as the question. Start launches a world, installs a permission
// service that uses this question, adds both components and runs a frame, after which the question
// is up or not. Answer presses a button by its object name. The saved answer carries over from
// Close to the next Start, so the steps of the long test depend on their order.
platform::Template Question() {
    return {"Question", [] {
                auto& w = platform::World::Current();
                platform::GameObject* root = w.CreateGameObject("Permission Question");
                w.CreateGameObject("Allow", root->transform())->AddComponent<platform::Button>();
                w.CreateGameObject("Deny", root->transform())->AddComponent<platform::Button>();
                return root;
            }};
}

class NotificationPermissionTest : public testing_support::DayFixture {
protected:
    void Start(DateTime at = DateTime(2026, 12, 24, 10, 0, 0)) {
        Launch(at);
        // Has to be in place before the two components are added, since they ask through whatever
        // service the world holds. The one that Launch leaves has no question to show, as the last
        // test relies on.
        world->services().Set<NotificationPermission>(std::make_shared<NotificationPermission>(Question()));
        // Drops the lines logged during the launch, so Logged returns only what the components
        // wrote.
        platform::Log::TakeNew();
        world->CreateGameObject("Requester")->AddComponent<game::NotificationPermissionRequester>();
        world->CreateGameObject("Manager")->AddComponent<game::NotificationManager>();
        Frames(1);
    }
    bool Asking() { return world->Find("Permission Question") != nullptr; }
    void Answer(const char* button) {
        world->Find(button)->GetComponent<platform::Button>()->Press();
        Frames(1);
    }
    // TakeNew hands out each line once, so a second call sees only newer lines. A test that looks
    // for two messages must keep the result of one call, and LoggedLine uses up the lines it does
    // not match as well.
    std::vector<std::string> Logged() {
        std::vector<std::string> out;
        for (const auto& l : platform::Log::TakeNew()) out.push_back(l.text);
        return out;
    }
    bool LoggedLine(const std::string& line) {
        auto lines = Logged();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

TEST_F(NotificationPermissionTest, AskedOnceByTheRequesterAndAtEveryStartWhileMissing) {
    Start();
    EXPECT_TRUE(Asking());
    // Allow and Deny make two buttons; a second question on top of the first would make four.
    EXPECT_EQ(world->FindObjectsOfType<platform::Button>().size(), 2u);  // one question for both asks
    EXPECT_EQ(prefs().GetInt("NotificationPermissionAsked"), 1);
    Answer("Deny");
    EXPECT_FALSE(Asking());
    EXPECT_TRUE(LoggedLine("android.permission.POST_NOTIFICATIONS denied."));
    Close();

    Start(DateTime(2026, 12, 24, 18, 0, 0));  // "not now" today: no question before tomorrow
    EXPECT_FALSE(Asking());
    // The player's own request still asks.
    world->FindObjectOfType<game::NotificationPermissionRequester>()->RequestNotificationPermissionManually();
    EXPECT_TRUE(Asking());
    Answer("Deny");
    Close();

    Start(DateTime(2026, 12, 25, 9, 0, 0));  // denied: the requester does not ask again, the manager does
    EXPECT_TRUE(Asking());
    Answer("Allow");
    EXPECT_TRUE(world->services().Get<NotificationPermission>().Granted());
    Close();

    // The default date is the 24th, a day before the grant, so the grant must hold on an earlier
    // clock too.
    Start();  // granted: no question; a manual request only logs
    EXPECT_FALSE(Asking());
    world->FindObjectOfType<game::NotificationPermissionRequester>()->RequestNotificationPermissionManually();
    const auto lines = Logged();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Manual notification permission request triggered."), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Notification permission already granted."), lines.end());
    EXPECT_FALSE(Asking());
}

TEST_F(NotificationPermissionTest, WithoutAQuestionSetUpThePermissionStaysDenied) {
    Launch(DateTime(2026, 12, 24, 10, 0, 0));
    bool denied = false;
    // No frame runs between the request and the check, so the callback has to be called within
    // Request itself. The flag starts out false and turns true only if the answer is Denied.
    world->services().Get<NotificationPermission>().Request(
        [&](NotificationPermission::Answer a) { denied = a == NotificationPermission::Answer::Denied; });
    EXPECT_TRUE(denied);
    EXPECT_FALSE(world->services().Get<NotificationPermission>().Granted());
}

}  // namespace
