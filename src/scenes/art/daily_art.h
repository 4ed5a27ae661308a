#pragma once
// The pictures of the daily rewards: the gift (waiting and ready), the rows
// of the missions panel and the house video's backdrop and badge. The panels
// and buttons wear the lobby's pictures.
#include "platform/render/picture_library.h"

namespace scenes {

void AddDailyArt(platform::PictureLibrary& lib);

}  // namespace scenes
