// The rewarded video: loading, showing, paying, closing early, failing, and
// the hand-over of the service's answers to the main thread.
#include "ads/ads_manager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "ads/ad_call.h"
#include "missions/watch_ads_mission.h"
#include "platform/log/log.h"
#include "platform/prefs/prefs_store.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/services/house_video_player.h"
#include "platform/services/house_video_service.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "scenes/game_world_reset.h"

namespace {

using game::AdsManager;
using platform::HouseVideoService;

// Builds the smallest clip the tests need: a root with a countdown text and a close button under
// it. Both children are looked up by name in the tests, so renaming one here breaks PressClose or
// the countdown check.
platform::Template Clip() {
    return {"Test Clip", [] {
                auto& w = platform::World::Current();
                platform::GameObject* root = w.CreateGameObject("Clip");
                w.CreateGameObject("Video Countdown", root->transform())->AddComponent<platform::Text>();
                w.CreateGameObject("Video Close", root->transform())->AddComponent<platform::Button>();
                return root;
            }};
}

// Holds a world for each test. The world member is constructed before the constructor body runs,
// so ResetGameWorld already has a world to work on.
class AdsManagerTest : public ::testing::Test {
protected:
    platform::World world;
    game::WatchAdsMission* mission = nullptr;
    AdsManagerTest() { scenes::ResetGameWorld(); }

    // Registers the house service that the manager will ask. Call it before Make, because the
    // frame run there already starts the first load.
    void Use(HouseVideoService::Settings settings) {
        world.services().Set<platform::RewardedVideoService>(std::make_shared<HouseVideoService>(settings, Clip()));
    }
    // Creates the mission whose counter shows the rewards, then the manager, and runs one frame.
    // The ad unit is set before that frame, since the first load is requested during it.
    AdsManager* Make() {
        mission = world.CreateGameObject("Watch Ads")->AddComponent<game::WatchAdsMission>();
        auto* m = world.CreateGameObject("Ads Object")->AddComponent<AdsManager>();
        m->videoAdUnitId = "house-rewarded";
        world.Frame(world.fixedStep());
        return m;
    }
    platform::HouseVideoPlayer* Player() { return world.FindObjectOfType<platform::HouseVideoPlayer>(); }
    void Run(double s) { world.RunFor(s); }
    bool LogHas(const std::string& text) {
        for (const auto& l : platform::Log::All())
            if (l.text.find(text) != std::string::npos) return true;
        return false;
    }
    /// The level of the last line holding `text` (Error when there is none).
    platform::Log::Level LogLevelOf(const std::string& text) {
        auto level = platform::Log::Level::Error;
        bool found = false;
        for (const auto& l : platform::Log::All())
            if (l.text.find(text) != std::string::npos) level = l.level, found = true;
        // Without this check a line that was never logged would pass for an error, because level
        // starts as Error.
        EXPECT_TRUE(found) << text;
        return level;
    }
    void PressClose() { world.Find("Video Close")->GetComponent<platform::Button>()->Press(); }
};

TEST_F(AdsManagerTest, APressBeforeTheVideoHasLoadedShowsNothingAndALaterPressShowsIt) {
    Use({.fillRate = 1, .loadSeconds = 2, .videoSeconds = 15});
    AdsManager* ads = Make();
    EXPECT_EQ(ads->gameObject()->name(), "AdsManager");
    EXPECT_TRUE(LogHas("Loading the rewarded ad."));
    ads->ShowVideoReward();
    EXPECT_FALSE(ads->isVideoAvaiable());
    EXPECT_FALSE(Player()->playing());
    Run(1);
    EXPECT_FALSE(ads->isVideoAvaiable());  // the press asked again: two more seconds
    // Together with the second before it this makes 2.2 seconds since the press, just past the 2
    // second load that the press started.
    Run(1.2);
    ASSERT_TRUE(ads->isVideoAvaiable());
    EXPECT_TRUE(LogHas("Rewarded ad loaded with response : house video"));
    ads->ShowVideoReward();
    EXPECT_TRUE(Player()->playing());
    // No frame has run since the press, so the countdown still shows the full 15 seconds.
    EXPECT_EQ(world.Find("Video Countdown")->GetComponent<platform::Text>()->text, "Reward in 15 s");
}

// Plays one video per row and compares the mission's counter with the row's count, then waits for
// the next load. A video of 15 seconds is over after 15.1 and has a second left after 14; a fail
// rate of 1 makes the show itself fail.
TEST_F(AdsManagerTest, WatchedToTheEndCountsOnceAndClosedEarlyOrFailedCountsNothingAndBothReload) {
    struct Case {
        const char* what;
        float showFailRate;
        double watch;
        int counted;
    };
    const Case cases[] = {
        {"to the end", 0, 15.1, 1},
        {"closed after 14 of 15 seconds", 0, 14, 0},
        {"failed to show", 1, 15.1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first row counts one video, so a count kept in the preferences could spoil the zeros
        // expected by the later rows.
        platform::World::Current().prefs().DeleteAll();
        Use({.fillRate = 1, .loadSeconds = 0.5f, .videoSeconds = 15, .showFailRate = c.showFailRate});
        AdsManager* ads = Make();
        Run(0.6);
        ASSERT_TRUE(ads->isVideoAvaiable());
        ads->ShowVideoReward();
        Run(c.watch);
        // The row that stops at 14 seconds is still playing here and is closed early. The press is
        // skipped when the player has already stopped.
        if (Player()->playing()) PressClose();
        Run(0.1);
        EXPECT_FALSE(Player()->playing());
        EXPECT_EQ(mission->adsWatchedCount_5, c.counted);
        // Longer than the 0.5 second load, so the reload that follows a close or a failure has
        // time to finish.
        Run(0.6);
        EXPECT_TRUE(ads->isVideoAvaiable());  // a new one: a shown video cannot be shown again
        // Each row needs its own objects. A manager left over from this row would make the next
        // one remove itself, and the lookup by type could find the old player. The frame runs
        // before the next row creates anything.
        platform::Destroy(ads->gameObject());
        platform::Destroy(mission->gameObject());
        platform::Destroy(Player()->gameObject());
        world.Frame(world.fixedStep());
    }
}

TEST_F(AdsManagerTest, ANoFillIsLoggedAsInformationAndTheNextPressAsksAgain) {
    Use({.fillRate = 0, .loadSeconds = 0.5f});
    AdsManager* ads = Make();
    Run(1);
    EXPECT_EQ(LogLevelOf("Rewarded ad failed to load an ad with error : No fill"), platform::Log::Level::Info);
    EXPECT_FALSE(ads->isVideoAvaiable());
    // The load was answered after half a second and another half second has passed, so a no-fill
    // starts no retry of its own.
    EXPECT_EQ(Player()->pendingLoads(), 0u);
    world.FindObjectOfType<AdsManager>()->IsVideoRewardAvailable();  // nothing ready: nothing asked
    EXPECT_EQ(Player()->pendingLoads(), 0u);
    // The button's call goes through AdCall to the manager. With no video ready it requests one,
    // which shows as a single pending load.
    world.CreateGameObject("Video Button")->AddComponent<game::AdCall>()->Rewarded();
    EXPECT_EQ(Player()->pendingLoads(), 1u);
}

TEST_F(AdsManagerTest, ALoadThatFailsForAnyOtherReasonIsLoggedAsAnError) {
    Use({.fillRate = 1, .loadSeconds = 0.5f});
    // Make would set an ad unit, so this manager is created by hand and asked directly. The fill
    // rate of 1 rules out a no-fill as the cause of the failure.
    AdsManager* ads = world.CreateGameObject("Ads Object")->AddComponent<AdsManager>();
    ads->videoAdUnitId = "";  // a deployment without its ad unit
    ads->RequestRewardedVideo();
    Run(1);
    EXPECT_EQ(LogLevelOf("Rewarded ad failed to load an ad with error : no ad unit identifier is set"), platform::Log::Level::Error);
}

TEST_F(AdsManagerTest, ASecondManagerRemovesItselfAndTheFirstKeepsServing) {
    Use({});
    AdsManager* first = Make();
    world.CreateGameObject("Ads Object 2")->AddComponent<AdsManager>();
    // The second manager has had its frame by now: one manager is left in the world, and Instance
    // still gives the first.
    world.Frame(world.fixedStep());
    EXPECT_EQ(AdsManager::Instance(), first);
    EXPECT_EQ(world.FindObjectsOfType<AdsManager>().size(), 1u);
}

// A service that answers from a thread of its own, as an ad network's client does.
class ThreadedAd : public platform::RewardedAd {
public:
    std::atomic<std::thread::id> readOn{};
    bool CanShowAd() const override { return !shown; }
    // Runs the reward and then the close on a worker thread and joins it, so both answers have
    // been given when Show returns. That makes the test independent of thread timing. The close
    // callback is copied here, so it must be set before the call.
    void Show(std::function<void()> onReward) override {
        shown = true;
        std::thread([onReward, closed = OnAdFullScreenContentClosed] {
            onReward();
            closed();
        }).join();
    }
    void Destroy() override {}
    std::string GetResponseInfo() const override {
        // The method is const, so the cast is needed to record which thread reads the response.
        const_cast<ThreadedAd*>(this)->readOn = std::this_thread::get_id();
        return "threaded";
    }
    bool shown = false;
};

class ThreadedService : public platform::RewardedVideoService {
public:
    int loads = 0;
    void Initialize(std::function<void()>) override {}
    // The counter is raised on the calling thread and needs no lock. The answer comes from the
    // worker, which is joined before Load returns.
    void Load(const std::string&, LoadDone done) override {
        ++loads;
        std::thread([done] { done(std::make_shared<ThreadedAd>(), ""); }).join();
    }
};

TEST_F(AdsManagerTest, AnswersFromAnotherThreadAreHandledOnTheMainThreadDuringTheNextFrame) {
    auto service = std::make_shared<ThreadedService>();
    world.services().Set<platform::RewardedVideoService>(service);
    AdsManager* ads = Make();
    EXPECT_FALSE(ads->isVideoAvaiable());  // answered, but not handed over yet
    world.Frame(world.fixedStep());
    ASSERT_TRUE(ads->isVideoAvaiable());
    auto* ad = static_cast<ThreadedAd*>(ads->rewardedVideoAd.get());
    // The manager reads the response while it handles the loaded ad, so the recorded thread tells
    // where that handling ran.
    EXPECT_EQ(ad->readOn.load(), std::this_thread::get_id());
    const int loadsBefore = service->loads;
    ads->ShowVideoReward();
    EXPECT_EQ(mission->adsWatchedCount_5, 0);  // the reward waits for the main thread
    // One frame handles both waiting answers: the reward raises the counter to 1 and the close
    // requests exactly one more load.
    world.Frame(world.fixedStep());
    EXPECT_EQ(mission->adsWatchedCount_5, 1);
    EXPECT_EQ(service->loads, loadsBefore + 1);  // the close reloads
}

}  // namespace
