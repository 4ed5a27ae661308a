/*
 * Passes the request to a VideoRewardSource found in the world, inactive ones included, and logs
 * an error when there is none.
 */
#include "lobby/rewarded_video_request.h"

#include "lobby/video_reward_source.h"
#include "platform/log/log.h"
#include "platform/scene/world.h"

namespace game {

void RequestRewardedVideo() {
    if (auto* ads = platform::World::Current().FindObjectOfType<VideoRewardSource>(true))
        ads->ShowVideoReward();
    else
        platform::Log::Error("no AdsManager is loaded: the video cannot be shown");
}

}  // namespace game
