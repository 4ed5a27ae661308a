#pragma once
// The art of the account panel and the leaderboard: panels, input fields,
// buttons, the account markers, the list's rows and the three medals.
#include "platform/render/picture_library.h"

namespace scenes {

void AddOnlineArt(platform::PictureLibrary& library);

}  // namespace scenes
