/*
 * Holds at most one loaded video and takes it round a cycle: request, load, show, close, request
 * again. OnLoaded stores the ad that a request brought and ties its closing or its failure to show
 * to the next request, while an earned reward goes to OnRewardEarned. Each request raises
 * request_, so a slow answer to an older one is recognised and its ad destroyed. A failed load
 * starts no new one by itself; the next ShowVideoReward finds no video and asks again.
 */
#include "ads/ads_manager.h"

#include "lobby/main_screen.h"
#include "lobby/reward_coins_panel.h"
#include "missions/watch_ads_mission.h"
#include "platform/log/log.h"
#include "platform/scene/world.h"
#include "platform/services/rewarded_video_service.h"
#include "platform/time/frame_time.h"

namespace game {

// Searches the scenes only while instance is empty; when nothing is found the result is null and
// the next call searches again.
AdsManager* AdsManager::Instance() {
    if (!instance) instance = platform::World::Current().FindObjectOfType<AdsManager>(true);
    return instance.get();
}

AdsManager::AdsManager() {
    Expose("ShowVideoReward", [this] { ShowVideoReward(); });
    Expose("IsVideoRewardAvailable", [this] { IsVideoRewardAvailable(); });
    Expose("RequestRewardedVideo", [this] { RequestRewardedVideo(); });
}

void AdsManager::Awake() {
    // A second copy returns before InitializeAds, so its Awake asks for no video.
    if (instance && instance.get() != this) {
        platform::Destroy(gameObject());
        return;
    }
    instance = this;
    gameObject()->SetName("AdsManager");
    platform::World::Current().DontDestroyOnLoad(gameObject());
    InitializeAds();
}

void AdsManager::Start() {
    platform::Time::SetTargetFrameRate(60);
    InitializeAds();
}

void AdsManager::OnDestroy() {
    if (rewardedVideoAd) rewardedVideoAd->Destroy();
    rewardedVideoAd.reset();
}

void AdsManager::InitializeAds() {
    platform::World::Current().services().Get<platform::RewardedVideoService>().Initialize(nullptr);
    RequestRewardedVideo();
}

void AdsManager::RequestRewardedVideo() {
    if (rewardedVideoAd) {
        rewardedVideoAd->Destroy();
        rewardedVideoAd.reset();
    }
    platform::Log::Info("Loading the rewarded ad.");
    // The number travels with the request: if Awake's is 1 and Start's is 2, an answer to 1 that
    // comes late no longer equals request_ in OnLoaded.
    const uint64_t request = ++request_;
    platform::Ref<AdsManager> self(this);
    auto queue = platform::World::Current().mainThread();
    platform::World::Current().services().Get<platform::RewardedVideoService>().Load(
        videoAdUnitId, [self, queue, request](std::shared_ptr<platform::RewardedAd> ad, const std::string& error) {
            // The manager may be gone when this runs; nobody would then own the ad, so it is
            // destroyed here.
            queue->Post([self, request, ad = std::move(ad), error] {
                if (self) self->OnLoaded(request, ad, error);
                else if (ad) ad->Destroy();
            });
        });
}

void AdsManager::OnLoaded(uint64_t request, std::shared_ptr<platform::RewardedAd> ad, const std::string& error) {
    if (request != request_) {
        if (ad) ad->Destroy();  // a later request replaced this one
        return;
    }
    if (!ad || !error.empty()) {
        // An empty fill is the service's ordinary answer when it has no video now.
        const auto level = platform::RewardedVideoService::IsNoFill(error) ? platform::Log::Level::Info : platform::Log::Level::Error;
        platform::Log::Write(level, "Rewarded ad failed to load an ad with error : " + (error.empty() ? "no ad" : error));
        return;
    }
    platform::Log::Info("Rewarded ad loaded with response : " + ad->GetResponseInfo());
    rewardedVideoAd = ad;
    platform::Ref<AdsManager> self(this);
    auto queue = platform::World::Current().mainThread();
    // Captures the manager but not the ad: the ad stores this callback, and a shared_ptr to itself
    // in there would keep it alive for good.
    auto reload = [self, queue] {
        queue->Post([self] {
            if (self) self->RequestRewardedVideo();
        });
    };
    ad->OnAdFullScreenContentClosed = reload;
    ad->OnAdFullScreenContentFailed = [reload](const std::string& why) {
        platform::Log::Error("Rewarded ad failed to show: " + why);
        reload();
    };
}

bool AdsManager::isVideoAvaiable() const { return rewardedVideoAd && rewardedVideoAd->CanShowAd(); }

void AdsManager::ShowVideoReward() {
    if (isVideoAvaiable())
        ShowRewardedVideoNow();
    else
        RequestRewardedVideo();
}

// Shows the video when one is ready and otherwise does nothing; unlike ShowVideoReward it requests
// none.
void AdsManager::IsVideoRewardAvailable() {
    if (isVideoAvaiable()) ShowVideoReward();
}

void AdsManager::ShowRewardedVideoNow() {
    if (!rewardedVideoAd) return;
    platform::Ref<AdsManager> self(this);
    auto queue = platform::World::Current().mainThread();
    rewardedVideoAd->Show([self, queue] {
        queue->Post([self] {
            if (self) self->OnRewardEarned();
        });
    });
}

// Loads no new video, which is left to the ad's closing callback. A missing dialog is logged, and
// the mission still counts the video.
void AdsManager::OnRewardEarned() {
    if (RewardCoinsPanel* panel = RewardCoinsPanel::Instance())
        panel->Activate();
    else
        platform::Log::Error("a rewarded video paid out but no reward dialog is loaded");
    if (WatchAdsMission::Instance) WatchAdsMission::Instance->OnAdWatched();
    if (MainScreen::instance) MainScreen::instance->HideThemePanel();
}

}  // namespace game
