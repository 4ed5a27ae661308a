// Thirty simulated days of play on one saved game: spins on a machine, the
// gift, the daily challenge (once over two launches of a day), house videos
// watched and closed early, the missions, the return reward, restarts, kills
// right after claims and a clock set back a day. At the end the balance is the
// start minus every stake plus every win and reward the test saw paid, and no
// claim has paid twice.
#include <gtest/gtest.h>

#include "ads/ads_manager.h"
#include "apps/support/sim_player.h"
#include "missions/day_fixture.h"
#include "missions/spin_counter_missions.h"
#include "missions/watch_ads_mission.h"
#include "notify/notifaction_center.h"
#include "platform/log/log.h"
#include "platform/scene/transform.h"
#include "platform/services/house_video_player.h"
#include "platform/services/house_video_service.h"
#include "platform/services/notification_permission.h"
#include "platform/ui/button.h"
#include "scenes/daily_data.h"
#include "scenes/daily_rewards.h"
#include "scenes/scene_registry.h"

namespace {

using platform::DateTime;

class ThirtyDaySoak : public testing_support::DayFixture {
protected:
    std::shared_ptr<const scenes::DailyData> daily = scenes::DailyData::Default();
    int64_t expected = 50000;
    int64_t claims = 0;

    void Open(DateTime at) {
        Launch(at);
        platform::Log::SetRecording(false);
        scenes::RegisterAllScenes(*world);
        // A house video that always loads, in half a second, and runs three seconds.
        platform::HouseVideoService::Settings s{.fillRate = 1, .loadSeconds = 0.5f, .videoSeconds = 3, .showFailRate = 0};
        world->services().Set<platform::RewardedVideoService>(std::make_shared<platform::HouseVideoService>(
            s, scenes::HouseVideoClip(*daily, *scenes::GameData::Default())));
        Lobby();
        auto& permission = world->services().Get<platform::NotificationPermission>();
        if (permission.asking()) permission.Reply(platform::NotificationPermission::Answer::Granted);
    }
    void Lobby() {
        world->scenes().LoadScene("Main Menu");
        Frames(3);
    }
    platform::Button* ButtonNamed(const std::string& name) {
        platform::GameObject* go = world->FindIncludingInactive(name);
        EXPECT_NE(go, nullptr) << name;
        return go ? go->GetComponent<platform::Button>() : nullptr;
    }
    /// Presses a claim the way a player would, twice; the game decides whether it pays.
    void Claim(const std::string& name, int reward, bool claimable) {
        platform::Button* b = ButtonNamed(name);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->interactable && b->gameObject()->activeInHierarchy(), claimable) << name << " on " << Now().DateText();
        b->Press();
        b->Press();
        if (claimable) {
            expected += reward;
            ++claims;
        }
        if (auto* ok = world->Find("Notice OK")) ok->GetComponent<platform::Button>()->Press();
    }
    void OpenMissions() {
        if (auto* panel = world->FindIncludingInactive("Missions Panel")) panel->SetActive(false);
        ButtonNamed("Missions Button")->Press();
    }
    /// Plays until the day's spin count reaches `spins` (every panel collected at once), then returns to the lobby.
    void Spin(int spins) {
        game::Game::currentTheme = game::Themes::Farm;
        world->scenes().LoadScene("Game Play");
        app::SimPlayer player(5, 10);
        for (long i = 0; i < 200000; ++i) {
            world->Frame(world->fixedStep());
            player.Act();
            const bool enough = prefs().GetInt("SpinCount") >= spins;
            if (enough) player.SetSpinning(false);
            if (enough && player.Idle()) break;
        }
        ASSERT_TRUE(player.Idle());
        expected += player.tally().credited - player.tally().bet;
        Lobby();
    }
    /// Watches a house video to the end (and takes the congratulation dialog's coins) or closes it early.
    void Video(bool toTheEnd) {
        Run(0.6);  // loaded
        game::AdsManager::Instance()->ShowVideoReward();
        Frames(1);
        auto* player = world->FindObjectOfType<platform::HouseVideoPlayer>();
        ASSERT_TRUE(player && player->playing());
        Run(toTheEnd ? 3.1 : 1);
        player->Close();
        Frames(2);
        if (toTheEnd) {
            ButtonNamed("Congratulation OK Button")->Press();
            expected += 500;
            Run(0.6);  // the lobby reloads
            Frames(2);
        }
    }
    void CheckBalance() { EXPECT_EQ(game::Game::noOfCoinsLeft, expected) << Now().DateText(); }
};

TEST_F(ThirtyDaySoak, EveryCoinIsAccountedForAndNoClaimPaysTwice) {
    const DateTime first(2026, 11, 20, 9, 0, 0);
    for (int day = 0; day < 30; ++day) {
        SCOPED_TRACE("day " + std::to_string(day));
        // Day 17 repeats the date of day 16: the clock was set back a day.
        const int date = day >= 17 ? day - 1 : day;
        const bool setBack = day == 17;
        Open(first.AddDays(date).AddSeconds(setBack ? 3600 : 0));

        // The return reward: every launch after the first comes more than an interval after the last one.
        if (!setBack && day > 0) {
            Frames(2);
            platform::GameObject* welcome = world->Find("Return Reward Panel");
            ASSERT_NE(welcome, nullptr);
            ButtonNamed("Return OK")->Press();
            ButtonNamed("Return OK")->Press();
            expected += daily->returnRewardCoins;
            ++claims;
        }
        CheckBalance();

        // The gift: available at every launch but the first (the last one was 30 minutes ago or more).
        Claim("GiftObject", daily->giftCoins, day > 0);
        Claim("GiftObject", daily->giftCoins, false);

        // Spins: enough for the first mission every third day.
        const bool spinDay = day % 3 == 0;
        Spin(spinDay ? 26 : 2);
        OpenMissions();
        Claim("Mission 0 Claim", daily->spinMissionCoins[0], spinDay && !setBack);
        CheckBalance();

        // Videos: one closed early, and on every fifth day five to the end for the first video mission.
        Video(false);
        const bool videoDay = day % 5 == 1;
        for (int v = 0; v < (videoDay ? 5 : 1); ++v) Video(true);
        OpenMissions();
        Claim("Mission 5 Claim", daily->adsMissionCoins[0], videoDay);
        CheckBalance();

        // The share mission, every day but the repeated date.
        ButtonNamed("Share Button")->Press();
        Claim("Mission 9 Claim", daily->shareCoins, !setBack);

        // The daily challenge every seventh day: five minutes over two launches.
        if (day % 7 == 3) {
            Run(160);
            DateTime later = Now().AddSeconds(60);
            Close();
            Open(later);
            Frames(2);
            EXPECT_EQ(world->Find("Return Reward Panel"), nullptr) << "a second return reward within the interval";
            Run(141);
            Claim("Challenge Button", daily->challengeCoins, true);
            // A kill right after the claim: the claim and its coins were saved together.
            later = Now().AddSeconds(60);
            Kill();
            Open(later);
            Claim("Challenge Button", daily->challengeCoins, false);
        }
        CheckBalance();
        if (day % 4 == 2)
            Kill();
        else
            Close();
    }
    Open(first.AddDays(30));
    ButtonNamed("Return OK")->Press();
    expected += daily->returnRewardCoins;
    CheckBalance();
    EXPECT_EQ(prefs().GetInt("Coins Left"), expected);
    EXPECT_GT(claims, 80);
    platform::Log::SetRecording(true);
}

}  // namespace
