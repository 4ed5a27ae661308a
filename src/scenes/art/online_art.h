#pragma once
// The art of the account panel and the leaderboard: input fields, the account
// markers, the leaderboard's backdrop and list, its rows and the three medals.
#include "platform/render/picture_library.h"

namespace scenes {

void AddOnlineArt(platform::PictureLibrary& library);

}  // namespace scenes
