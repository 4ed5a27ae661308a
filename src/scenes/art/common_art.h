#pragma once
// The art every machine shares: the splash, the HUD pieces, highlight boxes
// and paylines, every popup, the win panels (card gamble, treasure pick,
// treasure wheel), the cards and the tutorial.
#include "platform/render/picture_library.h"

namespace scenes {

struct GameData;

void AddCommonArt(platform::PictureLibrary& library, const GameData* data);

}  // namespace scenes
