#pragma once
// The art of the two bonus rounds (the Egypt prize draw and the Casino wheel)
// and of the two mini games (the ladder and the area capture).
#include "platform/render/picture_library.h"

namespace scenes {

struct GameData;

void AddBonusArt(platform::PictureLibrary& library, const GameData* data);

}  // namespace scenes
