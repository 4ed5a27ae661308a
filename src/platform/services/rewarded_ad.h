#pragma once
// RewardedAd: one loaded rewarded video of the ad service. Its notifications
// (reward earned, closed, failed to show) may arrive on any thread; whoever
// touches scene objects from them passes them to the main thread first.
#include <functional>
#include <string>

namespace platform {

class RewardedAd {
public:
    virtual ~RewardedAd() = default;
    /// True while the video is loaded and has not been shown or destroyed.
    virtual bool CanShowAd() const = 0;
    /// Shows the video full screen; `onReward` runs once the player has earned the reward.
    virtual void Show(std::function<void()> onReward) = 0;
    /// Forgets the video; no notification follows.
    virtual void Destroy() = 0;
    /// What the service says about the loaded video, for the diagnostic log.
    virtual std::string GetResponseInfo() const = 0;

    /// The full-screen video was closed (after the end or early).
    std::function<void()> OnAdFullScreenContentClosed;
    /// The video could not be shown; the text says why.
    std::function<void(const std::string&)> OnAdFullScreenContentFailed;
};

}  // namespace platform
