// A real SIGKILL right after a claim: the game process is killed before it
// does anything more. The store then holds the claim together with its coins,
// and the next launch neither pays it again nor offers it again.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "missions/day_fixture.h"
#include "platform/log/log.h"
#include "platform/ui/button.h"
#include "scenes/scene_registry.h"

namespace {

using platform::DateTime;

class ClaimKillTest : public testing_support::DayFixture {
protected:
    void OpenLobby(DateTime at) {
        Launch(at);
        platform::Log::SetEcho(false);
        scenes::RegisterAllScenes(*world);
        world->scenes().LoadScene("Main Menu");
        Frames(3);
    }
    platform::Button* ButtonNamed(const std::string& name) {
        return world->FindIncludingInactive(name)->GetComponent<platform::Button>();
    }
};

TEST_F(ClaimKillTest, TheStoreHoldsTheClaimAndItsCoinsAfterAKillRightAfterTheClaim) {
    const DateTime day(2026, 12, 24, 10, 0, 0);
    OpenLobby(day);
    prefs().SetInt("SpinCount", 30);
    prefs().Save();
    Kill();

    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        OpenLobby(day.AddSeconds(60));
        ButtonNamed("Missions Button")->Press();
        ButtonNamed("Mission 0 Claim")->Press();
        ::kill(::getpid(), SIGKILL);  // before the notice is even seen
        ::_exit(3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGKILL);

    OpenLobby(day.AddSeconds(120));
    EXPECT_EQ(prefs().GetString("MissionCollectedDate_0"), "2026-12-24");
    EXPECT_EQ(prefs().GetInt("Coins Left"), 50500);
    EXPECT_EQ(game::Game::noOfCoinsLeft, 50500);
    ButtonNamed("Missions Button")->Press();
    EXPECT_FALSE(ButtonNamed("Mission 0 Claim")->interactable);
    ButtonNamed("Mission 0 Claim")->Press();
    EXPECT_EQ(game::Game::noOfCoinsLeft, 50500);
}

}  // namespace
