#pragma once
// The game's picture library: every machine's art and the shared pieces,
// built once per process (the pictures never change while the game runs).
#include "platform/render/picture_library.h"

namespace scenes {

const platform::PictureLibrary& GameArt();

}  // namespace scenes
