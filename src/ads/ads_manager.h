#pragma once
// AdsManager: the one component that talks to the rewarded-video service. It
// keeps one video loaded, shows it on request, and when the player has earned
// the reward opens the lobby's reward dialog, counts the video for the
// watch-ads missions and closes the lobby's theme panel. The service may
// answer on any thread: every answer is passed to the main thread first.
// One manager lives across scene loads; a later copy removes itself.
#include <cstdint>
#include <memory>
#include <string>

#include "lobby/video_reward_source.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/services/rewarded_ad.h"

namespace game {

class AdsManager : public VideoRewardSource {
public:
    static inline thread_local platform::Ref<AdsManager> instance;
    /// The registered manager; when none is, the first one found in the loaded scenes.
    static AdsManager* Instance();

    std::string videoAdUnitId;
    std::shared_ptr<platform::RewardedAd> rewardedVideoAd;

    AdsManager();
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ShowVideoReward() override;
    void ShowRewardedVideoNow();
    bool isVideoAvaiable() const;
    void IsVideoRewardAvailable();
    void RequestRewardedVideo();
    void InitializeAds();

private:
    void OnLoaded(uint64_t request, std::shared_ptr<platform::RewardedAd> ad, const std::string& error);
    void OnRewardEarned();

    /// Counts load requests: only the answer to the latest one is kept.
    uint64_t request_ = 0;
};

}  // namespace game
