/*
 * Answers a request for a rewarded video with a log line.
 */
#include "lobby/rewarded_video_request.h"

#include "platform/log/log.h"

namespace game {

void RequestRewardedVideo() { platform::Log::Info("No rewarded video is available"); }

}  // namespace game
