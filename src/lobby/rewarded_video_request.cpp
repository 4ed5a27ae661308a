#include "lobby/rewarded_video_request.h"

#include "ads/ads_manager.h"
#include "platform/log/log.h"

namespace game {

void RequestRewardedVideo() {
    if (AdsManager* ads = AdsManager::Instance())
        ads->ShowVideoReward();
    else
        platform::Log::Error("no AdsManager is loaded: the video cannot be shown");
}

}  // namespace game
