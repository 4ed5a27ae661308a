#pragma once
// The pictures of the daily rewards: the gift, the missions panel and its
// buttons, the reward notices, the permission question and the house video's
// backdrop.
#include "platform/render/picture_library.h"

namespace scenes {

void AddDailyArt(platform::PictureLibrary& lib);

}  // namespace scenes
