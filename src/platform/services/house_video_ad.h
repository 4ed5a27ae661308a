#pragma once
// HouseVideoAd: one loaded house video. It can be shown once; showing hands it
// to the player object, which runs the clip and reports back.
#include <memory>
#include <string>

#include "platform/scene/ref.h"
#include "platform/services/rewarded_ad.h"

namespace platform {

class HouseVideoPlayer;

class HouseVideoAd : public RewardedAd, public std::enable_shared_from_this<HouseVideoAd> {
public:
    HouseVideoAd(Ref<HouseVideoPlayer> player, float showFailRate, std::string responseInfo);

    bool CanShowAd() const override { return state_ == State::Loaded && player_; }
    void Show(std::function<void()> onReward) override;
    void Destroy() override;
    std::string GetResponseInfo() const override { return responseInfo_; }

    /// Called by the player when the clip ends or is closed.
    void Closed();

private:
    enum class State { Loaded, Showing, Used };
    Ref<HouseVideoPlayer> player_;
    float showFailRate_;
    std::string responseInfo_;
    State state_ = State::Loaded;
    bool destroyed_ = false;
};

}  // namespace platform
