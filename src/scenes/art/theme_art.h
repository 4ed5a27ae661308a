#pragma once
// The art of each machine: twelve symbols ("<theme>/symbol0" .. "symbol11":
// nine ordinary ones, the wild, the scatter and the bonus), the backdrop, the
// frame around the reels, the pay-table backing and the HUD skin
// ("<theme>/hud/top_bar", its buttons, the rank bar's frame).
#include "core/themes.h"
#include "platform/render/picture_library.h"

namespace scenes {

void AddThemeArt(platform::PictureLibrary& library, game::Themes theme);

}  // namespace scenes
