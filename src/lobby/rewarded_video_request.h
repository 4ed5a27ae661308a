#pragma once
// The one place where the lobby asks for a rewarded video: the ads manager
// shows one when it has one loaded (a watched video opens the congratulation
// dialog), else it starts loading one.
namespace game {

void RequestRewardedVideo();

}  // namespace game
