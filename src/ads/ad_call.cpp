/*
 * Exposes a Rewarded action that asks the current AdsManager for a video and logs an error when
 * there is none.
 */
#include "ads/ad_call.h"

#include "ads/ads_manager.h"
#include "platform/log/log.h"

namespace game {

AdCall::AdCall() { Expose("Rewarded", [this] { Rewarded(); }); }

void AdCall::Rewarded() {
    if (AdsManager* manager = AdsManager::Instance())
        manager->ShowVideoReward();
    else
        platform::Log::Error("no AdsManager is loaded: the video cannot be shown");
}

}  // namespace game
