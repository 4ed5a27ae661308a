#pragma once
// The one place where the lobby asks for a rewarded video. No video service
// is connected yet: the request logs that no video is available and pays
// nothing (a watched video would open the congratulation dialog).
namespace game {

void RequestRewardedVideo();

}  // namespace game
