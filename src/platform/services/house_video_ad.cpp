/*
 * Lets one loaded video be shown a single time. Show checks that it may run and hands the ad, with
 * the reward callback, to the player, which calls Closed when the clip ends. Once state_ has left
 * Loaded it never returns there.
 */
#include "platform/services/house_video_ad.h"

#include "platform/random/random.h"
#include "platform/scene/world.h"
#include "platform/services/house_video_player.h"

namespace platform {

HouseVideoAd::HouseVideoAd(Ref<HouseVideoPlayer> player, float showFailRate, std::string responseInfo)
    : player_(std::move(player)), showFailRate_(showFailRate), responseInfo_(std::move(responseInfo)) {}

void HouseVideoAd::Show(std::function<void()> onReward) {
    auto fail = [this](const std::string& why) {
        state_ = State::Used;
        if (OnAdFullScreenContentFailed) OnAdFullScreenContentFailed(why);
    };
    if (destroyed_) return;
    if (state_ != State::Loaded) return fail("this video has already been shown");
    if (!player_) return fail("the video player is gone");
    if (player_->playing()) return fail("another video is playing");
    // At a rate of 0 no random number is drawn, so the world's random sequence is left as it was.
    if (showFailRate_ > 0 && World::Current().random().Value() < showFailRate_)
        return fail("the house video could not be started");
    state_ = State::Showing;
    // shared_from_this needs an owning shared_ptr, which FinishLoad provides through make_shared.
    player_->Play(shared_from_this(), std::move(onReward));
}

void HouseVideoAd::Destroy() {
    destroyed_ = true;
    OnAdFullScreenContentClosed = nullptr;
    OnAdFullScreenContentFailed = nullptr;
}

void HouseVideoAd::Closed() {
    state_ = State::Used;
    if (!destroyed_ && OnAdFullScreenContentClosed) OnAdFullScreenContentClosed();
}

}  // namespace platform
